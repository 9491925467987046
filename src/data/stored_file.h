#pragma once

#include <QString>

namespace albor {

// The name a dataset file is stored under: the name part of the upper-cased path, after the
// last "/", "\" or drive ":". Paths that differ only in folder or letter case share it.
QString storeKey(const QString& path);

// The file lying at the path, its name matched without regard to case (the product's files
// were named on a case-blind system); empty when there is none.
QString fileAtPath(const QString& path);

// Marks a file taken into the store by renaming it, in its own folder, to "_IMPORTADO_" and
// the path's name. When that name is taken (in any letter case) the file keeps its own.
void markTakenIn(const QString& file, const QString& path);

}  // namespace albor
