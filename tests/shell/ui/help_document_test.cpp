/*
 * Checks the HTML help pages found under the resource path :/help/. One test walks the links
 * breadth first from TRAKVANs.html and then compares the set of pages it reached with the
 * directory listing, so a dead link and an orphaned page both fail. The other renders the pages to
 * plain text, joins them and looks up a fixed list of interface words in the result. Both get
 * their HTML from readPage, and the tests share no state beyond the path prefix.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <set>

namespace vantrak {
namespace {

const QString kHelp = ":/help/";

// A page that can't be opened comes back as a null string, so a caller's isEmpty() check covers a
// missing page and a blank one alike.
QString readPage(const QString& name)
{
    QFile file(kHelp + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Returns the href targets in document order, duplicates included and fragments cut off:
// "starting.html#keys" gives "starting.html", and "#keys" gives an empty string.
QStringList linksOf(const QString& html)
{
    QStringList links;
    // The capture ends at the first hash or quote, and the second class swallows the rest up to
    // the closing quote. Only double-quoted attributes match, so pages have to be written that way
    // for their links to count.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"#]*)[^\"]*\""));
    for (auto it = href.globalMatch(html); it.hasNext();)
        links.push_back(it.next().captured(1));
    return links;
}

TEST(HelpDocument, EveryPageIsReachedFromTheContentsAndEveryLinkLeadsToAPage)
{
    // entryList gives bare file names without the directory, the same form the href targets have,
    // so the two can be compared directly.
    const QStringList pages = QDir(kHelp).entryList({ "*.html" });
    // These stops also guard the last loop of the test, which would pass without checking a thing
    // if the listing were empty.
    ASSERT_TRUE(pages.contains("TRAKVANs.html"));
    ASSERT_TRUE(pages.contains("helponhelp.html"));

    // Holds the pages ever queued, not just those already read. Marking a page when it is queued
    // keeps two pages that link to each other from being visited without end.
    std::set<QString> reached { "TRAKVANs.html" };
    QStringList toVisit { "TRAKVANs.html" };
    while (!toVisit.isEmpty()) {
        const QString page = toVisit.takeFirst();
        const QString html = readPage(page);
        // A link to a missing page is still queued after its check below has failed, so the walk
        // ends here when that page's turn comes.
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        EXPECT_TRUE(html.contains("<title>")) << page.toStdString();
        // The contents page is the one page that needn't link to itself. Since linksOf cuts
        // fragments, a link to a section of the contents counts as a way back too.
        if (page != "TRAKVANs.html") {
            EXPECT_TRUE(linksOf(html).contains("TRAKVANs.html")) << page.toStdString();
        }
        for (const QString& link : linksOf(html)) {
            // An empty target is a jump within the same page, so there is no other file to look
            // for.
            if (link.isEmpty())
                continue;
            // The target is taken as a file below the help directory, so a web address in an href
            // would fail here as well.
            EXPECT_TRUE(QFile::exists(kHelp + link))
                << page.toStdString() << " links to " << link.toStdString();
            // insert() reports true in second only for a new name, so a page linked from ten
            // others is queued once.
            if (reached.insert(link).second)
                toVisit.push_back(link);
        }
    }
    // The walk showed that links have files; this shows the reverse, that the listed files have a
    // link leading to them.
    for (const QString& page : pages)
        EXPECT_TRUE(reached.count(page)) << page.toStdString() << " is not linked";
}

// Everything a user meets in Vantrak is explained somewhere in the help, under the words the
// program shows.
TEST(HelpDocument, ExplainsEveryMenuCommandDialogAndControl)
{
    QString text;
    for (const QString& page : QDir(kHelp).entryList({ "*.html" })) {
        // Rendering drops the tags and decodes the entities, so a phrase is found even if part of
        // it is set in bold in the page.
        QTextDocument document;
        document.setHtml(readPage(page));
        // simplified() folds line breaks and runs of blanks into one blank, so a phrase wrapped
        // over two source lines still matches. The newline between pages keeps a phrase from
        // matching across the end of one page and the start of the next.
        text += document.toPlainText().simplified() + "\n";
    }
    // Entries are matched as case-sensitive substrings: "PLAYING" is also met by "PLAYING RANDOM",
    // but "Pause" is not met by "PAUSED". An entry must therefore be spelled as the rendered help
    // spells it, dots and colons included.
    const char* const words[] = {
        // The menus.
        "Load This CD's Programmed Tracks",
        "Catalogue This CD",
        "CD Controller Setup...",
        "Execute CD Controller",
        "Print Catalog...",
        "Printer Setup",
        "Exit",
        "Open Selection Window",
        "Hide Selection Window",
        "Drop Position Locator",
        "Close the Position Locator",
        "Auto-Close Selection Window on Play",
        "Suppress Messages on Cat/Flush/Standby",
        "Play Specific Tracks",
        "Play Random Tracks",
        "Go to a Track...",
        "Show CD and Player Stats",
        "Look Up Disc Online",
        "Save Tracks as Files...",
        "MusicBrainz Disc ID:",
        "freedb/CDDB ID:",
        "Put Player in Standby Mode",
        "Main Cluster...",
        "Scan Back",
        "Scan Forward",
        "Pause",
        "Stop",
        "Eject",
        "Track/Time Display Under Icon",
        "Italic Readout Displays",
        "Black Display Boxes",
        "Show Frames Around Readouts",
        "Frame Colors",
        "White",
        "Lt. Blue",
        "Dk. Blue",
        "Red",
        "Yellow",
        "Lt. Green",
        "Dk. Green",
        "Magenta",
        "Lt. Gray",
        "Dk. Gray",
        "Numeric Font",
        "Arial",
        "Digital",
        "Auto-Restart after Standby Mode",
        "Scan Lock Interval",
        "Seek Burst...",
        "Player Sensitivity",
        "Contents",
        "Help on Help",
        "About Vantrak...",
        "Turn Standby Mode Off",
        // The keys.
        "F1",
        "F2",
        "F3",
        "F5",
        "F6",
        "F8",
        "F9",
        "Ctrl+A",
        "Ctrl+B",
        "Ctrl+I",
        "Ctrl+T",
        "Ctrl+V",
        // The player window.
        "Tracks:",
        "Current:",
        "STATUS:",
        "Elapsed Time Overall:",
        "Elapsed Track Time:",
        "Remaining Time Overall:",
        "Remaining Track Time:",
        "Prev",
        "Next",
        "Play",
        "Scan Lock",
        "GoTo...",
        "standby lamp",
        "volume picture",
        "disc picture",
        "position locator",
        "Not Catalogued Yet!",
        "Artist Unknown",
        "No CD's Are Catalogued",
        "PLAYING",
        "PLAYING SPECIFIC",
        "PLAYING RANDOM",
        "PLAYING RANGE",
        "PAUSED",
        "STOPPED",
        "INSERT CD",
        "EJECTING",
        "STANDBY MODE",
        "SCAN AHEAD",
        "SCAN BACK",
        "FAST SCAN AHEAD",
        "FAST SCAN BACK",
        "SEEK POSITION",
        // The selection area.
        "Track Selection:",
        "Available Tracks:",
        "Specific Selected Tracks:",
        "Random Track Order:",
        "Select All",
        "Specific Selections",
        "Range",
        "Random",
        "From Track:",
        "To Track:",
        "Play Track Range",
        "Completely Random",
        "Reverse Track Order",
        "Jumble Selected",
        "Reverse All Selected",
        "Flush",
        "Catalog",
        "Length",
        // The dialogs.
        "Change Track",
        "Go to the Beginning of Track:",
        "Seek Burst Setting",
        "Set Burst On",
        "Set Burst Off",
        "Player Timer Sensitivity Module",
        "Timing:",
        "Updating:",
        "Default High Sensitivity",
        "Default Medium Sensitivity",
        "Default Low Sensitivity",
        "Approx. 5 Seconds",
        "Approx. 10 Seconds",
        "Approx. 15 Seconds",
        "Other Interval",
        "Approx. Secs:",
        "Random Track Criteria",
        "Allow Duplicate Tracks",
        "Unique Tracks with NO Duplicates",
        "Number of Random Tracks Desired (Only 1st 30 Saved!):",
        "Tape Lengths",
        "30 Minutes",
        "45 Minutes",
        "60 Minutes",
        "Save CD Title and Track Selection Information",
        "TITLE:",
        "ARTIST:",
        "ALL TRACKS ON CD:",
        "SELECTED TRACKS:",
        "Auto-Scroll",
        "Categories:",
        "1 User Defined Category:",
        "Apply User Category",
        "Set As Default Category",
        "Record Company Label:",
        "Delete",
        "Title for Track",
        "Track Name:",
        "Stats on...",
        "Close",
        "Vantrak - CD Controller Selection",
        "Path and Name of CD Controller:",
        "Load App",
        "Load and Save",
        "Cancel",
        "Vantrak v 2.0",
        // Where things are kept.
        "trakvans.ini",
        "CDSAVE.CDP",
    };
    // EXPECT rather than ASSERT, so one run names all the words that are absent.
    for (const char* word : words)
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
}

} // namespace
} // namespace vantrak
