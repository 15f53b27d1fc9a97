#include "platform/cdio/demodiscsource.h"

#include "platform/cdio/demodisc.h"

#include <malloc.h>

namespace vantrak {

DemoDiscSource::DemoDiscSource(std::filesystem::path folder)
    : m_folder(std::move(folder))
    , m_image(demoDiscCue(m_folder))
{
}

std::optional<DiscContents> DemoDiscSource::load(std::string* problem)
{
    if (m_pending) {
        m_pending = false;
        std::optional<OpenedImage> opened;
        bool written = false;
        const bool there = ensureDemoDisc(m_folder, problem, &written, &opened).has_value();
        // The sound was made in this thread's own heap, which keeps what it frees: hand the
        // tens of megabytes back rather than carry them for as long as the player runs.
        if (written)
            ::malloc_trim(0);
        if (!there) {
            m_image.eject();
            return std::nullopt;
        }
        // Found in the cache, the disc was opened to be checked: it is not opened again.
        if (opened)
            return m_image.load(std::move(*opened));
    }
    return m_image.load(problem);
}

void DemoDiscSource::eject()
{
    m_pending = false;
    m_image.eject();
}

void DemoDiscSource::insertImage(const std::filesystem::path& image)
{
    m_pending = false;
    m_image.insertImage(image);
}

} // namespace vantrak
