#include "catalogue/cataloguecommands.h"
#include "platform/cddevice.h"

#include <gtest/gtest.h>

namespace vantrak {
namespace {

TEST(PlanLoadProgramme, TellsAnUnknownDiscAndAnEmptyCatalogueApart)
{
    const struct {
        const char* name;
        const char16_t* DiscTitle;
        int entries;
        LoadProgrammeStep step;
    } cases[] = {
        { "not_catalogued", u"Not Catalogued Yet!", 4, LoadProgrammeStep::ShowNotCatalogued },
        { "not_catalogued_padded", u"Not Catalogued Yet!   ", 4,
            LoadProgrammeStep::ShowNotCatalogued },
        { "empty_catalogue", u"No CD's Are Catalogued", 0, LoadProgrammeStep::ShowNothingSaved },
        { "not_catalogued_wins_over_empty", u"Not Catalogued Yet!", 0,
            LoadProgrammeStep::ShowNotCatalogued },
        { "catalogued", u"Kind of Blue", 3, LoadProgrammeStep::Identify },
        { "entries_added_since", u"No CD's Are Catalogued", 1, LoadProgrammeStep::Identify },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanLoadProgramme(c.DiscTitle, c.entries), c.step);
    }
}

TEST(PlanFlush, AsksUnlessSuppressedAndRefusesWhenThereIsNothingToFlush)
{
    const struct {
        const char* name;
        int mode;
        bool paused;
        bool selectedEmpty;
        bool suppress;
        FlushStep step;
    } cases[] = {
        { "stopped_idle", kModeStopped, false, true, false, FlushStep::ShowNothingToFlush },
        { "stopped_idle_suppressed", kModeStopped, false, true, true,
            FlushStep::ShowNothingToFlush },
        { "stopped_with_programme", kModeStopped, false, false, false, FlushStep::Ask },
        { "paused", kModeStopped, true, true, false, FlushStep::Ask },
        { "playing", kModePlaying, false, true, false, FlushStep::Ask },
        { "playing_suppressed", kModePlaying, false, true, true, FlushStep::Flush },
        { "programme_suppressed", kModeStopped, false, false, true, FlushStep::Flush },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanFlush(c.mode, c.paused, c.selectedEmpty, c.suppress), c.step);
    }
}

} // namespace
} // namespace vantrak
