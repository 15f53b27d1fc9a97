/*
 * Checks that the standby question mentions pausing exactly when StandbyQuestion is passed true,
 * and compares both texts whole.
 */
#include "player/standbyrules.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(StandbyRules, QuestionFollowsTheDevice)
{
    EXPECT_EQ(StandbyQuestion(true), QLatin1String("Pause Player And Put It Into Standby Mode?"));
    EXPECT_EQ(StandbyQuestion(false), QLatin1String("Put Player In Standby Mode?"));
}

} // namespace
} // namespace vantrak
