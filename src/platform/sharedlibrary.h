#pragma once

#include <string>

namespace vantrak {

// A shared library the program opens itself when a feature first needs it, rather than the
// dynamic linker at every start: a library that only a rarely used feature calls then costs
// nothing (mapping, relocation, memory) until that feature is used. It stays loaded for the rest
// of the process, as a library linked at start would: code and objects of its own may still be
// in use when the handle goes.
class SharedLibrary final {
public:
    // `name` is a soname (looked for where the dynamic linker looks for the program's own
    // libraries) or a path.
    explicit SharedLibrary(const std::string& name);

    // Sets `function` to the library's symbol `symbol`, or to null when it has none; a symbol
    // not found makes the library incomplete.
    template <typename Function> void find(Function*& function, const char* symbol)
    {
        function = reinterpret_cast<Function*>(address(symbol));
    }

    bool opened() const { return m_handle != nullptr; }
    // Opened, and every symbol asked for found.
    bool complete() const { return m_handle != nullptr && m_problem.empty(); }
    // Why the library could not be opened, or the first symbol it lacks; empty when complete.
    const std::string& problem() const { return m_problem; }

private:
    void* address(const char* symbol);

    void* m_handle = nullptr;
    std::string m_problem;
};

} // namespace vantrak
