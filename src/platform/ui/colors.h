#pragma once

#include <QColor>
#include <cstdint>

namespace vantrak {

// Colours are written &HBBGGRR: red in the low byte.
constexpr std::uint32_t kSystemWindowColor = 0x80000005u;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0x00FFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kLightGrey = 0xC0C0C0;
constexpr std::uint32_t kDarkGrey = 0x404040;
constexpr std::uint32_t kCyan = 0xFFFF00; // &HFFFF00: blue and green

// &HBBGGRR to a colour; &H80000005 is the system's window (base) colour.
QColor colorFromBgr(std::uint32_t bgr);
// And back, for tests and for keeping the value a user chose.
std::uint32_t bgrFromColor(const QColor& color);

} // namespace vantrak
