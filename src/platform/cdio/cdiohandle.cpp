/*
 * Opens libcdio devices and images as owning handles, which cdio_destroy closes.
 */
#include "platform/cdio/cdiohandle.h"

#include "platform/cdio/cdiolog.h"

namespace vantrak {

void CdioDeleter::operator()(CdIo_t* cdio) const
{
    cdio_destroy(cdio);
}

CdioHandle openCdio(const std::string& source, driver_id_t driver)
{
    // Comes first because cdio_open may already log.
    quietCdioLog();
    return CdioHandle(cdio_open(source.c_str(), driver));
}

} // namespace vantrak
