#include "support/scripted.h"

#include <QDialog>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <vector>

namespace vantrak {
namespace {

TEST(ScriptedServices, UnexpectedBoxFailsTheTestWithItsText)
{
    ScriptedServices scripted;
    // The macro catches the expected failure, so this test passes only if the inner one fails with
    // this text.
    EXPECT_NONFATAL_FAILURE(scripted.services().boxes.show("Insert a CD!", 48, {}),
        "Unexpected message box: \"Insert a CD!\"");
}

TEST(ScriptedServices, UnexpectedDialogFailsTheTestWithItsName)
{
    ScriptedServices scripted;
    QDialog dialog;
    dialog.setObjectName("Tapes");
    EXPECT_NONFATAL_FAILURE(scripted.services().dialogs.run(dialog), "Unexpected dialog: Tapes");
}

TEST(ScriptedServices, ExpectedBoxesAndDialogsPass)
{
    ScriptedServices scripted;
    scripted.boxes.answer(kIdYes);
    scripted.dialogs.script("Rand", [](QDialog& d) { d.accept(); });
    QDialog dialog;
    // The object name is what ties a dialog to its script.
    dialog.setObjectName("Rand");
    const Services services = scripted.services();
    EXPECT_EQ(services.boxes.show("Keep playing?", 36, {}), kIdYes);
    EXPECT_EQ(services.dialogs.run(dialog), QDialog::Accepted);
}

TEST(ScriptedServices, RandomDrawsAreTheSameInEveryTest)
{
    ScriptedServices first;
    ScriptedServices second;
    std::vector<double> a;
    std::vector<double> b;
    // Two separate instances must yield the same sequence, so neither depends on what was drawn
    // before.
    for (int i = 0; i < 10; ++i) {
        a.push_back(first.services().random.next());
        b.push_back(second.services().random.next());
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(first.services().clock.nowMs(), 0);
}

} // namespace
} // namespace vantrak
