#pragma once

#include <cdio/cdio.h>
#include <memory>
#include <string>

namespace vantrak {

struct CdioDeleter {
    void operator()(CdIo_t* cdio) const;
};

// An open libcdio drive or image. Never pass it to cdio_eject_media: on an image that call frees
// the handle's insides and leaves it for a second free.
using CdioHandle = std::unique_ptr<CdIo_t, CdioDeleter>;

// Opens a device or image with libcdio's log kept quiet; empty when libcdio refuses it.
CdioHandle openCdio(const std::string& source, driver_id_t driver);

} // namespace vantrak
