/*
 * Words the question asked before standby, adding the pause when the disc is playing.
 */
#include "player/standbyrules.h"

namespace vantrak {

QLatin1String StandbyQuestion(bool devicePlaying)
{
    return devicePlaying ? QLatin1String("Pause Player And Put It Into Standby Mode?")
                         : QLatin1String("Put Player In Standby Mode?");
}

} // namespace vantrak
