/*
 * Checks which help page a file and command pair leads to, and which requests the help commands
 * send. The first test calls the page lookup directly; the second lets a recording engine collect
 * the requests, so no help window opens.
 */
#include "shell/help.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(HelpPages, EachRequestShowsItsPage)
{
    struct Case {
        const char* name;
        QString file;
        int command;
        QString page;
    };
    // The command decides first in two rows: help on help needs no file name, and quit gives no
    // page even for the player's own file. An empty page means nothing is shown.
    const Case cases[] = {
        { "menu contents", "TRAKVANs.HLP", kHelpContents, "qrc:/help/TRAKVANs.html" },
        { "a dialog's F1", "TRAKVANS.hlp", kHelpContents, "qrc:/help/TRAKVANs.html" },
        { "file name in any case", "trakvans.hlp", kHelpContents, "qrc:/help/TRAKVANs.html" },
        { "help on help has no file", "", kHelpOnHelp, "qrc:/help/helponhelp.html" },
        { "quit shows nothing", "TRAKVANs.HLP", kHelpQuit, "" },
        { "another program's help", "WINFILE.HLP", kHelpContents, "" },
        { "unknown command", "TRAKVANs.HLP", 99, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(helpPageFor(c.file, c.command), c.page);
    }
}

TEST(HelpCommands, AskTheHelpEngineAsThePlayerAlwaysHas)
{
    RecordingHelpEngine help;
    DoContents_Click(help);
    DoHelponHelp_Click(help);
    QuitHelp(help);
    // Requests are compared in the order of the calls above, with the command numbers spelled out
    // so that a changed constant fails here.
    const std::vector<RecordingHelpEngine::Request> expected = {
        { "TRAKVANs.HLP", 3 },
        { "", 4 },
        { "TRAKVANs.HLP", 2 },
    };
    EXPECT_EQ(help.requests(), expected);
}

} // namespace
} // namespace vantrak
