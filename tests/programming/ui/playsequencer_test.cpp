/*
 * Plays programmes and ranges through the window itself: tests click its buttons or trigger its
 * menu commands, let time pass, and compare the commands that reached the device. An expected
 * "Play 5->6" runs from the start of track 5 to the start of track 6, and a missing second number
 * means play to the end of the disc. While a programme runs, the window's tick starts the next
 * entry shortly before the current one ends. Calling takeCommands before a step drops what came
 * earlier, so only that step's commands are compared.
 */
#include "platform/ui/messageboxes.h"
#include "player/ui/soundbar.h"
#include "programmingwindow.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>

namespace vantrak::test {
namespace {

class PlaySequencerTest : public ProgrammingWindow {
protected:
    void SetUp() override
    {
        startWithDisc();
        // Drops the commands from loading the disc, so each test sees only its own.
        commands.clear();
    }

    void playRange(const QString& from, const QString& to)
    {
        // The option is clicked first because that arms PlaySelected for the range, and both
        // fields must be filled before the last click reads them.
        music->TrackRange->click();
        music->FromTrack->setText(from);
        music->ToTrack->setText(to);
        music->PlaySelected->click();
    }
};

using Commands = std::vector<std::string>;

// The programme 5, 2, 9 on a twelve-track disc, from its first entry to the rewind.
TEST_F(PlaySequencerTest, PlaysAProgrammeEntryByEntryAndRewindsAfterTheLast)
{
    setSelected({ 5, 2, 9 });
    music->PlaySelected->click();
    EXPECT_EQ(takeCommands(), (Commands { "Play 5->6" }));
    EXPECT_EQ(
        music->Sound->transportButtons(), (TransportSet { false, true, false, true, true, true }));
    EXPECT_EQ(music->Selected->currentRow(), 0);
    // The first two characters of the entry, until the tick shows the drive's own number.
    EXPECT_EQ(music->CurrentTrack->text(), "5 ");
    run(1000);
    EXPECT_EQ(music->CurrentTrack->text(), "5");
    EXPECT_EQ(music->Status->text(), "PLAYING SPECIFIC");

    struct Entry {
        int track; // playing now
        int index;
        Commands handOver; // at its end
    };
    // A hand-over seeks the next track and then plays it. The second play has no end because 9 is
    // the last entry.
    const Entry entries[] = {
        { 5, 0, { "Seek 2", "Play 2->3" } },
        { 2, 1, { "Seek 9", "Play 9->" } },
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(e.track);
        takeCommands();
        const int lengthSeconds = testTrackSeconds(e.track);
        // Just before the last two seconds nothing happens yet.
        while (deviceSecondsIntoTrack() < lengthSeconds - 3)
            run(kTimer1Ms);
        EXPECT_EQ(deviceTrack(), e.track);
        EXPECT_TRUE(takeCommands().empty());
        // About three seconds of the track are left here and the hand-over comes at two, so the
        // limit of 3000 milliseconds covers it.
        ASSERT_GE(runUntilCommand("Play", 3000), 0);
        EXPECT_EQ(takeCommands(), e.handOver);
        // The next entry starts from the start of its track.
        EXPECT_EQ(deviceSecondsIntoTrack(), 0);
        EXPECT_EQ(music->programme().ProgrammeIndex, e.index + 1);
        EXPECT_EQ(music->Selected->currentRow(), e.index + 1);
        // The tick must go on after a hand-over, or the entry just started would never be followed
        // by the next.
        EXPECT_TRUE(music->Timer1->isActive());
    }
    EXPECT_EQ(deviceTrack(), 9);

    // Track 9 is the last entry, played without a set end: the programme ends about two
    // seconds before the track does, never reaching track 10.
    while (deviceSecondsIntoTrack() < testTrackSeconds(9) - 3)
        run(kTimer1Ms);
    ASSERT_GE(runUntilCommand("Stop", 3000), 0);
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_FALSE(music->programme().ProgrammeActive);
    // With the index back at -1, another press of PlaySelected would start from the first entry.
    EXPECT_EQ(music->programme().ProgrammeIndex, -1);
    EXPECT_TRUE(music->Timer1->isActive());
    run(1000);
    EXPECT_EQ(music->Status->text(), "PAUSED");
    EXPECT_EQ(music->CurrentTrack->text(), "1");
    EXPECT_EQ(device->Mode(), kModeStopped);
}

TEST_F(PlaySequencerTest, TheSameTrackTwiceInARowPlaysAgainFromItsStart)
{
    setSelected({ 3, 3 });
    music->PlaySelected->click();
    EXPECT_EQ(takeCommands(), (Commands { "Play 3->4" }));
    ASSERT_GE(runUntilCommand("Play"), 0);
    // Track 3 is sought even though the device is already on it. The first play ended at 4, while
    // this one is open because the repeat is the last entry.
    EXPECT_EQ(takeCommands(), (Commands { "Seek 3", "Play 3->" }));
    EXPECT_EQ(deviceTrack(), 3);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    EXPECT_EQ(music->programme().ProgrammeIndex, 1);
}

TEST_F(PlaySequencerTest, AnEntryNamingTheLastTrackPlaysToTheEndOfTheDisc)
{
    setSelected({ 12, 1 });
    music->PlaySelected->click();
    // Entry 1 still follows in the programme, but the disc has no track 13 whose start could mark
    // the end.
    EXPECT_EQ(takeCommands(), (Commands { "Play 12->" }));
}

TEST_F(PlaySequencerTest, NextOnTheLastEntryEndsTheProgrammeAndPrevOnTheFirstRestartsIt)
{
    setSelected({ 4, 7 });
    music->PlaySelected->click();
    // Ten seconds into the track, a restart can be told from play that simply goes on.
    run(10'000);
    takeCommands();

    // Prev on the first entry: the first entry again, from its start, with no stop first.
    press(SoundBar::Button::Prev);
    EXPECT_EQ(takeCommands(), (Commands { "Play 4->5" }));
    EXPECT_EQ(music->programme().ProgrammeIndex, 0);
    EXPECT_EQ(deviceSecondsIntoTrack(), 0);
    run(5000);

    press(SoundBar::Button::Next);
    // Next sends a stop before it plays, which Prev above did not. Track 7 is the last entry, so
    // the play has no end.
    EXPECT_EQ(takeCommands(), (Commands { "Stop", "Play 7->" }));
    EXPECT_EQ(music->programme().ProgrammeIndex, 1);
    run(5000);

    // Prev on the second entry goes back to the first.
    press(SoundBar::Button::Prev);
    EXPECT_EQ(takeCommands(), (Commands { "Play 4->5" }));
    EXPECT_EQ(music->programme().ProgrammeIndex, 0);
    run(5000);
    // Returns to the last entry, so that the next press has nothing left to move on to.
    press(SoundBar::Button::Next);
    takeCommands();
    run(5000);

    // The step from index 1 goes past the two entries, so the programme ends as if it had played
    // out: stopped, back at track 1 and with the index at -1.
    press(SoundBar::Button::Next);
    EXPECT_FALSE(music->programme().ProgrammeActive);
    EXPECT_EQ(music->programme().ProgrammeIndex, -1);
    EXPECT_EQ(deviceTrack(), 1);
    EXPECT_EQ(device->Mode(), kModeStopped);
    EXPECT_TRUE(music->Timer1->isActive());
}

// Pressing PlaySelected again moves on; the buttons show where in the programme it is.
TEST_F(PlaySequencerTest, PlaySelectedDuringAProgrammeStartsTheNextEntry)
{
    struct Step {
        Commands issued;
        TransportSet buttons;
    };
    // The first flag comes on once there is an earlier entry and the second goes off on the last
    // one. Track 2 is last here, so its play is open although the disc goes on.
    const Step steps[] = {
        { { "Play 4->5" }, { false, true, false, true, true, true } },
        { { "Play 7->8" }, { true, true, false, true, true, true } },
        { { "Play 2->" }, { true, false, false, true, true, true } },
    };
    setSelected({ 4, 7, 2 });
    int index = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(index);
        music->PlaySelected->click();
        EXPECT_EQ(takeCommands(), step.issued);
        EXPECT_EQ(music->programme().ProgrammeIndex, index++);
        EXPECT_EQ(music->Sound->transportButtons(), step.buttons);
        run(5000);
    }

    setSelected({ 6 });
    // The three-entry programme is still running at index 2, and PlaySelected would move on from
    // there. Stopping first makes the single entry start as index 0.
    music->transport().FullStop();
    takeCommands();
    music->PlaySelected->click();
    EXPECT_EQ(takeCommands(), (Commands { "Play 6->" }));
    // A single entry is first and last at once, so the first two flags are both off.
    EXPECT_EQ(
        music->Sound->transportButtons(), (TransportSet { false, false, false, true, true, true }));
    EXPECT_EQ(music->Selected->currentRow(), 0);
}

TEST_F(PlaySequencerTest, RangesPlayAsOneCommand)
{
    struct Case {
        const char* name;
        QString from, to;
        Commands issued;
    };
    // In the rounded row 2.5 goes to the even 2, and 3.6 stands for track 4, which ends where 5
    // starts. The range 11 to 14 reaches past the twelve tracks, so its end is left open.
    const Case cases[] = {
        { "three_to_five", "3", "5", { "Play 3->6" } },
        { "to_the_last_track", "3", "12", { "Play 3->" } },
        { "beyond_the_last_track", "11", "14", { "Play 11->" } },
        { "rounded", "2.5", "3.6", { "Play 2->5" } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music->transport().FullStop();
        takeCommands();
        playRange(c.from, c.to);
        EXPECT_EQ(takeCommands(), c.issued);
        // The lower value is shown as typed, even 2.5. It is checked before time runs, since the
        // tick then writes the device's own track number.
        EXPECT_EQ(music->CurrentTrack->text(), c.from);
        EXPECT_TRUE(music->programme().RangeActive);
        EXPECT_FALSE(music->programme().ProgrammeActive);
        run(1000);
        EXPECT_EQ(music->Status->text(), "PLAYING RANGE");
    }
}

// PlaySelected plays the list its mode option armed it for, which the programme keeps; its
// caption only shows that, so a caption written behind the programme's back plays nothing
// else.
TEST_F(PlaySequencerTest, PlaySelectedGoesByTheListItWasArmedForNotByItsCaption)
{
    struct Case {
        const char* name;
        // A pointer to member lets each row name its radio button; it is joined with the fixture's
        // window at the click.
        QRadioButton* Music::*option;
        SelectionOption armed;
        const char* strayCaption;
        Commands issued;
    };
    // Each stray caption belongs to another mode, and the three paths start at tracks 5, 7 and 9,
    // so the command shows whether the armed list or the caption was followed.
    const Case cases[] = {
        { "specific", &Music::Specific, SelectionOption::Specific, "&Play Track Range",
            { "Play 5->6" } },
        { "range", &Music::TrackRange, SelectionOption::TrackRange, "&Play Random Tracks",
            { "Play 7->9" } },
        { "random", &Music::Random, SelectionOption::Random, "&Play Specific Tracks",
            { "Play 9->" } },
    };
    setSelected({ 5, 2 });
    setRandomTracks({ 9 });
    music->FromTrack->setText("7");
    music->ToTrack->setText("8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music->transport().FullStop();
        (music.get()->*c.option)->click();
        EXPECT_EQ(music->programme().PlayButton, c.armed);
        // Written after the option was clicked, because that click sets the caption itself and
        // would overwrite the stray one.
        music->PlaySelected->setText(c.strayCaption);
        takeCommands();
        music->PlaySelected->click();
        EXPECT_EQ(takeCommands(), c.issued);
    }
}

// The drive halts by itself at the start of the track after the range. Whether the tick then
// rewinds is its own stop rule: only a halt nobody asked for is rewound, and the range itself
// leaves the paused flag as it found it.
TEST_F(PlaySequencerTest, ARangeEndsByItselfAndTheTickDecidesOnTheRewind)
{
    struct Case {
        const char* name;
        bool playingBefore; // the Play button clears the paused flag the load's stop set
        int haltedAt;
        QString status;
        bool rangeActive;
    };
    // After Play the paused flag is clear, so the halt counts as unasked: the tick rewinds to
    // track 1 and clears RangeActive. After a stop the flag is still set, so the device stays at
    // track 6, where the range ended, and RangeActive remains on.
    const Case cases[] = {
        { "after_play", true, 1, "PAUSED", false },
        { "after_a_stop", false, 6, "PAUSED", true },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        music->transport().FullStop();
        if (c.playingBefore)
            press(SoundBar::Button::Play);
        run(1000);
        playRange("3", "5");
        const long rangeSeconds = testTrackSeconds(3) + testTrackSeconds(4) + testTrackSeconds(5);
        // Stops two seconds before the end of the three tracks together. A programme entry would
        // be handed over at this point, but a range plays on to its own end.
        run((rangeSeconds - 2) * 1000);
        EXPECT_EQ(deviceTrack(), 5);
        EXPECT_EQ(music->Status->text(), "PLAYING RANGE");

        // Four seconds cover the last two of the range and leave time for the tick to react to the
        // halt.
        run(4000);
        EXPECT_EQ(device->Mode(), kModeStopped);
        EXPECT_EQ(deviceTrack(), c.haltedAt);
        EXPECT_EQ(music->programme().RangeActive, c.rangeActive);
        EXPECT_EQ(music->Status->text(), c.status);
    }
}

TEST_F(PlaySequencerTest, ARangeFromAboveItsEndIsRefused)
{
    // The answer is queued before the click because the message box opens while the click is being
    // handled.
    s.boxes.answer(kIdOk);
    takeCommands();
    playRange("7", "4");
    ASSERT_EQ(s.boxes.shown().size(), 1u);
    EXPECT_EQ(s.boxes.shown()[0].text,
        "The 'From Track' value cannot be higher than the 'To Track' value!");
    EXPECT_EQ(s.boxes.shown()[0].style, kMbIconExclamation);
    EXPECT_TRUE(takeCommands().empty());
    // The focus goes to the lower value, ready to be typed again.
    EXPECT_EQ(music->focusWidget(), music->FromTrack);
    EXPECT_FALSE(music->programme().RangeActive);
    // A refusal must not leave the tick stopped, or the display would no longer follow the device.
    EXPECT_TRUE(music->Timer1->isActive());
    // The values it did not send do not ride along with the next command.
    music->transport().FullStop();
    for (const auto& command : takeCommands())
        EXPECT_EQ(command.find("7->"), std::string::npos) << command;
}

TEST_F(PlaySequencerTest, AnEmptyProgrammeOnlyTellsSo)
{
    struct Case {
        QRadioButton* option;
        QString message;
    };
    const Case cases[] = {
        { music->Specific, "You have not selected any tracks from the Track List to play!" },
        { music->Random, "You have not selected any random tracks to play!" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // Emptied for each round, so that the count below covers one message only.
        s.boxes.clear();
        s.boxes.answer(kIdOk);
        c.option->click();
        // Drops whatever choosing the option sent, so the later check covers the press of
        // PlaySelected alone.
        takeCommands();
        music->PlaySelected->click();
        ASSERT_EQ(s.boxes.shown().size(), 1u);
        EXPECT_EQ(s.boxes.shown()[0].text, c.message);
        EXPECT_EQ(s.boxes.shown()[0].style, kMbIconExclamation);
        EXPECT_TRUE(takeCommands().empty());
        EXPECT_FALSE(music->programme().ProgrammeActive);
        EXPECT_TRUE(music->Timer1->isActive());
    }
}

TEST_F(PlaySequencerTest, WithNoDiscTheRequestIsDroppedSilently)
{
    setSelected({ 2, 3 });
    press(SoundBar::Button::Eject);
    run(1000);
    ASSERT_EQ(device->Mode(), kModeOpen);
    // The list is filled again with the disc out, so it is the missing disc and not an empty list
    // that keeps the device silent.
    setSelected({ 2, 3 });
    takeCommands();
    music->PlaySelected->click();
    EXPECT_TRUE(takeCommands().empty());
    EXPECT_FALSE(music->programme().ProgrammeActive);
    EXPECT_TRUE(music->Timer1->isActive());
}

// Choosing Specific while a random programme plays: the next hand-over looks ahead in
// Selected and plays its entry after the current index.
TEST_F(PlaySequencerTest, SwitchingToSpecificDuringARandomProgrammeContinuesInSelected)
{
    setSelected({ 1, 2, 3, 4 });
    // The second entries differ, 2 in Selected and 8 here, so the hand-over shows which list it
    // looked in.
    setRandomTracks({ 6, 8, 10 });
    music->Random->click();
    music->PlaySelected->click();
    EXPECT_EQ(takeCommands(), (Commands { "Play 6->7" }));
    run(1000);
    EXPECT_EQ(music->Status->text(), "PLAYING RANDOM");

    music->Specific->click();
    EXPECT_FALSE(music->programme().RandomProgramme);
    EXPECT_EQ(music->PlaySelected->text(), "&Play Specific Tracks");
    ASSERT_GE(runUntilCommand("Play"), 0);
    EXPECT_EQ(takeCommands(), (Commands { "Seek 2", "Play 2->3" }));
    // The index went on from 0 to 1 across the switch, so track 1, the first entry in Selected, is
    // not played.
    EXPECT_EQ(music->programme().ProgrammeIndex, 1);
    EXPECT_EQ(music->Selected->currentRow(), 1);
    run(1000);
    EXPECT_EQ(music->Status->text(), "PLAYING SPECIFIC");
}

TEST_F(PlaySequencerTest, AutoCloseHidesTheSelectionAreaOnEveryStartOfPlay)
{
    ASSERT_TRUE(music->menus.DoAutoClose->isEnabled());
    ASSERT_FALSE(music->menus.DoAutoClose->isChecked());
    music->menus.DoAutoClose->trigger();
    EXPECT_TRUE(music->menus.DoAutoClose->isChecked());
    EXPECT_TRUE(music->options().AutoCloseOnPlay);
    setSelected({ 2, 3 });
    const auto reopen = [&] {
        music->OpenSelectionWindow();
        // A failed ASSERT returns from this lambda only, so the test itself would carry on.
        ASSERT_TRUE(music->options().SelectionExpanded);
    };
    reopen();
    music->PlaySelected->click();
    EXPECT_FALSE(music->options().SelectionExpanded);
    reopen();
    // The tick starts this entry without a click, and the area is hidden all the same.
    ASSERT_GE(runUntilCommand("Play"), 0);
    EXPECT_FALSE(music->options().SelectionExpanded);
    reopen();
    // The last entry has played, and ending the programme hides the area too.
    ASSERT_GE(runUntilCommand("Stop"), 0);
    EXPECT_FALSE(music->options().SelectionExpanded);

    // Also when there is nothing to play and only the message follows.
    reopen();
    music->Selected->clear();
    s.boxes.answer(kIdOk);
    music->PlaySelected->click();
    EXPECT_FALSE(music->options().SelectionExpanded);

    // A second trigger switches the option off again, and the area then stays open when play
    // starts.
    music->menus.DoAutoClose->trigger();
    EXPECT_FALSE(music->options().AutoCloseOnPlay);
    reopen();
    setSelected({ 2 });
    music->PlaySelected->click();
    EXPECT_TRUE(music->options().SelectionExpanded);
}

TEST_F(PlaySequencerTest, TheMenuCommandsStartTheirProgrammeFromItsFirstEntry)
{
    setSelected({ 4, 7 });
    setRandomTracks({ 9, 5 });
    EXPECT_TRUE(music->menus.DoPlay->isEnabled());
    EXPECT_TRUE(music->menus.DoPlayRandom->isEnabled());
    // Two presses bring the index to 1, so that a start from the first entry differs from merely
    // moving on.
    music->PlaySelected->click();
    music->PlaySelected->click();
    ASSERT_EQ(music->programme().ProgrammeIndex, 1);
    takeCommands();

    music->menus.DoPlayRandom->trigger();
    EXPECT_TRUE(music->Random->isChecked());
    // The menu command stops the running programme first and then plays entry 0 of the random
    // list. Going on from index 1 would have run past its two entries.
    EXPECT_EQ(takeCommands(), (Commands { "Stop", "Play 9->10" }));
    EXPECT_EQ(music->programme().ProgrammeIndex, 0);
    EXPECT_TRUE(music->programme().RandomProgramme);
    // The stop set the paused flag, and starting a programme does not clear it, so it is still on
    // while the device plays.
    EXPECT_TRUE(music->player().Paused);

    music->menus.DoPlay->trigger();
    EXPECT_TRUE(music->Specific->isChecked());
    // The way back works alike: a stop, then track 4 as the first entry in Selected, with the
    // random flag cleared.
    EXPECT_EQ(takeCommands(), (Commands { "Stop", "Play 4->5" }));
    EXPECT_EQ(music->programme().ProgrammeIndex, 0);
    EXPECT_FALSE(music->programme().RandomProgramme);
}

} // namespace
} // namespace vantrak::test
