#pragma once

#include <QString>

namespace albor::dbbuild {

// A database file holding the year's schema and no rows, to be copied, never opened.
// Built on first use and kept in the temporary folder under a name derived from the
// script, so every test process of a run (and later runs) shares one build.
QString yearTemplatePath();

}  // namespace albor::dbbuild
