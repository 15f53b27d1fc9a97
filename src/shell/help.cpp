/*
 * Turns help requests into page addresses, and sends the menu's and the exit's requests to a help
 * engine. The senders only name a file and a command; helpPageFor() holds the mapping from such a
 * pair to a page.
 */
#include "shell/help.h"

namespace vantrak {

namespace {

constexpr char kContentsPage[] = "qrc:/help/TRAKVANs.html";
constexpr char kHelpOnHelpPage[] = "qrc:/help/helponhelp.html";

bool isOurHelpFile(const QString& file)
{
    // File names on the desktop this came from ignore case; both spellings name our help.
    return file.compare(QLatin1String(kHelpFile), Qt::CaseInsensitive) == 0
        || file.compare(QLatin1String(kDialogHelpFile), Qt::CaseInsensitive) == 0;
}

} // namespace

QString helpPageFor(const QString& file, int command)
{
    switch (command) {
    case kHelpContents:
        return isOurHelpFile(file) ? QString::fromLatin1(kContentsPage) : QString();
    // The file name plays no part here: DoHelponHelp_Click() sends an empty one.
    case kHelpOnHelp:
        return QString::fromLatin1(kHelpOnHelpPage);
    default:
        return {};
    }
}

void DoContents_Click(HelpEngine& help)
{
    help.WinHelp(QString::fromLatin1(kHelpFile), kHelpContents);
}

void DoHelponHelp_Click(HelpEngine& help)
{
    help.WinHelp(QString(), kHelpOnHelp);
}

void QuitHelp(HelpEngine& help)
{
    help.WinHelp(QString::fromLatin1(kHelpFile), kHelpQuit);
}

} // namespace vantrak
