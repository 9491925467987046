#pragma once

#include <QIcon>
#include <QString>
#include <vector>

#include "generation/file_list.h"

namespace albor {

// The 16 by 16 images of the generated-files list, one per state, and the legend's caption of
// each state.
QIcon stateImage(FileState state);
QString stateCaption(FileState state);

// The states in the order the legend shows them.
const std::vector<FileState>& legendStates();

}  // namespace albor
