#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// `albor8-cli dataset FILE [--json]`: prints the fields (name, type, size) and the rows of a
// data-packet file, as a table or as one JSON document. `args` are the words after
// "dataset". Returns 0, 2 for bad usage, 3 when the file cannot be read or is malformed
// (the message goes to `err`).
int runDatasetCommand(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
