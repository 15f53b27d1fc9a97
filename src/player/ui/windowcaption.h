#pragma once

#include <QLatin1String>

namespace vantrak {

// The caption of the main window.
constexpr QLatin1String kWindowCaption("Vantrak 2.0");

} // namespace vantrak
