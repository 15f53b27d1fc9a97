#pragma once

#include "platform/cdio/sectorreader.h"
#include "platform/drive.h"

#include <cdio/cdio.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace vantrak {

// Where a drive's discs come from: a physical drive, or image files in a virtual tray.
// Used on the drive's own thread only.
//
// Lifecycle:
//  1. poll() tells what is in the drive (images: what was last inserted).
//  2. load() reads the disc's table of contents; on a physical drive it may take seconds.
//  3. Between load() and unload(), cdio() is the open disc and makeReader() reads it.
//  4. eject() unloads and opens the tray.
class DiscSource {
public:
    enum class Presence { NoDisc, NotReady, Disc, ChangedDisc };

    virtual ~DiscSource() = default;

    // How often to poll() while nothing plays; 0 when discs change only by command.
    virtual int pollIntervalMs() const = 0;
    virtual Presence poll() = 0;
    virtual std::optional<DiscContents> load(std::string* problem) = 0;
    virtual void unload() = 0;
    virtual void eject() = 0;
    virtual CdIo_t* cdio() = 0;
    virtual std::unique_ptr<SectorReader> makeReader() = 0;

    // Image sources only: the image the tray closes on (the next load opens it).
    virtual bool takesImages() const { return false; }
    virtual void insertImage(const std::filesystem::path&) { }
};

} // namespace vantrak
