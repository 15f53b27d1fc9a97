/*
 * Checks that dialogs are centred over their owner: first the arithmetic on plain rectangles, then
 * real player dialogs built over a window of known size, comparing frame centres.
 */
#include "platform/ui/dialogplacement.h"
#include "player/ui/scandialog.h"
#include "player/ui/seeksetdialog.h"
#include "player/ui/sensdialog.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vantrak {
namespace {

TEST(DialogPlacement, CentredOverTheOwner)
{
    // 100 + (800 - 300) / 2 = 350 and 50 + (600 - 200) / 2 = 250.
    EXPECT_EQ(CentredOver(QRect(100, 50, 800, 600), QSize(300, 200)), QPoint(350, 250));
    // A larger dialog gets a negative corner, (100 - 300) / 2 = -100; nothing clamps it to the
    // owner.
    EXPECT_EQ(CentredOver(QRect(0, 0, 100, 100), QSize(300, 200)), QPoint(-100, -50));
}

TEST(DialogPlacement, PlayerDialogsOpenCentredOverTheMainWindow)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QWidget>(QWidget*)> make;
    };
    const Case kCases[] = {
        { "Scan", [](QWidget* p) { return std::make_unique<Scan>(9400, p); } },
        { "SeekSet", [](QWidget* p) { return std::make_unique<SeekSet>(false, p); } },
        { "Sens",
            [](QWidget* p) {
                return std::make_unique<Sens>(SensitivityPair { 750, 1950 }, p);
            } },
    };
    QWidget main;
    main.setGeometry(200, 100, 1000, 700);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto dialog = c.make(&main);
        const QPoint centre = dialog->frameGeometry().center();
        // Integer rounding of the centres may cost a pixel on each axis.
        EXPECT_LE((centre - main.frameGeometry().center()).manhattanLength(), 2);
    }
}

} // namespace
} // namespace vantrak
