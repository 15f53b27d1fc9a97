#include "platform/cdio/cdiolog.h"

#include <cdio/logging.h>
#include <cstdio>
#include <mutex>

namespace vantrak {

namespace {

thread_local CdioLogCapture* t_capture = nullptr;

void handleCdioLog(cdio_log_level_t level, const char* message)
{
    if (level >= CDIO_LOG_INFO && t_capture != nullptr)
        t_capture->record(message);
    // An assertion inside libcdio is a bug worth seeing; libcdio aborts after it.
    if (level == CDIO_LOG_ASSERT)
        std::fprintf(stderr, "libcdio: %s\n", message);
}

} // namespace

void quietCdioLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // libcdio drops messages below this level before they reach the handler.
        cdio_loglevel_default = CDIO_LOG_INFO;
        cdio_log_set_handler(handleCdioLog);
    });
}

CdioLogCapture::CdioLogCapture()
    : m_outer(t_capture)
{
    quietCdioLog();
    t_capture = this;
}

CdioLogCapture::~CdioLogCapture()
{
    t_capture = m_outer;
}

void CdioLogCapture::record(const char* message)
{
    if (!m_first.empty() || message == nullptr)
        return;
    m_first = message;
    for (char& c : m_first) {
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    }
    while (!m_first.empty() && m_first.back() == ' ')
        m_first.pop_back();
}

} // namespace vantrak
