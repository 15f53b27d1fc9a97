/*
 * Holds the rules of the editor's category list: reading its settings, finding a category's
 * position and wording the captions and messages. Names are trimmed before they are compared, so
 * surrounding blanks do not matter but upper and lower case do.
 */
#include "catalogue/editorcategories.h"

#include "platform/trimmed.h"
#include "programming/tracklines.h"

namespace vantrak {

UserCategory UserCategoryFrom(std::u16string_view setting)
{
    std::u16string name = Trimmed(setting);
    // The match is exact, so "user defined" in lower case counts as a name of the user's own and
    // fills the box too.
    if (name.empty() || name == kUserDefinedCategory)
        return { std::u16string(kUserDefinedCategory), {} };
    return { name, name };
}

int DefaultCategoryPosition(long setting)
{
    // Checked as a long before the narrowing, so a huge number cannot wrap into 0 to 9.
    if (setting < 0 || setting >= static_cast<long>(kCategoryCount))
        return 0;
    return static_cast<int>(setting);
}

int CategoryPositionOf(std::span<const std::u16string> categories, std::u16string_view category)
{
    const std::u16string wanted = Trimmed(category);
    for (std::size_t position = 0; position < categories.size(); ++position) {
        if (Trimmed(categories[position]) == wanted)
            return static_cast<int>(position);
    }
    // An empty list also gives 0, so the result alone does not tell a miss from a match on the
    // first item.
    return 0;
}

std::u16string DefaultToCaption(std::u16string_view category)
{
    return u"&Default to " + Trimmed(category);
}

std::optional<Message> AlreadyUserCategory(
    std::u16string_view tenthCategory, std::u16string_view userText)
{
    const std::u16string name = Trimmed(userText);
    if (Trimmed(tenthCategory) != name)
        return std::nullopt;
    return Message { u"'" + name
            + u"' is already the user defined category!\n\n(It's the last item on the list!)",
        kMbOk | kMbIconExclamation, {} };
}

Message ReplaceUserCategoryQuestion(std::u16string_view userText)
{
    return Message { u"Replace the 10th item in the category list with: '" + Trimmed(userText)
            + u"'?",
        kMbYesNo | kMbIconQuestion, {} };
}

} // namespace vantrak
