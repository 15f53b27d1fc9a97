// The start routine: it makes the window, so it is composition code beside the window.

#include "catalogue/catalogueindex.h"
#include "platform/singleinstance.h"
#include "platform/ui/busypointer.h"
#include "platform/ui/messageboxes.h"
#include "player/ui/music.h"
#include "player/ui/startup.h"
#include "shell/settings.h"

#include <future>

namespace vantrak {

std::unique_ptr<Music> StartVantrak(const Services& services, CdDevice& device,
    SingleInstance& instance, const std::filesystem::path& catalogueDirectory)
{
    services.pointer.setBusy(true);
    // Only another live copy refuses the start: a lock that cannot be taken at all says
    // nothing about other copies, and refusing then would lock the user out of the player.
    if (instance.acquire() == SingleInstance::Acquired::HeldByOther) {
        services.boxes.show(QString::fromLatin1(kSecondCopyMessage), kMbOk | kMbIconCritical);
        services.pointer.setBusy(false);
        return nullptr;
    }
    ConvertCatalogueAtStart(services.boxes, catalogueDirectory);
    // The catalogue is read while the window is made; the load takes the index from there.
    auto index = std::async(std::launch::async,
        [catalogueDirectory] { return LoadCatalogueIndex(catalogueDirectory); });
    const ProfileFile settings(SettingsFilePath());
    settings.removeStaleWorkFile();
    WriteDefaultSettingsIfMissing(settings);
    auto music = std::make_unique<Music>(services, device);
    music->discCatalogue().setDirectory(catalogueDirectory);
    music->discCatalogue().loadIndexMeanwhile(std::move(index));
    music->setWindowTitle(kWindowCaption);
    music->show();
    return music;
}

} // namespace vantrak
