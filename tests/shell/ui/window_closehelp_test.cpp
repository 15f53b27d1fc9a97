/*
 * Checks what closing the main window does to the help. A close that goes through tells the help
 * engine to quit, while one cancelled at its first question, or refused during an auto scan,
 * leaves it alone. A table drives the close through drive states and scripted answers, using an
 * engine that notes how many questions had been shown when each request arrived. The remaining
 * tests cover the program's own help window and a close that arrives while a dialog is open.
 */
#include "shell/ui/helpwindow.h"
#include "shellcommandsfixture.h"

#include <QDialog>
#include <algorithm>

namespace vantrak {
namespace {

using Request = RecordingHelpEngine::Request;

enum class Disc { Open, Halted, Playing };

constexpr const char* kKeepPlaying = "Do you want the CD to keep playing after Vantrak closes?";
constexpr const char* kEjectNow = "Eject the CD now?";

struct CloseCase {
    const char* name;
    Disc disc;
    // One answer for each question expected, in the order asked. The test compares this size with
    // the number of boxes shown, so an extra or missing question fails.
    std::vector<int> answers;
    bool ends;
    // The help was told to quit, and how many questions had been asked by then.
    bool quits;
    // Read only when `quits` is true. In playing_eject the answers are No and Yes, and the quit
    // comes between the two questions, so the count is 1.
    std::size_t questionsBeforeQuit;
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
};

const CloseCase kCloses[] = {
    { "playing_keep_playing", Disc::Playing, { kIdYes }, true, true, 1 },
    { "playing_eject", Disc::Playing, { kIdNo, kIdYes }, true, true, 1 },
    { "playing_stop", Disc::Playing, { kIdNo, kIdNo }, true, true, 1 },
    // The help has gone before the eject question; cancelling that question keeps it gone.
    { "playing_cancel_the_eject_question", Disc::Playing, { kIdNo, kIdCancel }, false, true, 1 },
    { "playing_cancel", Disc::Playing, { kIdCancel }, false, false, 0 },
    { "halted_eject", Disc::Halted, { kIdYes }, true, true, 1 },
    { "halted_stop", Disc::Halted, { kIdNo }, true, true, 1 },
    { "halted_cancel", Disc::Halted, { kIdCancel }, false, false, 0 },
    { "no_disc", Disc::Open, {}, true, true, 0 },
};

// A help engine that notes how far the close had got when the quit came.
class WatchedHelp final : public HelpEngine {
public:
    explicit WatchedHelp(const ScriptedMessageBoxes& boxes)
        : m_boxes(boxes)
    {
    }
    void WinHelp(const QString& file, int command) override
    {
        requests.push_back({ file, command });
        // Counted at the moment of the call, because after the close the total also includes
        // questions asked later.
        questionsAsked.push_back(m_boxes.shown().size());
    }
    std::vector<Request> requests;
    std::vector<std::size_t> questionsAsked;

private:
    // Held by reference, so the boxes must outlive this engine.
    const ScriptedMessageBoxes& m_boxes;
};

class CloseHelpTest : public ShellCommandsTest, public testing::WithParamInterface<CloseCase> { };

TEST_P(CloseHelpTest, EveryWayOutQuitsTheHelp)
{
    const CloseCase& c = GetParam();
    switch (c.disc) {
    case Disc::Open:
        openEmpty();
        break;
    case Disc::Halted:
        openWithDisc();
        break;
    case Disc::Playing:
        openPlaying();
        break;
    }
    WatchedHelp watched(s.boxes);
    // Takes the place of the recording engine that the open call attached, and has to do so before
    // close() sends its request.
    music->shellCommands().usePlatform(watched, processes, windows);
    for (int answer : c.answers)
        s.boxes.answer(answer);

    EXPECT_EQ(music->close(), c.ends);

    EXPECT_EQ(music->programEnded(), c.ends);
    if (c.quits) {
        // An ASSERT, so that index 0 on the next line is reached only when there is exactly one
        // request.
        ASSERT_EQ(watched.requests, std::vector<Request> { quit() });
        EXPECT_EQ(watched.questionsAsked[0], c.questionsBeforeQuit);
    } else {
        EXPECT_TRUE(watched.requests.empty());
    }
    EXPECT_EQ(s.boxes.shown().size(), c.answers.size());
}

INSTANTIATE_TEST_SUITE_P(Paths, CloseHelpTest, testing::ValuesIn(kCloses),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellCommandsTest, ClosingRefusedForTheAutoScanLeavesTheHelpOpen)
{
    openPlaying();
    music->player().ScanLockOn = true;
    s.boxes.answer(kIdOk);

    EXPECT_FALSE(music->close());
    EXPECT_TRUE(help.requests().empty());
}

TEST_F(ShellCommandsTest, TheProgramsHelpWindowGoesWithTheProgram)
{
    startEmpty();
    // startEmpty() alone attaches no scripted pieces, so the window still has its own engine and
    // the cast succeeds.
    auto* engine = dynamic_cast<QtHelpEngine*>(&music->shellCommands().help());
    ASSERT_NE(engine, nullptr);
    music->menus.DoContents->trigger();
    ASSERT_NE(engine->window(), nullptr);
    // Can be tested after the close without touching a deleted window, since it turns null by
    // itself.
    QPointer<HelpWindow> window = engine->window();

    EXPECT_TRUE(music->close());
    EXPECT_TRUE(window.isNull());
}

// The About box and the controller setup close with the program's other windows when the
// desktop ends the session while one of them is open.
struct OpenDialogCase {
    const char* name;
    const char* objectName;
    // A pointer to member, because the table exists before any window does; the test applies it to
    // the menus of its own window.
    QAction* MusicMenus::*item;
    friend void PrintTo(const OpenDialogCase& c, std::ostream* out) { *out << c.name; }
};

class CloseWithDialogTest : public ShellCommandsTest,
                            public testing::WithParamInterface<OpenDialogCase> { };

TEST_P(CloseWithDialogTest, TheDialogClosesWithTheProgram)
{
    const OpenDialogCase& c = GetParam();
    openEmpty();
    bool closedWithTheProgram = false;
    s.dialogs.script(c.objectName, [&](QDialog& dialog) {
        ASSERT_TRUE(dialog.isVisible());
        // Runs inside the handler, while trigger() below has not yet returned. The outcome goes
        // into a flag that starts false, so a dialog that never opened fails the test as well. The
        // drive is empty, so the close asks nothing and needs no scripted answer.
        EXPECT_TRUE(music->close());
        closedWithTheProgram = !dialog.isVisible();
    });
    (music->menus.*c.item)->trigger();

    EXPECT_TRUE(closedWithTheProgram);
    EXPECT_TRUE(music->programEnded());
    EXPECT_EQ(help.requests(), std::vector<Request> { quit() });
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CloseWithDialogTest,
    testing::Values(OpenDialogCase { "about", "ABOUT", &MusicMenus::DoAbout },
        OpenDialogCase { "controller_setup", "CONTROL", &MusicMenus::DoControl }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vantrak
