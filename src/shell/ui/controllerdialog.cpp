/*
 * Lets the user pick a program and turns the button pressed into the ControllerResult the caller
 * passed in. Choices flow through signals: a drive opens a folder, a folder fills the program
 * list, and a selected program writes its path into AppName, which the user can also type over.
 * OK_Click only records what is to be done, while Save_Click starts the program itself, waits for
 * its window and writes the choice to the settings, from which Form_Load restores it.
 */
#include "shell/ui/controllerdialog.h"

#include "platform/clock.h"
#include "platform/profile.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/controlname.h"
#include "platform/ui/eventpump.h"
#include "platform/ui/messageboxes.h"
#include "platform/ui/twips.h"
#include "shell/controllerfiles.h"
#include "shell/settingkeys.h"
#include "shell/settings.h"
#include "shell/ui/controllerlists.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace vantrak {

namespace {

constexpr int kPlacementDrop = 50;
// Upper limit of one wait in waitForProgramWindow, so pending events get their turn between waits.
constexpr int kWaitSliceMs = 100;

template <typename W>
W* place(W* widget, const char* name, int left, int top, int width, int height)
{
    nameControl(widget, name);
    widget->setGeometry(twipsToPixels(left, top, width, height));
    return widget;
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QString withoutLeadingBlanks(QString text)
{
    int blanks = 0;
    while (blanks < text.size() && text[blanks] == QLatin1Char(' '))
        ++blanks;
    return text.mid(blanks);
}

} // namespace

// The frame's extra width is split evenly into two borders. With a frame 6400 wide at left 1000
// and a client area 6280 wide, border is 60 and left is 1000 + 60 + 35 = 1095. A client area
// narrower than the dialog makes the last term negative, so the dialog overhangs it on both sides.
QPoint ControllerDialog::positionOver(const QRect& mainFrame, const QSize& mainClient)
{
    const int border = (mainFrame.width() - mainClient.width()) / 2;
    const int left = mainFrame.left() + border + (mainClient.width() - kControlWidth) / 2;
    const int top
        = mainFrame.top() + border + (mainFrame.height() - mainClient.height()) + kPlacementDrop;
    return { left, top };
}

ControllerDialog::ControllerDialog(ControllerServices& services, ControllerResult& result,
    QWidget* mainWindow, const QString& searchPath)
    : QDialog(mainWindow)
    , m_services(services)
    , m_result(result)
{
    nameControl(this, "CONTROL");
    setWindowTitle(QStringLiteral("Vantrak - CD Controller Selection"));
    setFixedSize(twipsToPixels(kControlWidth), twipsToPixels(kControlHeight));

    Caption = new QLabel(QStringLiteral("Path and Name of CD Controller:"), this);
    Caption->move(twipsToPixels(165), twipsToPixels(120));
    Caption->adjustSize();
    AppName = place(new QLineEdit(this), "AppName", 165, 390, 4020, 315);
    AppName->setAccessibleName(Caption->text());
    OK = place(new QPushButton(QStringLiteral("&Load App"), this), "OK", 4320, 360, 1770, 585);
    Files = place(new FileList(this), "Files", 165, 765, 1860, 1395);
    Files->setAccessibleName(QStringLiteral("Programs"));
    Drives = place(new DriveList(this), "Drives", 2130, 780, 2040, 0);
    Drives->resize(Drives->width(), Drives->sizeHint().height());
    Drives->setAccessibleName(QStringLiteral("Drives"));
    Dirs = place(new DirectoryList(this), "Dirs", 2145, 1170, 2010, 990);
    Dirs->setAccessibleName(QStringLiteral("Folders"));
    Save = place(
        new QPushButton(QStringLiteral("Load and &Save"), this), "Save", 4335, 1020, 1755, 510);
    Cancel
        = place(new QPushButton(QStringLiteral("&Cancel"), this), "Cancel", 4335, 1635, 1755, 525);

    // The lists follow each other: a drive opens its root folder, a folder lists its programs,
    // and a chosen program names the controller.
    connect(Drives, &DriveList::driveChanged, Dirs, &DirectoryList::setPath);
    // showDriveOf does not emit driveChanged, so following the folder back to its drive cannot
    // start the chain again.
    connect(Dirs, &DirectoryList::pathChanged, this, [this](const QString& path) {
        Files->setPath(path);
        Drives->showDriveOf(path);
    });
    connect(Files, &FileList::fileClicked, this,
        [this](const QString& name) { AppName->setText(controllerPath(Files->path(), name)); });
    connect(OK, &QPushButton::clicked, this, &ControllerDialog::OK_Click);
    connect(Save, &QPushButton::clicked, this, &ControllerDialog::Save_Click);
    connect(Cancel, &QPushButton::clicked, this, &ControllerDialog::Cancel_Click);

    if (mainWindow) {
        const QPoint at = positionOver(
            pixelsToTwips(mainWindow->frameGeometry()), pixelsToTwips(mainWindow->size()));
        move(twipsToPixels(at.x()), twipsToPixels(at.y()));
    }
    // Runs last because it fills the program list and AppName through the connections made above.
    Form_Load(searchPath);
}

void ControllerDialog::Form_Load(const QString& searchPath)
{
    const QString current = QDir::currentPath();
    Drives->showDriveOf(current);
    Dirs->setPath(current);

    const ProfileFile& settings = m_services.settings;
    const QString appName = ReadKey(settings, kMixerAppName);
    const QString drive = ReadKey(settings, kMixerDrive);
    const QString file = ReadKey(settings, kMixerFile);
    const QString dir = ReadKey(settings, kMixerDir);

    if (isDriveStored(drive)) {
        // setDrive opens the drive's root through driveChanged, then the stored folder replaces
        // it. Neither result is checked: if the folder is gone, the lists stay at the root, and
        // the file is looked up in whatever folder is open.
        Drives->setDrive(drive.trimmed());
        Dirs->setPath(dir);
        const int index = storedFileIndex(Files->entries(), file);
        if (index >= 0)
            Files->setCurrentRow(index);
    } else if (offerMixer(searchPath)) {
        // Selecting the mixer has already put its path into AppName; going on would overwrite it
        // with the stored name.
        return;
    }
    // Comes after the row is selected, since that selection writes the composed path into AppName
    // and the stored text has to win.
    AppName->setText(appName.trimmed());
}

bool ControllerDialog::offerMixer(const QString& searchPath)
{
    // Nothing set yet: open the lists where a volume control of the desktop lives and choose
    // it, so one "Load and &Save" sets it up.
    const QString mixer = findMixer(searchPath);
    if (mixer.isEmpty())
        return false;
    const QFileInfo info(mixer);
    // A changed folder refills Files before setPath returns, so entries() below already lists the
    // new folder.
    if (!Dirs->setPath(info.absolutePath()))
        return false;
    const int index = Files->entries().indexOf(info.fileName());
    if (index < 0)
        return false;
    Files->setCurrentRow(index);
    return true;
}

// Built from the lists and not from AppName, so it is empty for a path typed with no row selected,
// and the callers then skip their isRunning check.
QString ControllerDialog::selectedProgram() const
{
    const QString name = Files->fileName();
    return name.isEmpty() ? QString() : controllerPath(Files->path(), name);
}

void ControllerDialog::OK_Click()
{
    if (withoutTrailingBlanks(AppName->text()).isEmpty()) {
        m_services.boxes.show(QStringLiteral("You have not chosen a program to execute!"),
            kMbOk | kMbIconExclamation);
        return;
    }
    const QString program = selectedProgram();
    // A running program is to be brought forward, not started again. Its window is looked up by
    // the stored class and title; when none matches, the action is still kControllerActivate, with
    // kNoWindow and an empty target.
    if (!program.isEmpty() && m_services.processes.isRunning(program)) {
        m_result.ControllerAction = kControllerActivate;
        const QString windowClass = ReadKey(m_services.settings, kMixerClass);
        const QString title = ReadKey(m_services.settings, kMixerTitle);
        WindowSystem& windows = m_services.windows;
        m_result.ControllerWindow
            = windows.findByClassAndTitle(windowClass.trimmed(), title.trimmed());
        const QString found = m_result.ControllerWindow == kNoWindow
            ? QString()
            : windows.title(m_result.ControllerWindow);
        m_result.ControllerTarget = found.left(kWindowTextLength).trimmed();
    } else {
        m_result.ControllerTarget = AppName->text().trimmed();
        m_result.ControllerAction = kControllerStart;
    }
    accept();
}

// Returns the active window once it differs from before, or else a window that was not in the list
// taken on entry. At the deadline it returns whatever is active, which can be before itself or
// kNoWindow.
WindowId ControllerDialog::waitForProgramWindow(WindowId before)
{
    WindowSystem& windows = m_services.windows;
    const std::vector<WindowId> existing = windows.topLevelWindows();
    m_services.events.letPendingEventsRun();
    if (!windows.available())
        return windows.activeWindow();

    // The program starts beside us rather than before our next event, so the one look at
    // pending events does not give it time to open its window: wait for its window to become
    // active, or to appear, for a few seconds. What is active then is taken in any case.
    const std::int64_t deadline = m_services.clock.nowMs() + kControllerWindowWaitMs;
    for (;;) {
        const WindowId active = windows.activeWindow();
        if (active != kNoWindow && active != before)
            return active;
        for (WindowId window : windows.topLevelWindows()) {
            if (std::find(existing.begin(), existing.end(), window) == existing.end())
                return window;
        }
        const std::int64_t left = deadline - m_services.clock.nowMs();
        if (left <= 0)
            return active;
        // With 5000 ms left this asks for a wait of 100, with 30 left only 30, so the last slice
        // does not reach past the deadline.
        windows.waitForChange(static_cast<int>(std::min<std::int64_t>(left, kWaitSliceMs)));
        m_services.events.letPendingEventsRun();
    }
}

void ControllerDialog::Save_Click()
{
    if (withoutTrailingBlanks(AppName->text()).isEmpty())
        return;
    BusyPointer& pointer = m_services.pointer;
    // Each way out below this line has to call setBusy(false).
    pointer.setBusy(true);
    const QString program = selectedProgram();
    if (!program.isEmpty() && m_services.processes.isRunning(program)) {
        m_services.boxes.show(
            QStringLiteral("For the Save to be complete and correct, it cannot be running.  "
                           "Please close the selected program, and try this procedure again!"),
            kMbOk | kMbIconCritical);
        pointer.setBusy(false);
        return;
    }

    // ControllerAction stays as it was, since the program is started right here and not left to
    // the caller.
    m_result.ControllerTarget = AppName->text().trimmed();
    // Has to be read before the start, or the new program's window could be taken for the old one.
    const WindowId before = m_services.windows.activeWindow();
    m_services.processes.start(m_result.ControllerTarget);
    const WindowId window = waitForProgramWindow(before);
    const QString title = m_services.windows.title(window).left(kWindowTextLength);
    const QString windowClass = m_services.windows.className(window).left(kWindowTextLength);

    // Class and title lose only their leading blanks here, "  Mixer " becoming "Mixer "; OK_Click
    // trims both ends before it searches. The file name is empty when the path was typed with no
    // row selected.
    const std::array<ProfileEntry, 6> entries { {
        { kMixerAppName.section, kMixerAppName.key, withoutTrailingBlanks(AppName->text()) },
        { kMixerFile.section, kMixerFile.key, Files->fileName() },
        { kMixerDir.section, kMixerDir.key, Dirs->path() },
        { kMixerDrive.section, kMixerDrive.key, Drives->drive() },
        { kMixerClass.section, kMixerClass.key, withoutLeadingBlanks(windowClass) },
        { kMixerTitle.section, kMixerTitle.key, withoutLeadingBlanks(title) },
    } };
    // The controller has been started and this run keeps it in the result either way; a
    // settings file that could not be written is left whole as it was, with the earlier
    // choice in it.
    static_cast<void>(m_services.settings.write(entries));
    pointer.setBusy(false);
    accept();
}

// m_result is left untouched, so the caller finds the values it passed in.
void ControllerDialog::Cancel_Click()
{
    reject();
}

} // namespace vantrak
