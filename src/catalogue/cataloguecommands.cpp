#include "catalogue/cataloguecommands.h"

#include "catalogue/identifydisc.h"
#include "platform/cddevice.h"
#include "programming/tracklines.h"

namespace vantrak {

LoadProgrammeStep PlanLoadProgramme(std::u16string_view DiscTitle, int entryCount)
{
    if (RightTrimmed(DiscTitle) == kNotCataloguedTitle)
        return LoadProgrammeStep::ShowNotCatalogued;
    if (entryCount == 0)
        return LoadProgrammeStep::ShowNothingSaved;
    return LoadProgrammeStep::Identify;
}

FlushStep PlanFlush(int mode, bool Paused, bool selectedEmpty, bool SuppressMessages)
{
    if (mode == kModeStopped && !Paused && selectedEmpty)
        return FlushStep::ShowNothingToFlush;
    return SuppressMessages ? FlushStep::Flush : FlushStep::Ask;
}

} // namespace vantrak
