/*
 * Builds the main window in one pass and then passes events on to the handler groups. Clicks, menu
 * actions, timer ticks and window events arrive through the connections and event overrides here
 * and go to a group; the group answers through the panel setters, which store a text in the model
 * and then write the label. Two of these setters go on to a change handler when the label write
 * returns true. The first show starts the load, and closing asks the close sequence, which can
 * refuse.
 */
#include "player/ui/music.h"

#include "catalogue/ui/cataloguedialogs.h"
#include "export/ui/discextras.h"
#include "platform/cddevice.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/controlname.h"
#include "platform/ui/twips.h"
#include "platform/val.h"
#include "player/ui/mediakeys.h"
#include "player/ui/menuletters.h"
#include "player/ui/musiclayout.h"
#include "player/ui/pictures.h"
#include "player/ui/soundbar.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace vantrak {

// Members are constructed in the order the header declares them, whatever the order of this list.
// m_transport therefore receives references to m_readouts, m_fastScan and others before those
// exist: a group's constructor may keep such references but must not use what they refer to. At
// this stage m_mainLoopControls still holds null pointers and the menus are not built; the body
// below fills in both.
Music::Music(Services services, CdDevice& device, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_device(device)
    , m_settingsFile(SettingsFilePath())
    , m_transport({ .panel = *this,
          .model = m_model,
          .device = m_device,
          .writes = m_writes,
          .controls = m_transportControls,
          .menus = menus,
          .readouts = m_readouts,
          .fastScan = m_fastScan,
          .locator = m_locator,
          .trackProgramming = m_trackProgramming })
    , m_readouts({ .locator = m_locator,
          .panel = *this,
          .model = m_model,
          .device = m_device,
          .writes = m_writes,
          .controls = m_readoutControls })
    , m_mainLoop({ .host = *this,
          .panel = *this,
          .model = m_model,
          .device = m_device,
          .writes = m_writes,
          .services = m_services,
          .controls = m_mainLoopControls,
          .readouts = m_readouts,
          .transport = m_transport,
          .standby = m_standby,
          .locator = m_locator,
          .discCatalogue = m_discCatalogue,
          .trackProgramming = m_trackProgramming })
    , m_startup(*this, m_model, m_device, m_writes, m_services, m_settingsFile, menus, *this,
          { m_transport, m_readouts, m_locator, m_discCatalogue, m_appearance, m_trackProgramming,
              *this })
    , m_closeSequence(*this, m_model.player, m_device, m_services)
    , m_fastScan(*this, m_model, m_device, m_writes, m_services, m_readouts, *this)
    , m_standby(*this, m_model, m_device, m_writes, m_services, menus, *this,
          { m_transport, m_readouts, m_fastScan, m_locator, *this })
    , m_playerDialogs(*this, m_model, m_device, m_writes, m_services, menus, m_readouts, *this)
    , m_locator(*this, m_model, m_device, m_writes, menus, m_readouts)
    , m_trackProgramming(*this, m_model, m_device, m_writes, m_services, m_transport, *this, this)
    , m_discCatalogue(*this, m_model, m_device, m_writes, m_services, m_transport, m_readouts,
          m_trackProgramming.selection())
    , m_appearance(menus, m_writes, m_model.options, m_settingsFile, *this)
    , m_windowActions(*this, menus, m_writes, m_model.options)
    , m_discImageInsert(*this, menus, m_writes, m_model.player, m_services)
    , m_shellCommands(*this, menus, m_services, m_settingsFile, [this] { enableTimer1(true); })
{
    nameControl(this, "Music");
    setWindowTitle(kWindowCaption);
    setWindowIcon(pictureIcon("vantrak"));

    auto* panel = new QWidget(this);
    panel->setObjectName("Panel");
    setCentralWidget(panel);
    createDisplay(panel);
    createTransportRow(panel);
    createSelectionArea(panel);
    giveControlsToGroups();
    // Has to come before wireHandlers, which connects the menu actions, and before
    // setCollapsedHeight, which measures the menu bar.
    menus = BuildMusicMenus(menuBar());

    // Created stopped, and ahead of wireHandlers, which connects its timeout.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");

    applyLook();
    // Goes once through the buttons and menus present at this moment, so both must be complete by
    // now; a button added later would keep its clashing letter.
    GiveClashingLettersToMenuBar(this, menuBar());
    wireHandlers();
    setCollapsedHeight();
}

Music::~Music() = default;

// Copies the control pointers as they are now, so it has to run after the create functions;
// earlier, the groups would get nulls. Assigning to the member structs is enough for MainLoop,
// which holds a reference to its struct and sees the new pointers without being told.
void Music::giveControlsToGroups()
{
    m_transportControls = { .window = this,
        .Sound = Sound,
        .TrackList = TrackList,
        .Selected = Selected,
        .RandomTracks = RandomTracks,
        .TitleName = TitleName,
        .ArtistName = ArtistName,
        .SongTitle = SongTitle,
        .TotalTime = TotalTime,
        .CDisk = CDisk,
        .PlaySelected = PlaySelected };
    m_readoutControls = { .window = this,
        .Picture6 = Picture6,
        .Elapsed = Elapsed,
        .TrackList = TrackList,
        .SongTitle = SongTitle };
    m_mainLoopControls = { .window = this,
        .Sound = Sound,
        .TrackList = TrackList,
        .Selected = Selected,
        .TitleName = TitleName,
        .ArtistName = ArtistName,
        .SongTitle = SongTitle,
        .TotalTime = TotalTime,
        .CDisk = CDisk,
        .PlaySelected = PlaySelected,
        .ScanLock = ScanLock,
        .Save = Save,
        .Specific = Specific };
}

// The menu bar takes its height from the window, so it is added to the panel's. With 15 twips to a
// pixel, for example, the panel is 9600 / 15 = 640 wide and 3960 / 15 = 264 high. setFixedSize
// sets the minimum and the maximum alike, so the user can't drag the border, and a later change of
// height has to move these limits too.
void Music::setCollapsedHeight()
{
    const int width = twipsToPixels(layout::kPanelWidth);
    const int height
        = menuBar()->sizeHint().height() + twipsToPixels(layout::kCollapsedPanelHeight);
    setFixedSize(width, height);
}

// Must run only once: the connections are made to lambdas, which Qt can't recognise as duplicates,
// so a second call would make each event act twice.
void Music::wireHandlers()
{
    m_trackProgramming.wire({
        .TL = TL,
        .TrackList = TrackList,
        .S = S,
        .Selected = Selected,
        .RandomTracks = RandomTracks,
        .SelectAll = SelectAll,
        .Specific = Specific,
        .TrackRange = TrackRange,
        .Random = Random,
        .CompletelyRandom = CompletelyRandom,
        .Reverse = Reverse,
        .JumbleSelect = JumbleSelect,
        .RevSelect = RevSelect,
        .Label1 = Label1,
        .FromTrack = FromTrack,
        .Label2 = Label2,
        .ToTrack = ToTrack,
        .PlaySelected = PlaySelected,
        .FitToTape = FitToTape,
        .FitCap = FitCap,
        .TapeLength = TapeLength,
        .SongTitle = SongTitle,
        .DoPlay = menus.DoPlay,
        .DoPlayRandom = menus.DoPlayRandom,
    });
    m_shellCommands.wire(Volume, m_trackProgramming.randomOrders().rand());
    // `cancel` is passed on by reference, so whatever a handler sets in it gets back to Sound.
    Sound->PrevClick = [this](bool& cancel) { m_transport.Prev_Click(cancel); };
    Sound->NextClick = [this](bool& cancel) { m_transport.Next_Click(cancel); };
    Sound->PlayClick = [this](bool& cancel) { m_transport.Play_Click(cancel); };
    Sound->PauseClick = [this](bool& cancel) { m_transport.Pause_Click(cancel); };
    Sound->StopClick = [this](bool& cancel) { m_transport.Stop_Click(cancel); };
    Sound->EjectClick = [this](bool& cancel) { m_transport.Eject_Click(cancel); };
    Sound->EjectDone = [this] { m_transport.Eject_Done(); };
    Sound->StatusUpdate = [this] { m_mainLoop.Sound_StatusUpdate(); };
    Sound->Done = [this] { m_mainLoop.Sound_Done(); };
    ConnectMediaKeys(this, *Sound);

    connect(Timer1, &QTimer::timeout, this, [this] { m_mainLoop.Timer1_Timer(); });
    connect(Elapsed, &PictureControl::clicked, this, [this] { m_readouts.Elapsed_Click(); });
    // The flag in the model decides, not the height of the window. The menu actions DoSelect and
    // DoHide call the same two functions, so the button stays in step whichever way the area was
    // opened.
    connect(DropDown, &QPushButton::clicked, this, [this] {
        if (m_options.SelectionExpanded)
            HideSelectionWindow();
        else
            OpenSelectionWindow();
    });

    wirePlayerCommands();

    m_appearance.connectMenus();
    m_windowActions.connectMenus();
    m_discImageInsert.connectMenus();
    // Goes through close() rather than ending the program directly, so that closeEvent runs the
    // close sequence and can still keep the window open.
    connect(menus.DoExit, &QAction::triggered, this, [this] { close(); });
    new CatalogueDialogs(
        { this, Save, CDisk, menus.DoCatalogue, menus.DoShowStats, Random, Specific, TrackList,
            Selected, RandomTracks, TitleName, ArtistName, Timer1, Sound },
        *this, m_model, m_device, m_writes, m_services, m_settingsFile, m_discCatalogue,
        m_trackProgramming.selection());
    ConnectDiscExtras({ this, menus.DoLookUpDisc, menus.DoSaveTracks, TrackList, Selected,
                          RandomTracks, Random, TrackRange, FromTrack, ToTrack },
        m_model, m_device, m_services, m_transport);
    connect(menus.DoSelect, &QAction::triggered, this, [this] { OpenSelectionWindow(); });
    connect(menus.DoHide, &QAction::triggered, this, [this] { HideSelectionWindow(); });
    // DoPlayer is a whole menu, so its handler hangs on aboutToShow and runs each time just before
    // the menu appears.
    connect(menus.DoPlayer, &QMenu::aboutToShow, this, [this] { m_transport.DoPlayer_Click(); });
    connect(menus.DoPushScanBack, &QAction::triggered, this,
        [this] { m_transport.DoPushScanBack_Click(); });
    connect(menus.DoPushScanForward, &QAction::triggered, this,
        [this] { m_transport.DoPushScanForward_Click(); });
    connect(
        menus.DoPushPlay, &QAction::triggered, this, [this] { m_transport.DoPushPlay_Click(); });
    connect(
        menus.DoPushPause, &QAction::triggered, this, [this] { m_transport.DoPushPause_Click(); });
    connect(
        menus.DoPushStop, &QAction::triggered, this, [this] { m_transport.DoPushStop_Click(); });
    connect(
        menus.DoPushEject, &QAction::triggered, this, [this] { m_transport.DoPushEject_Click(); });
    m_discCatalogue.connectControls({ TitleName, ArtistName, TotalTime, TrackList, Selected,
        RandomTracks, Specific, PlaySelected, Flush, CD, menus.DoLoad });
}

void Music::SetTransportButtons(const TransportSet& set)
{
    Sound->SetTransportButtons(set);
}

// The model is set first, so that ReadOut_Change, called from here, already finds the new value
// there. The handler runs only when setText returns true.
void Music::setReadOut(const QString& text)
{
    m_model.setReadOut(text);
    if (m_writes.setText(ReadOut, text))
        m_discCatalogue.ReadOut_Change();
}

void Music::setCurrentTrack(const QString& text)
{
    m_model.setCurrentTrack(text);
    if (m_writes.setText(CurrentTrack, text))
        m_readouts.CurrentTrack_Change();
}

void Music::setStatus(const QString& text)
{
    m_model.setStatus(text);
    m_writes.setText(Status, text);
}

void Music::setCounter(const QString& text)
{
    m_model.setCounter(text);
    m_writes.setText(Counter, text);
}

// Unlike setStatus, paints the label at once instead of waiting for the event loop, so the text is
// seen even when the caller goes straight on with work that blocks the window.
void Music::showStatusNow(const QString& text)
{
    m_model.setStatus(text);
    if (m_writes.setText(Status, text))
        Status->repaint();
}

void Music::setTitleName(const QString& text)
{
    m_model.setTitleName(text);
    m_writes.setText(TitleName, text);
}

void Music::setArtistLine(const QString& text)
{
    m_model.setArtistName(text);
    m_writes.setText(ArtistName, text);
}

void Music::setTotalTime(const QString& text)
{
    m_model.setTotalTime(text);
    m_writes.setText(TotalTime, text);
}

void Music::setScanPictures(bool enabled)
{
    m_fastScan.setScanPictures(enabled);
}

void Music::setBusy(bool busy)
{
    m_services.pointer.setBusy(busy);
}

// Tests the one flag because a window state can combine several, such as minimised and maximised
// together.
bool Music::isMinimised() const
{
    return windowState().testFlag(Qt::WindowMinimized);
}

// Starting a running QTimer begins its interval again, so a running timer is left alone. Otherwise
// a caller enabling it every 300 ms would keep a 500 ms tick from ever arriving.
void Music::enableTimer1(bool enabled)
{
    if (enabled && !Timer1->isActive())
        Timer1->start();
    else if (!enabled && Timer1->isActive())
        Timer1->stop();
}

// Comes from the model rather than from the text of the label, so it doesn't depend on how the
// label is written.
int Music::readOutNumber() const
{
    return m_model.tracks();
}

int Music::currentTrackNumber() const
{
    return m_model.currentTrackNumber();
}

// The check matters because calling an empty std::function throws, and there is no observer until
// one is set.
void Music::Timer1_Ended()
{
    if (m_tickObserver)
        m_tickObserver();
}

// The flag is set before the callback, so code run by the callback already finds programEnded()
// true.
void Music::EndProgram()
{
    m_ended = true;
    if (m_endProgram)
        m_endProgram();
}

// A window gets show events again, for instance after being hidden, but Form_Load must run once.
// m_loaded is set before the call, so that a show event arriving during the load doesn't start a
// second one.
void Music::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_startup.Form_Load();
    }
}

// Form_Unload reports a refusal through `cancel`; ignoring the event then leaves the window open.
void Music::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    m_closeSequence.Form_Unload(cancel);
    if (cancel)
        event->ignore();
    else
        event->accept();
}

// Qt delivers the pending resize of a window being shown before its show event, so Form_Resize can
// run before Form_Load has.
void Music::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    m_mainLoop.Form_Resize();
}

// Minimising and restoring arrive as a state change and need not bring a resize. Where both events
// come, Form_Resize runs twice for one action, so it has to bear repetition.
void Music::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_mainLoop.Form_Resize();
}

} // namespace vantrak
