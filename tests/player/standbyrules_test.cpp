#include "player/standbyrules.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(StandbyRules, QuestionFollowsTheDevice)
{
    EXPECT_EQ(StandbyQuestion(true), QLatin1String("Pause Player And Put It Into Standby Mode?"));
    EXPECT_EQ(StandbyQuestion(false), QLatin1String("Put Player In Standby Mode?"));
}

TEST(StandbyRules, MinimisedCaptionAlternates)
{
    struct Case {
        const char* name;
        QString current;
        QLatin1String next;
    };
    const Case kCases[] = {
        { "standing_by", QStringLiteral("Vantrak 2.0 Standing By"), kStandbyBlankCaption },
        { "blank", QStringLiteral("Vantrak 2.0 "), kStandbyCaption },
        { "plain_without_blank", QStringLiteral("Vantrak 2.0"), kStandbyCaption },
        { "track_readout", QStringLiteral("Vantrak\rT:7--02:05 (ETPT)"), kStandbyCaption },
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NextStandbyCaption(c.current), c.next);
    }
}

} // namespace
} // namespace vantrak
