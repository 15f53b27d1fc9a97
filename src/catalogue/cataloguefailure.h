#pragma once

#include "catalogue/cataloguefiles.h"

#include <exception>
#include <string_view>

namespace vantrak {

// "Vantrak could not <action> the catalogue "CDSAVE.CDP" (<reason>). Nothing was changed."
CatalogueError CatalogueFailure(std::u16string_view action, const std::exception& failure);
// The same for a write that may or may not have reached the file: "... (<reason>). It is not
// known whether the catalogue was changed."
CatalogueError UncertainCatalogueFailure(std::u16string_view action, const std::exception& failure);

} // namespace vantrak
