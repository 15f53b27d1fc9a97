/*
 * Brings a disc image into the drive from two sources, the menu command and a drop on the window.
 * Both end in insertImage, which shows a message on failure and relies on insertQuietly for the
 * checks and the call to m_insert. connectMenus hooks up the menu action and the event filter, and
 * setInsert decides whether either way in is offered.
 */
#include "shell/ui/discimageinsert.h"

#include "platform/ui/dialogrunner.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/services.h"
#include "player/playerstate.h"
#include "player/ui/controlwrites.h"
#include "player/ui/musicmenus.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace vantrak {

namespace {

// kNameFilter and the kNotAnImage text repeat these suffixes, so a change here has to be made
// there too.
constexpr const char* kImageSuffixes[] = { "cue", "toc", "nrg" };
constexpr const char* kDialogName = "InsertDiscImage";
constexpr const char* kDialogTitle = "Insert Disc Image";
constexpr const char* kNameFilter = "Disc images (*.cue *.toc *.nrg)";
constexpr const char* kNotAnImage = "\"%1\" is not a disc image. Vantrak plays disc images "
                                    "ending in .cue, .toc or .nrg; the drive was left as it was.";
constexpr const char* kNoImageDrive
    = "Vantrak plays a drive that takes no disc images; it was left as it was.";
constexpr const char* kStandingBy
    = "Vantrak is standing by; take it out of standby to insert a disc image.";
constexpr const char* kUnreadable
    = "Vantrak could not read the disc image \"%1\". The drive was left as it was.";

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool IsDiscImageName(const QString& path)
{
    // Only the part after the last dot counts: "a.b.CUE" matches and "a.cue.bak" does not. The
    // file is not opened.
    const QString suffix = QFileInfo(path).suffix();
    for (const char* image : kImageSuffixes) {
        if (suffix.compare(QLatin1String(image), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

DiscImageInsert::DiscImageInsert(QWidget& window, MusicMenus& menus, ControlWrites& writes,
    const PlayerState& player, const Services& services)
    : m_window(window)
    , m_menus(menus)
    , m_writes(writes)
    , m_player(player)
    , m_services(services)
{
}

// Call it once: a second call would connect the action again, and one click would then run the
// handler twice.
void DiscImageInsert::connectMenus()
{
    connect(m_menus.DoInsertImage, &QAction::triggered, this, [this] { DoInsertImage_Click(); });
    m_window.installEventFilter(this);
}

void DiscImageInsert::setInsert(Insert insert)
{
    // Stored first, because canInsert() below reads m_insert.
    m_insert = std::move(insert);
    auto& writes = m_writes;
    writes.setVisible(m_menus.DoInsertImage, canInsert());
    writes.setVisible(m_menus.sInsert, canInsert());
    m_window.setAcceptDrops(canInsert());
}

// Evaluated at each use, so standby takes effect without another setInsert.
bool DiscImageInsert::accepting() const
{
    // Standby closes every menu but Help; a drop does not get round that.
    return canInsert() && !m_player.StandbyActive;
}

void DiscImageInsert::DoInsertImage_Click()
{
    if (!accepting())
        return;
    QFileDialog dialog(&m_window, QString::fromLatin1(kDialogTitle));
    dialog.setObjectName(QString::fromLatin1(kDialogName));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromLatin1(kNameFilter));
    if (m_services.dialogs.run(dialog) != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.selectedFiles();
    if (!chosen.isEmpty())
        insertImage(chosen.first());
}

bool DiscImageInsert::insertImage(const QString& path)
{
    // Ends without a message, so of insertQuietly's reasons only a wrong name or an unreadable
    // image reaches the box.
    if (!accepting())
        return false;
    if (const auto why = insertQuietly(path)) {
        m_services.boxes.show(*why, kMbOk | kMbIconExclamation);
        return false;
    }
    return true;
}

std::optional<QString> DiscImageInsert::insertQuietly(const QString& path)
{
    // Tested before accepting(), which is false in both cases; past this line a refusal can only
    // mean standby. It also keeps an empty m_insert from being called, which would throw.
    if (!canInsert())
        return QString::fromLatin1(kNoImageDrive);
    if (!accepting())
        return QString::fromLatin1(kStandingBy);
    if (!IsDiscImageName(path))
        return QString::fromLatin1(kNotAnImage).arg(shown(path));
    if (!m_insert(path))
        return QString::fromLatin1(kUnreadable).arg(shown(path));
    return std::nullopt;
}

QString DiscImageInsert::droppedImage(const QEvent* event) const
{
    // The cast holds only for drag enter, drag move and drop events, the ones eventFilter passes
    // in.
    const QMimeData* data = static_cast<const QDropEvent*>(event)->mimeData();
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // One drive takes one disc.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return IsDiscImageName(path) ? path : QString();
}

bool DiscImageInsert::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (accepting() && !droppedImage(event).isEmpty())
            drag->acceptProposedAction();
        else
            drag->ignore();
        // True ends the handling here, for refused drags too, so the window's own handlers do not
        // see them.
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = accepting() ? droppedImage(event) : QString();
        if (path.isEmpty()) {
            drop->ignore();
            return true;
        }
        // Accepted before the image has been tried. The queued call keeps its own copy of the
        // path, checks accepting() again, and is dropped if this object is destroyed first.
        drop->acceptProposedAction();
        // After the drop has finished: the file manager is not kept waiting on a message.
        QMetaObject::invokeMethod(
            this, [this, path] { insertImage(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return false;
    }
}

} // namespace vantrak
