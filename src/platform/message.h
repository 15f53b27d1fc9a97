#pragma once

#include <string>

namespace vantrak {

// Message-box style numbers: buttons + icon + default button, added together (36 = Yes/No +
// question).
constexpr int kMbOk = 0;
constexpr int kMbOkCancel = 1;
constexpr int kMbYesNoCancel = 3;
constexpr int kMbYesNo = 4;
constexpr int kMbIconCritical = 16;
constexpr int kMbIconQuestion = 32;
constexpr int kMbIconExclamation = 48;
constexpr int kMbIconInformation = 64;
constexpr int kMbDefaultButton2 = 256;

// The button a box was answered with.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// A message box the window is to show: what the logic decides, handed to the message-box
// service as it stands.
struct Message {
    std::u16string text;
    int style = kMbOk;
    std::u16string title; // empty: the box shows the program's name

    bool operator==(const Message&) const = default;
};

} // namespace vantrak
