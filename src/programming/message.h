#pragma once

#include <string>

namespace vantrak {

// A message box the window is to show: what the logic decides, handed to the message-box
// service as it stands. The style and answer numbers are the service's own.
struct Message {
    std::u16string text;
    int style = 0;
    std::u16string title; // empty: the box shows the program's name

    bool operator==(const Message&) const = default;
};

constexpr int kStyleCriticalOk = 16;
constexpr int kStyleQuestionOk = 32;
constexpr int kStyleQuestionYesNoCancel = 35;
constexpr int kStyleQuestionYesNo = 36;
constexpr int kStyleExclamationOk = 48;
constexpr int kStyleInformationOk = 64;

constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 2;
constexpr int kAnswerYes = 6;
constexpr int kAnswerNo = 7;

} // namespace vantrak
