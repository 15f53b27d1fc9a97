#pragma once

#include "platform/message.h"

#include <optional>
#include <string_view>

namespace vantrak {

// The catalogue command asks this while the Random option is selected: Yes saves the random
// list as the disc's programme.
Message SaveRandomQuestion();

// The notice the catalogue command shows before the editor opens; none when messages are
// suppressed. It warns first when there is no programme to save.
std::optional<Message> CatalogueNotice(
    bool SuppressMessages, bool specificSelected, bool selectedEmpty);

// Delete asks first; the title and artist are shown without trailing spaces.
Message DeleteEntryQuestion(std::u16string_view title, std::u16string_view artist);

} // namespace vantrak
