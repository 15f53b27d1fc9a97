#pragma once

#include "platform/message.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vantrak {

// The category list of the catalogue editor: nine fixed names, then one the user names. The
// tenth is kept in the settings file as "DefCat"/"UD".
constexpr std::size_t kCategoryCount = 10;
constexpr int kUserCategoryPosition = 9;
constexpr std::array<std::u16string_view, 9> kFixedCategories = { u"Blues", u"Classical",
    u"Country", u"Heavy Metal", u"Jazz", u"Pop", u"Rap", u"Rock", u"Soul" };
constexpr std::u16string_view kUserDefinedCategory = u"User Defined";
// Room in the box that names the tenth category.
constexpr int kUserCategoryWidth = 25;

constexpr std::u16string_view kSetDefaultCaption = u"&Set As Default Category";

// The tenth category as the list shows it and as its box shows it: a setting that is empty
// or reads "User Defined" gives "User Defined" in the list and an empty box.
struct UserCategory {
    std::u16string listText;
    std::u16string boxText;
};
UserCategory UserCategoryFrom(std::u16string_view setting);

// The position the "DefCat"/"Cat" number selects; a number outside 0..9, which only a
// hand-edited file holds, selects the first category.
int DefaultCategoryPosition(long setting);

// The position of the first category whose trimmed text equals the trimmed category; the
// first category when none does.
int CategoryPositionOf(std::span<const std::u16string> categories, std::u16string_view category);

// "&Default to " and the category, trimmed.
std::u16string DefaultToCaption(std::u16string_view category);

// Apply: the box that refuses a name that already is the tenth category; nothing when the
// replacement question is to be asked.
std::optional<Message> AlreadyUserCategory(
    std::u16string_view tenthCategory, std::u16string_view userText);
Message ReplaceUserCategoryQuestion(std::u16string_view userText);

} // namespace vantrak
