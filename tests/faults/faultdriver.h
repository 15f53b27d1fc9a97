#pragma once

#include <filesystem>
#include <string>

namespace vantrak::faults {

// The writes the fault sweep breaks, each run on a directory the sweep prepared, in a forked
// child with the fault layer armed for the operation alone. The outcome file receives one line:
// what the program told the user ("changed" when it reported success, "unchanged" when its message
// said nothing was changed, "unknown" for any other message), a tab, and the message.
int RunOperation(const std::string& operation, const std::filesystem::path& directory,
    const std::filesystem::path& outcomeFile);

} // namespace vantrak::faults
