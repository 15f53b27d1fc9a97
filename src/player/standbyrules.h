#pragma once

#include <QLatin1String>

namespace vantrak {

constexpr QLatin1String kStandbyQuestionTitle("GO TO STANDBY MODE?");
constexpr QLatin1String kStatusStandby("STANDBY MODE");
constexpr int kStandbyBlinkMs = 1000;

// The question before standby, worded for a playing or a halted disc.
QLatin1String StandbyQuestion(bool devicePlaying);

} // namespace vantrak
