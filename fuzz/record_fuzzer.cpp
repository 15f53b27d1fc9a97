// The catalogue record codec: any 1817 bytes decode, and what decodes encodes to bytes that
// decode to the same entry; the index reads a record as the editor does; a converted version-1
// record writes the same bytes however often it is read and written again.
#include "catalogue/catalogueentry.h"

#include <cstdlib>
#include <cstring>

using namespace vantrak;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CatalogueRecord bytes {};
    std::memcpy(bytes.data(), data, std::min(size, bytes.size()));

    const CatalogueEntry entry = DecodeEntry(bytes);
    const CatalogueRecord encoded = EncodeEntry(entry);
    if (!(DecodeEntry(encoded) == entry))
        std::abort(); // a decoded record does not survive being written back
    const CatalogueIndexFields fields = DecodeIndexFields(bytes);
    if (fields.Title != entry.Title || fields.Artist != entry.Artist)
        std::abort(); // the index reads the record otherwise than the editor does

    std::array<std::uint8_t, kRecordSizeV1> old {};
    std::memcpy(old.data(), data, std::min(size, old.size()));
    // A converted entry's empty fields are padded when written: what is stable is its bytes.
    const CatalogueRecord convertedBytes = EncodeEntry(ConvertedEntry(DecodeEntryV1(old)));
    if (EncodeEntry(DecodeEntry(convertedBytes)) != convertedBytes)
        std::abort();
    return 0;
}
