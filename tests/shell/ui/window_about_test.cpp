/*
 * Opens the About box twice on one window and checks that the second box inherits nothing from the
 * first. The scripted handlers act on each box while it is open, and a QPointer shows afterwards
 * whether the first one was destroyed.
 */
#include "platform/ui/drawingsurface.h"
#include "shell/ui/aboutbox.h"
#include "shellcommandsfixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace vantrak {
namespace {

class WindowAboutTest : public ShellCommandsTest { };

// Each About command makes the box afresh: a bounce left running by the last one is gone.
TEST_F(WindowAboutTest, DoAboutShowsAFreshBoxEachTime)
{
    openWithDisc();
    QPointer<AboutBox> first;
    s.dialogs.script("ABOUT", [&](QDialog& dialog) {
        first = dynamic_cast<AboutBox*>(&dialog);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->parentWidget(), music.get());
        EXPECT_EQ(first->windowTitle(), "About");
        EXPECT_EQ(first->Version->text(), "Vantrak v 2.0");
        // Puts the first box into a state that the second must not show: Thanks visible after a
        // click on the picture.
        first->Picture1_Click();
        EXPECT_TRUE(first->Thanks->isVisible());
        first->OK->click();
        EXPECT_FALSE(first->isVisible());
    });
    music->menus.DoAbout->trigger();
    // The QPointer clears itself when its object is deleted, so null here means the box was gone
    // before trigger() returned.
    EXPECT_TRUE(first.isNull()) << "the box outlived its command";

    s.dialogs.script("ABOUT", [&](QDialog& dialog) {
        auto& box = dynamic_cast<AboutBox&>(dialog);
        EXPECT_FALSE(box.Thanks->isVisible());
        EXPECT_TRUE(box.Picture1->isVisible());
        EXPECT_FALSE(box.animation().bouncing());
    });
    music->menus.DoAbout->trigger();
    EXPECT_EQ(s.dialogs.opened(), (std::vector<QString> { "ABOUT", "ABOUT" }));
}

} // namespace
} // namespace vantrak
