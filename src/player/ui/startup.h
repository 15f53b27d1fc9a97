#pragma once

#include "catalogue/ui/cataloguestart.h"
#include "platform/ui/services.h"

#include <filesystem>
#include <memory>

class QLabel;
class QRadioButton;
class QTimer;
class QWidget;

namespace vantrak {

class CdDevice;
class ControlWrites;
class DiscCatalogue;
class DrawingSurface;
class Locator;
class Music;
class PlayerModel;
class PlayerPanel;
class ProfileFile;
class Readouts;
class ReadoutAppearance;
class SelectionAreaHost;
class SingleInstance;
class SoundBar;
class TrackProgramming;
class Transport;
struct MusicMenus;
struct StartupSettings;

constexpr const char* kSecondCopyMessage = "You cannot run two copies of Vantrak!";

// The start routine, before any window exists: busy pointer, one copy only, the catalogue's
// format check, then the main window, shown (which runs its load handler). Nothing when
// another copy runs already. The catalogue files are in catalogueDirectory.
std::unique_ptr<Music> StartVantrak(const Services& services, CdDevice& device,
    SingleInstance& instance, const std::filesystem::path& catalogueDirectory = WorkingDirectory());

// The controls the load sets up itself.
struct StartupControls {
    DrawingSurface* Slide = nullptr;
    QLabel* Status = nullptr;
    QLabel* TitleName = nullptr;
    QLabel* ArtistName = nullptr;
    QRadioButton* TrackRange = nullptr;
    SoundBar* Sound = nullptr;
    QTimer* Timer1 = nullptr;
};

// The other handler groups the load starts.
struct StartupPeers {
    Transport& transport;
    Readouts& readouts;
    Locator& locator;
    DiscCatalogue& discCatalogue;
    ReadoutAppearance& appearance;
    TrackProgramming& trackProgramming;
    SelectionAreaHost& selectionArea;
};

// The load handler of the main window.
class Startup final {
public:
    Startup(PlayerPanel& panel, PlayerModel& model, CdDevice& device, ControlWrites& writes,
        const Services& services, const ProfileFile& settingsFile, const MusicMenus& menus,
        QWidget& window, StartupPeers peers);

    // The controls exist once the window has made them; nothing here runs before.
    void setControls(const StartupControls& controls) { m_controls = controls; }

    void Form_Load();

private:
    void applyTiming(const StartupSettings& settings);
    void applyMenuChecks(const StartupSettings& settings);
    void checkDiscAtStart();

    PlayerPanel& m_panel;
    PlayerModel& m_model;
    CdDevice& m_device;
    ControlWrites& m_writes;
    const Services& m_services;
    const ProfileFile& m_settingsFile;
    const MusicMenus& m_menus;
    QWidget& m_window;
    StartupPeers m_peers;
    StartupControls m_controls;
};

} // namespace vantrak
