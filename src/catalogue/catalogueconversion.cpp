#include "catalogue/cataloguefailure.h"
#include "catalogue/cataloguefileio.h"
#include "catalogue/cataloguefiles.h"
#include "platform/replacementfile.h"

#include <fcntl.h>

namespace vantrak {

using namespace fileio;

ConversionResult ConvertVersion1Catalogue(const std::filesystem::path& directory)
{
    try {
        const std::filesystem::path path = FindFile(directory, kCatalogueFileName);
        const FileDescriptor source = OpenOrCreateForReading(path);
        const std::uint64_t size = source ? SizeOf(source.get()) : 0;
        // Every replacement of the catalogue is one rename, so a catalogue that can be looked
        // at is whole: work files a crash left behind are stale now, and would stand in the
        // way of a conversion.
        RemoveStaleWorkFile(directory, kConversionWorkFileName);
        RemoveStaleWorkFile(directory, kDeletionWorkFileName);
        if (size % kRecordSize == 0)
            return {};
        const mode_t mode = ModeOf(source.get());

        // The backup goes through the work file as well, so an older backup survives a
        // failed copy.
        {
            WorkFile backup(directory, kConversionWorkFileName, mode);
            RecordReader bytes(source.get(), 1);
            for (auto chunk = bytes.next(); !chunk.empty(); chunk = bytes.next())
                backup.write(chunk);
            backup.commitOver(FindFile(directory, kVersion1BackupFileName));
        }

        WorkFile target(directory, kConversionWorkFileName, mode);
        RecordReader reader(source.get(), kRecordSizeV1);
        for (auto chunk = reader.next(); !chunk.empty(); chunk = reader.next()) {
            for (std::size_t at = 0; at < chunk.size(); at += kRecordSizeV1) {
                const auto old = DecodeEntryV1(chunk.subspan(at).first<kRecordSizeV1>());
                target.write(EncodeEntry(ConvertedEntry(old)));
            }
        }
        target.commitOver(path);
        return { true, std::nullopt };
    } catch (const ReplaceOutcomeUnknown& failure) {
        return { false, UncertainCatalogueFailure(u"convert", failure) };
    } catch (const std::exception& failure) {
        return { false, CatalogueFailure(u"convert", failure) };
    }
}

} // namespace vantrak
