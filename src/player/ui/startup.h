#pragma once

#include "catalogue/ui/cataloguestart.h"
#include "platform/ui/services.h"

#include <filesystem>
#include <memory>

namespace vantrak {

class CdDevice;
class Music;
class SingleInstance;
struct StartupSettings;

constexpr const char* kSecondCopyMessage = "You cannot run two copies of Vantrak!";

// The start routine, before any window exists: busy pointer, one copy only, the catalogue's
// format check, then the main window, shown (which runs its load handler). Nothing when
// another copy runs already. The catalogue files are in catalogueDirectory.
std::unique_ptr<Music> StartVantrak(const Services& services, CdDevice& device,
    SingleInstance& instance, const std::filesystem::path& catalogueDirectory = WorkingDirectory());

// The load handler of the main window.
class Startup final {
public:
    explicit Startup(Music& music);

    void Form_Load();

private:
    void applyTiming(const StartupSettings& settings);
    void applyMenuChecks(const StartupSettings& settings);
    void checkDiscAtStart();

    Music& m_music;
};

} // namespace vantrak
