// The catalogue editor's OK and Delete with one file call failing in turn, in the test process
// itself: what the editor shows must match what the file holds.

#include "catalogue/catalogueindex.h"
#include "catalogue/ui/editorfixture.h"
#include "faults/faultlayer.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>

namespace vantrak {
namespace {

using test::CatalogueDirectoryTest;
using test::Entry;
using test::RecordingHost;

class SaveitFaultTest : public CatalogueDirectoryTest {
public:
    void TearDown() override
    {
        faults::Arm(false);
        editor.reset();
        CatalogueDirectoryTest::TearDown();
    }

    Saveit& open()
    {
        editor.reset();
        host = RecordingHost();
        profile = std::make_unique<ProfileFile>(SettingsFilePath());
        index = LoadCatalogueIndex(directory());
        const SaveitSources sources { *profile, directory(), index, u"Two", {}, {} };
        editor = std::make_unique<Saveit>(s.services(), host, titleEdit, sources);
        editor->show();
        return *editor;
    }

    RecordingHost host;
    TitleEditState titleEdit;
    CatalogueIndex index;
    std::unique_ptr<ProfileFile> profile;
    std::unique_ptr<Saveit> editor;
};

TEST_F(SaveitFaultTest, TheEditorClosesOnlyWhenTheFileChangedAndSaysWhatIsTrue)
{
    const std::vector<CatalogueEntry> three = { Entry(u"One", u"A", { 1, 1, 1 }),
        Entry(u"Two", u"B", { 2, 2, 2 }), Entry(u"Three", u"C", { 3, 3, 3 }) };
    const struct {
        const char* name;
        std::function<void(Saveit&)> act;
    } cases[] = {
        { "append",
            [this](Saveit& e) {
                s.boxes.answer(kIdOk); // for the failure box, if there is one
                e.Title->setEditText("Added");
                e.OK->click();
            } },
        { "update",
            [this](Saveit& e) {
                s.boxes.answer(kIdOk);
                e.Artist->setText("B");
                e.OK->click();
            } },
        { "delete",
            [this](Saveit& e) {
                s.boxes.answer(kIdYes);
                s.boxes.answer(kIdOk);
                e.Delete->click();
            } },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::Bytes after;
        long points = 0;
        for (long at = 0; at == 0 || at <= points; ++at) {
            SCOPED_TRACE(at);
            std::filesystem::remove(catalogue());
            writeCatalogue(three);
            const test::Bytes before = catalogueBytes();
            Saveit& e = open();
            faults::SetPlan(
                { at, 0, EIO, false, "open,fstat,stat,read,write,fsync,close,rename", -1 });
            faults::Arm(true);
            c.act(e);
            faults::Arm(false);
            const auto shown = s.boxes.shown();
            // The failure box's answer stays queued when there was none.
            s.boxes.clear();
            if (at == 0) {
                // The run without a fault: what the file holds after, and the points to break.
                points = faults::Count();
                after = catalogueBytes();
                ASSERT_NE(after, before);
                ASSERT_FALSE(e.isVisible());
                continue;
            }
            const bool failed = !shown.empty() && shown.back().style == 16;
            if (!failed) {
                EXPECT_FALSE(e.isVisible());
                EXPECT_EQ(catalogueBytes(), after);
                EXPECT_EQ(host.indexLoads, 1);
                continue;
            }
            // A failure keeps the editor open; its message says whether the file changed, and
            // the main window's index is read again whenever it may have.
            EXPECT_TRUE(e.isVisible());
            const QString& text = shown.back().text;
            if (text.endsWith("Nothing was changed.")) {
                EXPECT_EQ(catalogueBytes(), before) << text.toStdString();
                EXPECT_EQ(host.indexLoads, 0);
            } else {
                EXPECT_TRUE(text.endsWith("It is not known whether the catalogue was changed."))
                    << text.toStdString();
                EXPECT_EQ(host.indexLoads, 1);
            }
            EXPECT_TRUE(host.saved.empty());
            EXPECT_EQ(host.listReplacements, 0);
        }
        EXPECT_GT(points, 3);
    }
}

} // namespace
} // namespace vantrak
