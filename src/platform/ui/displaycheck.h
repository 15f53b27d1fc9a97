#pragma once

#include <string>

namespace vantrak {

// Why the window system Qt is about to use cannot be reached, in one sentence for stderr; empty
// when it can (or when a platform is chosen whose display this cannot judge). Asked before the
// application object exists, because Qt ends the program when it finds no display.
std::string displayProblem();

} // namespace vantrak
