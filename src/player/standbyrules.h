#pragma once

#include <QLatin1String>
#include <QString>

namespace vantrak {

constexpr QLatin1String kStandbyQuestionTitle("GO TO STANDBY MODE?");
constexpr QLatin1String kStatusStandby("STANDBY MODE");
constexpr int kStandbyBlinkMs = 1000;

// The question before standby, worded for a playing or a halted disc.
QLatin1String StandbyQuestion(bool devicePlaying);

// The minimised window's caption during standby alternates between these two; any other
// caption (the track-and-time readout left from before) gives way to the first.
constexpr QLatin1String kStandbyCaption("Vantrak 2.0 Standing By");
constexpr QLatin1String kStandbyBlankCaption("Vantrak 2.0 ");
QLatin1String NextStandbyCaption(const QString& current);

} // namespace vantrak
