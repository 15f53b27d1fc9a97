#pragma once

#include <QObject>
#include <QUrl>
#include <functional>

class QAction;

namespace vantrak {

class CdDevice;
class MessageBoxes;

// "&Look Up Disc Online": opens the MusicBrainz page for the disc's table of contents in the
// user's browser, where it shows the releases that have this disc and offers to add it.
class DiscLookup final : public QObject {
    Q_OBJECT
public:
    DiscLookup(QAction* item, CdDevice& device, MessageBoxes& boxes, QObject* parent);

    void DoLookUpDisc_Click();

    // The desktop's own way to open an address; tests put a recorder here.
    std::function<bool(const QUrl&)> openUrl;

private:
    CdDevice& m_device;
    MessageBoxes& m_boxes;
};

} // namespace vantrak
