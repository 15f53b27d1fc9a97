/*
 * Exercises the player model as a store of readout texts and state that tells listeners about
 * changes. Setters store a value and report whether it differed; listeners hear nothing until
 * publish, which compares the facts they can see with those last sent.
 */
#include "player/playermodel.h"
#include "player/readoutrules.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(PlayerModel, DerivedFactsComeFromTheValuesShown)
{
    PlayerModel model;
    // The placeholder holds no number, so both counts come out as 0.
    model.setReadOut(kNoTracks);
    model.setCurrentTrack(kNoTracks);
    EXPECT_EQ(model.tracks(), 0);
    EXPECT_EQ(model.currentTrackNumber(), 0);
    model.setReadOut(QStringLiteral("12"));
    model.setCurrentTrack(QStringLiteral("3"));
    model.setStatus(kStatusStopped);
    EXPECT_EQ(model.tracks(), 12);
    EXPECT_EQ(model.currentTrackNumber(), 3);
    EXPECT_TRUE(model.haltedByItself());
    model.setStatus(kStatusPaused);
    EXPECT_FALSE(model.haltedByItself());
    EXPECT_FALSE(model.programmePlays());
    // The status is still paused here: the random flag alone makes a programme play.
    model.programme.RandomProgramme = true;
    EXPECT_TRUE(model.programmePlays());
}

TEST(PlayerModel, SettersSayWhetherTheValueChanged)
{
    PlayerModel model;
    EXPECT_TRUE(model.setStatus(kStatusPlaying));
    EXPECT_FALSE(model.setStatus(kStatusPlaying));
    EXPECT_TRUE(model.setTitleName(QStringLiteral("Blue Train")));
    EXPECT_FALSE(model.setTitleName(QStringLiteral("Blue Train")));
    EXPECT_TRUE(model.setCounter(QStringLiteral("01:02")));
    EXPECT_FALSE(model.setCounter(QStringLiteral("01:02")));
}

TEST(PlayerModel, PublishNotifiesOnlyWhenSomethingChanged)
{
    PlayerModel model;
    int notified = 0;
    PlayerModel::Facts seen;
    model.addListener([&](const PlayerModel::Facts& facts) {
        ++notified;
        seen = facts;
    });
    model.publish();
    EXPECT_EQ(notified, 0); // nothing differs from a new model

    model.setStatus(kStatusPlaying);
    model.player.Playing = true;
    // Two changes go out as one notice, and the second call finds nothing new to send.
    model.publish();
    model.publish();
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(seen.status, QString(kStatusPlaying));
    EXPECT_TRUE(seen.playing);

    // A state the listeners cannot see is no news.
    model.player.IconTickCount = 5;
    model.publish();
    EXPECT_EQ(notified, 1);
    // Nor is the counter moving on: a listener follows the position on its own.
    model.setCounter(QStringLiteral("00:31"));
    model.publish();
    EXPECT_EQ(notified, 1);

    model.programme.ProgrammeIndex = 2;
    model.publish();
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(seen.programmeIndex, 2);
    // Of six publish calls, only the two that carried news are counted.
    EXPECT_EQ(model.publishedCount(), 2);
}

} // namespace
} // namespace vantrak
