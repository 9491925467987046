#pragma once

#include <QTextStream>

#include "generation/annex_catalogue.h"
#include "generation/memory_file_list.h"
#include "generation/run_inputs.h"

namespace albor::cli {

// After a run: the delivery package of the files it completed, in its folder. Refused, with
// the files and their problems named, while a file has problems of layout, unless
// `withProblems`. False when no package was written.
bool packRun(const AnnexCatalogue& catalogue, const MemoryFileList& list, const RunInputs& inputs,
             bool withProblems, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
