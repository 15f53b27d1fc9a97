#pragma once

#include <span>

namespace vantrak {

// One line of the About box's credits.
struct CreditLine {
    const char* text;
    bool highlighted; // bold and blue; a group that starts with one is italic
    bool endsGroup; // the last line of its group
};

// Vantrak's 34 credit lines.
std::span<const CreditLine> CreditLines();

// The lines shown together: at most four. A group ends after the first line that ends a group,
// or at the end of the table; when a fourth line would not end the group it is left for the
// next one.
struct CreditGroup {
    int first = 0; // index into the table
    int count = 0;
    int next = 0; // where the next group starts: 0 after the end of the table
};
constexpr int kMaxCreditGroupLines = 4;

CreditGroup nextCreditGroup(std::span<const CreditLine> lines, int first);

} // namespace vantrak
