#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace vantrak {

class ControlWrites;
struct MusicMenus;
struct PlayerState;
struct Services;

// The file names a disc image drive plays: CUE sheets, cdrdao TOC files and Nero images.
bool IsDiscImageName(const QString& path);

// Putting a disc image into a drive that plays images: the File menu's "&Insert Disc
// Image..." and a disc image dropped on the window. Both are there only while the window has
// an insert operation, which the program gives it for an image drive (or the demo disc); a
// physical drive's tray is its own.
class DiscImageInsert final : public QObject {
    Q_OBJECT
public:
    // Closes the drive's tray on the image at `path`; false when the image cannot be played.
    using Insert = std::function<bool(const QString& path)>;

    // Drops are taken on the window, which also parents the file dialog.
    DiscImageInsert(QWidget& window, MusicMenus& menus, ControlWrites& writes,
        const PlayerState& player, const Services& services);

    void connectMenus();
    // An empty operation hides the command and refuses drops.
    void setInsert(Insert insert);
    bool canInsert() const { return static_cast<bool>(m_insert); }

    // Asks for an image with a file dialog, then inserts it.
    void DoInsertImage_Click();
    // Inserts the image at `path`, telling the user when it is not one or cannot be read.
    // True when the drive took it.
    bool insertImage(const QString& path);
    // The same without a message box: nothing when the drive took it, else why not.
    std::optional<QString> insertQuietly(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The one disc image a drop carries, or an empty text when it carries anything else.
    QString droppedImage(const QEvent* event) const;
    bool accepting() const;

    QWidget& m_window;
    MusicMenus& m_menus;
    ControlWrites& m_writes;
    const PlayerState& m_player;
    const Services& m_services;
    Insert m_insert;
};

} // namespace vantrak
