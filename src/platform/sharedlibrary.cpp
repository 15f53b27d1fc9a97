/*
 * Opens a library on construction and looks up symbols in it, keeping the first failure's text in
 * m_problem, which complete() tests.
 */
#include "platform/sharedlibrary.h"

#include <dlfcn.h>

namespace vantrak {

SharedLibrary::SharedLibrary(const std::string& name)
    : m_handle(dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL))
{
    if (m_handle == nullptr) {
        // dlerror clears its message when read, so one result serves both uses.
        const char* why = dlerror();
        m_problem = why != nullptr ? why : name + " cannot be opened";
    }
}

void* SharedLibrary::address(const char* symbol)
{
    if (m_handle == nullptr)
        return nullptr;
    void* found = dlsym(m_handle, symbol);
    if (found == nullptr && m_problem.empty())
        m_problem = std::string("no ") + symbol + " in the library";
    return found;
}

} // namespace vantrak
