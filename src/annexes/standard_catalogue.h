#pragma once

#include "generation/annex_catalogue.h"

namespace albor {

// Every annex file the court receives, with the generators this build has.
AnnexCatalogue standardCatalogue();

}  // namespace albor
