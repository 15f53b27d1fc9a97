#pragma once

#include "catalogue/cataloguefiles.h"

#include <exception>
#include <string_view>

namespace vantrak {

// "Vantrak could not <action> the catalogue "CDSAVE.CDP" (<reason>). Nothing was changed."
CatalogueError CatalogueFailure(std::u16string_view action, const std::exception& failure);

} // namespace vantrak
