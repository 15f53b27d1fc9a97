/*
 * Turns the drive options into a ready drive by pairing a disc source with a way to play it. An
 * image path is taken first, then a device path, then, unless the demo was asked for, the first
 * drive found; the demo disc is the last resort. A choice that fails its check still gives a
 * drive, made by imageDrive from an empty path, so the caller has no null to handle. What went
 * wrong is gathered through say() in one string, which openDrive clears first.
 */
#include "platform/cdio/opendrive.h"

#include "platform/cdio/analogplayback.h"
#include "platform/cdio/cdiolog.h"
#include "platform/cdio/defaultaudiosink.h"
#include "platform/cdio/demodisc.h"
#include "platform/cdio/demodiscsource.h"
#include "platform/cdio/devicedisc.h"
#include "platform/cdio/digitalplayback.h"
#include "platform/cdio/imagedisc.h"
#include "platform/cdio/imageopener.h"

#include <system_error>

namespace vantrak {

namespace {

// An empty `image` stands for the empty tray, and it also becomes the empty source that tells the
// caller so.
OpenedDrive imageDrive(
    const std::string& image, const Clock& clock, const SoundProblemReport& soundProblem)
{
    return { std::make_unique<CdioDrive>(std::make_unique<ImageDisc>(image),
                 std::make_unique<DigitalPlayback>(makeDefaultAudioSink(clock, soundProblem)),
                 clock),
        image };
}

OpenedDrive deviceDrive(const std::string& device, bool analog, const Clock& clock,
    const SoundProblemReport& soundProblem)
{
    std::unique_ptr<Playback> playback;
    // Analog play makes no audio sink, so soundProblem is passed on only in the digital case.
    if (analog)
        playback = std::make_unique<AnalogPlayback>();
    else
        playback = std::make_unique<DigitalPlayback>(makeDefaultAudioSink(clock, soundProblem));
    return { std::make_unique<CdioDrive>(
                 std::make_unique<DeviceDisc>(device), std::move(playback), clock),
        device };
}

void say(std::string* message, const std::string& text)
{
    if (message == nullptr)
        return;
    // The line break goes only between messages: an analog request with an unreadable image gives
    // two lines, a single message gives one without a break.
    if (!message->empty())
        *message += "\n";
    *message += text;
}

OpenedDrive demoDrive(
    const Clock& clock, std::string* message, const SoundProblemReport& soundProblem)
{
    const std::filesystem::path folder = cacheDirectory();
    // Checking the demo disc (opening the image) and writing it when it is not whole both take
    // a while: the drive does them as it loads the disc, and the window shows it not ready
    // meanwhile. A folder it cannot write the disc in is told at once.
    std::error_code error;
    // With the error code this does not throw; a failed lookup counts as no disc, so the folder is
    // then examined. A cue already there skips that examination.
    if (!std::filesystem::exists(demoDiscCue(folder), error)) {
        if (const std::string problem = demoDiscFolderProblem(folder); !problem.empty()) {
            say(message, problem);
            return imageDrive({}, clock, soundProblem);
        }
    }
    // The source is the cue's path even while the disc has yet to be written there.
    return { std::make_unique<CdioDrive>(std::make_unique<DemoDiscSource>(folder),
                 std::make_unique<DigitalPlayback>(makeDefaultAudioSink(clock, soundProblem)),
                 clock),
        demoDiscCue(folder).string() };
}

} // namespace

std::string firstDrive()
{
    quietCdioLog();
    char** devices = cdio_get_devices(DRIVER_DEVICE);
    // The list ends with a null entry, so an empty one has null first. The name is copied into the
    // string before the list is freed.
    std::string first = devices != nullptr && devices[0] != nullptr ? devices[0] : "";
    if (devices != nullptr)
        cdio_free_device_list(devices);
    return first;
}

OpenedDrive openDrive(const DriveOptions& options, const Clock& clock, std::string* message,
    const SoundProblemReport& soundProblem)
{
    if (message != nullptr)
        message->clear();
    // Stays true when no drive was named, so analog play without any drive is reported further
    // down, once the search has failed, and not here.
    const bool physical = options.image.empty() && !options.demo;
    if (options.analog && !physical)
        say(message, "Analog play needs a physical drive; Vantrak plays the disc image digitally.");

    if (!options.image.empty()) {
        // The image is opened here only to get the reason for a failure in time for the message;
        // the drive is given just the path.
        std::string problem;
        if (!openImage(options.image, &problem)) {
            say(message, problem);
            return imageDrive({}, clock, soundProblem);
        }
        return imageDrive(options.image, clock, soundProblem);
    }
    if (!options.drive.empty()) {
        std::error_code error;
        if (!std::filesystem::exists(options.drive, error)) {
            say(message,
                "Vantrak cannot use the drive \"" + options.drive + "\": there is no such device.");
            return imageDrive({}, clock, soundProblem);
        }
        // The check follows symbolic links, so a link to a block device passes.
        if (!std::filesystem::is_block_file(options.drive, error)) {
            say(message,
                "Vantrak cannot use the drive \"" + options.drive + "\": it is not a CD drive.");
            return imageDrive({}, clock, soundProblem);
        }
        return deviceDrive(options.drive, options.analog, clock, soundProblem);
    }
    if (!options.demo) {
        if (const std::string device = firstDrive(); !device.empty())
            return deviceDrive(device, options.analog, clock, soundProblem);
        if (options.analog)
            say(message, "Vantrak finds no CD drive; it plays its demo disc digitally.");
    }
    return demoDrive(clock, message, soundProblem);
}

} // namespace vantrak
