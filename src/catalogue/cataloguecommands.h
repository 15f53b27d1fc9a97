#pragma once

#include "platform/message.h"

#include <optional>
#include <string_view>

namespace vantrak {

constexpr int kStyleCriticalYesNo = 20;

// The load-programme command (CD, DoLoad), once the Specific option is selected: the box that
// refuses it, or nothing when the saved programme is to be loaded (IdentifyDisc without
// showing, its programme into Selected, PlaySelected enabled).
std::optional<Message> LoadProgrammeRefusal(std::u16string_view DiscTitle, int entryCount);

// Flush: the box that refuses it when there is nothing to flush, else the question to ask
// first (none when SuppressMessages is set); anything but Yes ends the command.
std::optional<Message> FlushRefusal(int mode, bool Paused, bool selectedEmpty);
std::optional<Message> FlushQuestion(bool SuppressMessages);

} // namespace vantrak
