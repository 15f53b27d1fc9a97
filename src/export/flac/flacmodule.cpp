// The entry of Vantrak's FLAC module, the shared object that holds the FLAC writer and brings
// libFLAC in. The program loads it at the first FLAC file it writes (see
// export/trackfilewriters.h), so a start that saves nothing maps no FLAC libraries.

#include "export/flac/flacwriter.h"

extern "C" __attribute__((visibility("default"))) vantrak::TrackFileWriter*
vantrak_make_flac_writer(int level)
{
    return new vantrak::FlacWriter(level);
}
