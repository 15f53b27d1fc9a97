#pragma once

#include <cstddef>
#include <link.h>
#include <string>

namespace vantrak::test {

// Whether a shared object whose file name holds `part` is mapped into this process.
inline bool mapped(const char* part)
{
    struct Search {
        const char* part;
        bool found = false;
    } search { part };
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* s = static_cast<Search*>(data);
            if (info->dlpi_name != nullptr
                && std::string(info->dlpi_name).find(s->part) != std::string::npos)
                s->found = true;
            return 0;
        },
        &search);
    return search.found;
}

} // namespace vantrak::test
