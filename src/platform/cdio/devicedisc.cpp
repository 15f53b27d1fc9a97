/*
 * Serves the discs of a physical drive through libcdio: it asks for the tray's state, opens the
 * device, reads the table of contents and makes sector readers. The open handle ties the calls
 * together: load() sets it, unload() and a failed load() clear it, and poll() can report a changed
 * disc only while it is held. Readers are given the raw handle, so they must be gone before it is
 * closed.
 */
#include "platform/cdio/devicedisc.h"

#include "platform/cdio/paranoiasectorreader.h"
#include "platform/cdio/plainsectorreader.h"
#include "platform/cdio/tocreader.h"
#include "platform/cdio/traystatus.h"

namespace vantrak {

namespace {

constexpr int kPollIntervalMs = 1000;

} // namespace

DeviceDisc::DeviceDisc(std::string device)
    : m_device(std::move(device))
{
}

int DeviceDisc::pollIntervalMs() const
{
    return kPollIntervalMs;
}

DiscSource::Presence DeviceDisc::poll()
{
    switch (readTrayStatus(m_device)) {
    case TrayStatus::NoDevice:
    case TrayStatus::Open:
    case TrayStatus::Empty:
        return Presence::NoDisc;
    case TrayStatus::NotReady:
        return Presence::NotReady;
    case TrayStatus::Disc:
    // A drive that cannot tell its state counts as holding a disc, so load() gets to try it.
    case TrayStatus::Unknown:
        break;
    }
    // A disc swapped between two polls shows only in the kernel's media-changed flag.
    return m_cdio && mediaChanged(m_device) ? Presence::ChangedDisc : Presence::Disc;
}

std::optional<DiscContents> DeviceDisc::load(std::string* problem)
{
    m_cdio = openCdio(m_device, DRIVER_DEVICE);
    if (!m_cdio) {
        if (problem != nullptr)
            *problem = "The drive \"" + m_device + "\" cannot be opened.";
        return std::nullopt;
    }
    mediaChanged(m_device); // clears the flag: this disc is the one loaded
    std::string reason;
    auto contents = readDiscContents(m_cdio.get(), &reason);
    if (!contents) {
        // Closed again, so that cdio() and makeReader() offer nothing from a disc that was not
        // loaded.
        m_cdio.reset();
        if (problem != nullptr)
            *problem = "The disc in \"" + m_device + "\" cannot be read: " + reason + ".";
    }
    return contents;
}

void DeviceDisc::unload()
{
    m_cdio.reset();
}

void DeviceDisc::eject()
{
    unload();
    cdio_eject_media_drive(m_device.c_str());
}

std::unique_ptr<SectorReader> DeviceDisc::makeReader()
{
    if (!m_cdio)
        return nullptr;
    // Copied into the callback, which then does not depend on this object.
    const std::string device = m_device;
    auto paranoia = ParanoiaSectorReader::create(m_cdio.get(), [device] {
        const TrayStatus status = readTrayStatus(device);
        return status == TrayStatus::Disc || status == TrayStatus::NotReady
            || status == TrayStatus::Unknown;
    });
    if (paranoia)
        return paranoia;
    return std::make_unique<PlainSectorReader>(m_cdio.get());
}

} // namespace vantrak
