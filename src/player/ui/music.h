/*
 * Holds the player's state and the handler groups in one window object, so that the groups which
 * need them work on the same model, CD device and control writer. Their calls come back into the
 * window through the overrides of the panel and host interfaces, while outside code hooks in
 * through two callbacks, one for the end of a tick and one for the end of the program. The order
 * of the private members matters, because construction follows it and some members are built from
 * earlier ones.
 */
#pragma once

#include "catalogue/ui/disccatalogue.h"
#include "platform/profile.h"
#include "platform/ui/services.h"
#include "player/playermodel.h"
#include "player/readoutrules.h"
#include "player/transportrules.h"
#include "player/ui/closesequence.h"
#include "player/ui/controlwrites.h"
#include "player/ui/fastscan.h"
#include "player/ui/locator.h"
#include "player/ui/mainloop.h"
#include "player/ui/musicmenus.h"
#include "player/ui/playerpanel.h"
#include "player/ui/playerdialogs.h"
#include "player/ui/readouts.h"
#include "player/ui/selectionareahost.h"
#include "player/ui/standby.h"
#include "player/ui/startup.h"
#include "player/ui/transport.h"
#include "programming/ui/trackprogramming.h"
#include "shell/ui/discimageinsert.h"
#include "shell/ui/readoutappearance.h"
#include "shell/ui/shellcommands.h"
#include "shell/ui/windowactions.h"

#include <QLatin1String>
#include <QMainWindow>
#include <cstdint>
#include <functional>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vantrak {

class CdDevice;
class DrawingSurface;
class PictureControl;
class SoundBar;
struct MprisView;

// The Player main window, the hub of the program: it creates every control of the window,
// owns the player model and the handler groups, and wires control events to them. Each group
// gets the narrow part of the window it needs, as the shared panel and its own host.
class Music final : public QMainWindow,
                    public PlayerPanel,
                    private CloseHost,
                    private SelectionAreaHost,
                    private MainLoopHost {
    Q_OBJECT
public:
    // The window keeps its own copy of `services` but only a reference to `device`, which must
    // outlive it. Loading waits for the first show, so a window that has only been constructed is
    // not yet loaded.
    Music(Services services, CdDevice& device, QWidget* parent = nullptr);
    ~Music() override;

    // These accessors hand out the window's live state, not copies. A change made straight in the
    // model skips the label write that setters such as setReadOut perform.
    PlayerModel& model() { return m_model; }
    PlayerState& player() { return m_model.player; }
    DiscState& disc() { return m_model.disc; }
    ProgrammeState& programme() { return m_model.programme; }
    OptionFlags& options() { return m_model.options; }
    const Services& services() const { return m_services; }
    CdDevice& device() { return m_device; }
    // Shared with the handler groups. A control changed without going through this object is
    // missing from writeCount().
    ControlWrites& writes() { return m_writes; }
    // The settings file the window reads when it loads and writes when it closes.
    const ProfileFile& settingsFile() const { return m_settingsFile; }
    // Every control write since the window was created.
    long writeCount() const { return m_writes.count(); }

    Transport& transport() { return m_transport; }
    Readouts& readouts() { return m_readouts; }
    MainLoop& mainLoop() { return m_mainLoop; }
    Startup& startup() { return m_startup; }
    CloseSequence& closeSequence() { return m_closeSequence; }
    FastScan& fastScan() { return m_fastScan; }
    Standby& standby() { return m_standby; }
    PlayerDialogs& playerDialogs() { return m_playerDialogs; }
    Locator& locator() { return m_locator; }
    TrackProgramming& trackProgramming() { return m_trackProgramming; }
    DiscCatalogue& discCatalogue() { return m_discCatalogue; }
    ReadoutAppearance& appearance() { return m_appearance; }
    WindowActions& windowActions() { return m_windowActions; }
    DiscImageInsert& discImageInsert() { return m_discImageInsert; }
    ShellCommands& shellCommands() { return m_shellCommands; }

    // The panel the handler groups share.
    void SetTransportButtons(const TransportSet& set) override;
    // The text setters keep model and label together. Writing to a label directly would leave the
    // model behind, and readOutNumber() and currentTrackNumber() would go on answering from the
    // old value.
    void setReadOut(const QString& text) override;
    void setCurrentTrack(const QString& text) override;
    void setStatus(const QString& text) override;
    void setCounter(const QString& text) override;
    void setTitleName(const QString& text) override;
    void setArtistLine(const QString& text) override;
    void setTotalTime(const QString& text) override;
    void showStatusNow(const QString& text) override;
    void setScanPictures(bool enabled) override;
    void setBusy(bool busy) override;
    bool isMinimised() const override;
    void enableTimer1(bool enabled) override;
    int readOutNumber() const override;
    int currentTrackNumber() const override;
    PlayerPanel& panel() { return *this; }
    // The part of the window the desktop media interface reads and acts through.
    MprisView mprisView();

    // The selection area, which changes the window's height.
    void OpenSelectionWindow() override;
    void HideSelectionWindow() override;
    void SetTapeLength(int choice) override;
    void SwitchScanLockOff() override { m_fastScan.SwitchScanLockOff(); }
    void SaveSettings() override;
    void CloseOtherWindows() override;

    // `observer` is called at the end of every Timer1 tick, for whoever watches the player from
    // outside (the desktop media interface).
    void setTickObserver(std::function<void()> observer) { m_tickObserver = std::move(observer); }

    // Ends the program once the close sequence has let the window go.
    void EndProgram() override;
    // Becomes true as soon as EndProgram is called, even if no end function was set.
    bool programEnded() const { return m_ended; }
    // Replaces any function set earlier. With an empty one, EndProgram only sets the flag.
    void setEndProgram(std::function<void()> end) { m_endProgram = std::move(end); }

    // Controls, under their own names.
    DrawingSurface* Picture6 = nullptr;
    // The control pointers start null and are set while the window is constructed.
    // giveControlsToGroups copies many of them, so a control replaced afterwards would leave the
    // groups with the old pointer.
    QLabel* TracksLabel = nullptr;
    QLabel* ReadOut = nullptr;
    QLabel* CurrentLabel = nullptr;
    QLabel* CurrentTrack = nullptr;
    QLabel* Counter = nullptr;
    PictureControl* Elapsed = nullptr;
    QLabel* StatusLabel = nullptr;
    QLabel* Status = nullptr;
    PictureControl* CDisk = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QLabel* SongTitle = nullptr;
    PictureControl* StandbyLight = nullptr;
    QPushButton* GoToIt = nullptr;
    QPushButton* DropDown = nullptr;
    PictureControl* Volume = nullptr;
    DrawingSurface* Slider = nullptr;
    QPushButton* SliderClose = nullptr;
    DrawingSurface* Slide = nullptr;
    QFrame* Needle = nullptr;

    SoundBar* Sound = nullptr;
    PictureControl* FastScanBack = nullptr;
    PictureControl* FastScanAhead = nullptr;
    QPushButton* ScanLock = nullptr;
    QLabel* Brand = nullptr;

    // Placed 3960 twips down the panel, exactly the panel's collapsed height, so the frame and its
    // contents lie below the visible part until the window grows.
    QGroupBox* Frame1 = nullptr;
    QLabel* TL = nullptr;
    QListWidget* TrackList = nullptr;
    QLabel* S = nullptr;
    QListWidget* Selected = nullptr;
    QListWidget* RandomTracks = nullptr;
    QRadioButton* SelectAll = nullptr;
    QRadioButton* Specific = nullptr;
    QRadioButton* TrackRange = nullptr;
    QRadioButton* Random = nullptr;
    // The buttons from here to RevSelect, and the fields from Label1 to ToTrack, are laid out over
    // the area of TrackList: RevSelect, for example, spans 2120 to 2540 twips down, within the
    // list's 560 to 3020. Only one of the three sets can be usable at a time, so showing one means
    // hiding the others.
    QPushButton* CompletelyRandom = nullptr;
    QPushButton* Reverse = nullptr;
    QPushButton* JumbleSelect = nullptr;
    QPushButton* RevSelect = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* FromTrack = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* ToTrack = nullptr;
    QPushButton* PlaySelected = nullptr;
    QFrame* FitToTape = nullptr;
    QLabel* FitCap = nullptr;
    QPushButton* TapeLength = nullptr;
    QLabel* TotalCaption = nullptr;
    QLabel* TotalTime = nullptr;
    PictureControl* CD = nullptr;
    QPushButton* Flush = nullptr;
    QPushButton* Save = nullptr;

    QTimer* Timer1 = nullptr;
    // Declared above the handler groups because several take it in their constructors. Its
    // contents arrive later, when the constructor's body assigns the built menus to this same
    // object.
    MusicMenus menus;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void QuitHelp() override;
    void Timer1_Ended() override;
    // Hands the controls to the handler groups that write them.
    void giveControlsToGroups();
    void createDisplay(QWidget* panel);
    void createTransportRow(QWidget* panel);
    void createSelectionArea(QWidget* panel);
    void wireHandlers();
    void wirePlayerCommands();
    void applyLook();
    void setCollapsedHeight();

    Services m_services;
    // Not owned.
    CdDevice& m_device;
    ProfileFile m_settingsFile;
    // One writer for the whole window, so its count covers the groups' writes as well as the
    // window's own.
    ControlWrites m_writes;
    PlayerModel m_model;
    // Short names for parts of m_model, not copies. They are bound during construction and so have
    // to stay below it.
    PlayerState& m_player = m_model.player;
    DiscState& m_disc = m_model.disc;
    ProgrammeState& m_programme = m_model.programme;
    OptionFlags& m_options = m_model.options;

    // The three control structs are filled only in the constructor's body. MainLoop refers to its
    // struct for as long as it lives, so the struct must be a member and not a temporary.
    TransportControls m_transportControls;
    ReadoutControls m_readoutControls;
    MainLoopControls m_mainLoopControls;
    Transport m_transport;
    Readouts m_readouts;
    MainLoop m_mainLoop;
    Startup m_startup;
    CloseSequence m_closeSequence;
    FastScan m_fastScan;
    Standby m_standby;
    PlayerDialogs m_playerDialogs;
    Locator m_locator;
    // Must stay above m_discCatalogue, whose construction calls selection() on it. Moved below,
    // that call would reach an object not yet constructed.
    TrackProgramming m_trackProgramming;
    DiscCatalogue m_discCatalogue;
    ReadoutAppearance m_appearance;
    WindowActions m_windowActions;
    DiscImageInsert m_discImageInsert;
    ShellCommands m_shellCommands;

    // Set at the first show event, just before Form_Load runs, and never cleared.
    bool m_loaded = false;
    bool m_ended = false;
    std::function<void()> m_endProgram;
    // Empty until setTickObserver is called; Timer1_Ended checks for that.
    std::function<void()> m_tickObserver;
};

} // namespace vantrak
