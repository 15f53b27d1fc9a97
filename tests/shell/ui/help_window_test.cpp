/*
 * Exercises the help window in two ways: through QtHelpEngine, which creates and drops the window
 * on request, and directly on a HelpWindow for its links and buttons. The dialog tests add the F1
 * handling that installDialogHelp attaches, first to a single modal dialog with the real engine,
 * then to the whole application with a RecordingHelpEngine that only has its requests compared.
 * Pages are identified by their qrc URLs throughout.
 */
#include "shell/help.h"
#include "shell/ui/helpengine.h"
#include "shell/ui/helpkeys.h"
#include "shell/ui/helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace vantrak {
namespace {

// The URL form of the resource path, because page() is compared as a QUrl.
const QUrl kContents("qrc:/help/TRAKVANs.html");
const QUrl kHelpOnHelpPage("qrc:/help/helponhelp.html");

TEST(HelpEngineWindow, OpensAtTheRequestedPageAndClosesOnQuit)
{
    QtHelpEngine engine;
    // Constructing the engine opens nothing; the window appears with the first request.
    EXPECT_EQ(engine.window(), nullptr);

    DoContents_Click(engine);
    ASSERT_NE(engine.window(), nullptr);
    EXPECT_TRUE(engine.window()->isVisible());
    EXPECT_EQ(engine.window()->windowTitle(), "Vantrak Help");
    EXPECT_EQ(engine.window()->page(), kContents);
    EXPECT_TRUE(engine.window()->browser()->toPlainText().contains("Vantrak Help"));

    DoHelponHelp_Click(engine);
    EXPECT_EQ(engine.window()->page(), kHelpOnHelpPage);
    EXPECT_TRUE(engine.window()->browser()->toPlainText().contains("Using the help window"));

    QuitHelp(engine);
    // window() is null again after quitting, so a pointer fetched before QuitHelp must not be
    // kept.
    EXPECT_EQ(engine.window(), nullptr);

    // Another program's help file is not ours to show.
    engine.WinHelp("WINFILE.HLP", kHelpContents);
    EXPECT_EQ(engine.window(), nullptr);
}

TEST(HelpEngineWindow, OpensInsideTheScreen)
{
    QtHelpEngine engine;
    DoContents_Click(engine);
    ASSERT_NE(engine.window(), nullptr);
    // availableGeometry leaves out task bars and the like, so the window has to fit the usable
    // part of the screen. The centres compared below are whole pixels, and halving an odd size can
    // shift each axis by one, hence the tolerance of 2 over both axes.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect help = engine.window()->geometry();
    EXPECT_TRUE(room.contains(help)) << "help at " << help.top() << "+" << help.height()
                                     << " on a screen " << room.height() << " high";
    // Placed by us in the middle of the screen, not wherever the window manager puts it.
    EXPECT_LE((help.center() - room.center()).manhattanLength(), 2);
}

// sendEvent delivers before it returns, so a test can check the effect on its next line without
// running the event loop.
void press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

TEST(HelpEngineWindow, LinksAndButtonsFindTheWay)
{
    HelpWindow window;
    window.show();
    window.showPage(kContents);
    // Showing the first page must not leave an empty entry behind it in the history.
    EXPECT_FALSE(window.Back->isEnabled());
    // Tab to the first link of the contents and follow it.
    window.browser()->setFocus();
    // QTextBrowser moves its link focus with Tab and follows the link on Return. The test thus
    // depends on starting.html being the first link of the contents page.
    press(window.browser(), Qt::Key_Tab);
    press(window.browser(), Qt::Key_Return);
    const QUrl first("qrc:/help/starting.html");
    EXPECT_EQ(window.page(), first);
    EXPECT_TRUE(window.browser()->toPlainText().contains("Starting Vantrak"));
    // A disabled action ignores trigger(), so the steps below would fail without a clear reason if
    // Back were not offered.
    ASSERT_TRUE(window.Back->isEnabled());

    window.Back->trigger();
    EXPECT_EQ(window.page(), kContents);
    // Forward has somewhere to go only because Back was taken just before.
    window.Forward->trigger();
    EXPECT_EQ(window.page(), first);
    window.HelpOnHelp->trigger();
    EXPECT_EQ(window.page(), kHelpOnHelpPage);
    window.Contents->trigger();
    EXPECT_EQ(window.page(), kContents);

    // The window is a local object that is still read on the next line, so Close has to hide it
    // and not delete it.
    window.Close->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST(HelpEngineWindow, HelpFromADialogStaysUsableWhileTheDialogIsOpen)
{
    QtHelpEngine engine;
    DoContents_Click(engine); // open before the dialog: the dialog then blocks it
    QDialog dialog;
    dialog.setObjectName("Rand");
    auto* count = new QLineEdit(&dialog);
    // Set before show(), since Qt doesn't apply a change of modality to a window that is already
    // visible.
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();
    // Proves the starting point: without a blocked window, the unblocked result further down would
    // show nothing.
    ASSERT_TRUE(engine.window()->blockedByModal());

    installDialogHelp(dialog, engine);
    count->setFocus();
    pressF1(dialog); // what its Help button does
    EXPECT_EQ(engine.window()->page(), kContents);
    EXPECT_TRUE(engine.window()->isVisible());
    EXPECT_FALSE(engine.window()->blockedByModal());

    // The same for help opened fresh from the dialog.
    QuitHelp(engine);
    // No help window exists at this point, so this takes the other path, where it is created while
    // the modal dialog is already up.
    pressF1(dialog);
    ASSERT_NE(engine.window(), nullptr);
    EXPECT_FALSE(engine.window()->blockedByModal());
    dialog.hide();
}

TEST(HelpEngineWindow, F1InEveryDialogOfTheProgramOpensTheContents)
{
    RecordingHelpEngine help;
    // Installed on the application, so one call serves all the dialogs below. Being declared after
    // help, the returned object is destroyed before the engine it was given.
    const std::unique_ptr<QObject> key(installDialogHelp(*qApp, help));
    const char* const dialogs[]
        = { "ChgTrack", "SeekSet", "Sens", "Scan", "Rand", "Tapes", "Saveit", "Titles", "STATS" };
    for (const char* name : dialogs) {
        SCOPED_TRACE(name);
        help.clear();
        QDialog dialog;
        dialog.setObjectName(name);
        auto* field = new QLineEdit(&dialog);
        dialog.show();
        field->setFocus();
        pressF1(dialog);
        // Comparing the whole list also demands exactly one request, so an F1 handled once for the
        // field and again for its dialog would fail.
        EXPECT_EQ(help.requests(),
            std::vector<RecordingHelpEngine::Request>({ { "TRAKVANS.hlp", kHelpContents } }));
    }
    // Outside a dialog F1 is the player's own key.
    help.clear();
    // A plain QWidget is not a QDialog, and the same installation is still active, so F1 must pass
    // by without a request.
    QWidget player;
    player.show();
    pressF1(player);
    EXPECT_TRUE(help.requests().empty());
}

} // namespace
} // namespace vantrak
