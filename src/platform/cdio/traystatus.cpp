/*
 * Answers two questions about a drive through Linux CD-ROM ioctls. Each call opens the device node
 * and closes it on return, so no descriptor is held between calls.
 */
#include "platform/cdio/traystatus.h"

#include <climits> // CDSL_CURRENT is INT_MAX
#include <fcntl.h>
#include <linux/cdrom.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace vantrak {

namespace {

// The drive is opened without blocking so that an open tray or a spinning disc answers at once.
class DeviceFile final {
public:
    explicit DeviceFile(const std::string& device)
        : m_fd(::open(device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC))
    {
    }
    ~DeviceFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    DeviceFile(const DeviceFile&) = delete;
    DeviceFile& operator=(const DeviceFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

} // namespace

TrayStatus readTrayStatus(const std::string& device)
{
    const DeviceFile file(device);
    if (file.fd() < 0)
        return TrayStatus::NoDevice;
    switch (::ioctl(file.fd(), CDROM_DRIVE_STATUS, CDSL_CURRENT)) {
    case CDS_TRAY_OPEN:
        return TrayStatus::Open;
    case CDS_NO_DISC:
        return TrayStatus::Empty;
    case CDS_DRIVE_NOT_READY:
        return TrayStatus::NotReady;
    case CDS_DISC_OK:
        return TrayStatus::Disc;
    // A failed ioctl returns -1 and lands here too, as does a drive that gives no information.
    default:
        return TrayStatus::Unknown;
    }
}

bool mediaChanged(const std::string& device)
{
    const DeviceFile file(device);
    // Only a positive answer counts as a change. A failed open or ioctl, which gives -1, reads as
    // unchanged.
    return file.fd() >= 0 && ::ioctl(file.fd(), CDROM_MEDIA_CHANGED, CDSL_CURRENT) > 0;
}

} // namespace vantrak
