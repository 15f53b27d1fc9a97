#include "platform/processend.h"

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VANTRAK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTRAK_LEAK_CHECK 1
#endif
#endif

#ifdef VANTRAK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace vantrak {

void EndProcess(int status)
{
#ifdef VANTRAK_LEAK_CHECK
    // The check that would have run at exit; it ends the process itself when it finds a leak.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    ::_exit(status);
}

} // namespace vantrak
