/*
 * Opens a web page for the disc in the drive when the menu action is triggered. The handler checks
 * the drive's state, works out the disc's IDs from its contents and hands their lookup address to
 * openUrl. Each way this can fail ends in a message box, and nothing is kept between clicks.
 */
#include "catalogue/ui/disclookup.h"

#include "catalogue/discids.h"
#include "platform/cddevice.h"
#include "platform/ui/messageboxes.h"

#include <QAction>
#include <QDesktopServices>

namespace vantrak {

namespace {

constexpr const char* kNoDisc = "There is no audio disc in the drive to look up.";
constexpr const char* kNoBrowser
    = "Vantrak could not open a web browser for the address:\n\n%1\n\nCopy it into one by hand; "
      "the disc IDs are in the stats window.";

} // namespace

DiscLookup::DiscLookup(QAction* item, CdDevice& device, MessageBoxes& boxes, QObject* parent)
    : QObject(parent)
    , openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
    , m_device(device)
    , m_boxes(boxes)
{
    setObjectName("DiscLookup");
    connect(item, &QAction::triggered, this, [this] { DoLookUpDisc_Click(); });
}

void DiscLookup::DoLookUpDisc_Click()
{
    Drive& drive = m_device.drive();
    const auto state = drive.state();
    // In any other state the contents are not read, and ids is as empty as when DiscIdsOf yields
    // none.
    const auto ids = state == Drive::State::Stopped || state == Drive::State::Playing
        ? DiscIdsOf(drive.contents())
        : std::nullopt;
    if (!ids) {
        // The library is checked first, so without it the user hears of that even when the drive
        // is empty.
        const std::string missing = DiscIdsUnavailable();
        if (!missing.empty()) {
            m_boxes.show(
                QStringLiteral("The disc cannot be looked up: its ID cannot be worked out "
                               "without %1 (%2).")
                    .arg(QString::fromLatin1(kDiscIdLibrary), QString::fromStdString(missing)),
                kMbOk | kMbIconExclamation);
            return;
        }
        m_boxes.show(QString::fromLatin1(kNoDisc), kMbOk | kMbIconInformation);
        return;
    }
    // Strict parsing rejects a malformed address instead of letting Qt repair it.
    const QUrl url(QString::fromStdString(ids->lookupUrl), QUrl::StrictMode);
    if (!openUrl(url))
        m_boxes.show(
            QString::fromLatin1(kNoBrowser).arg(url.toString()), kMbOk | kMbIconExclamation);
}

} // namespace vantrak
