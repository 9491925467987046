#pragma once

#include <QString>

#include "courtdb/orva_path.h"

namespace albor {
namespace ui {
class MessageService;
}

namespace courtdb {

// What keeps the file at `path` from serving the imports, in Portuguese: no path, no such
// file, a file the court database driver does not open, or a database without the court
// program's annex tables. Empty when the imports can use it.
QString orvaPathProblem(const QString& path);

// Keeps the path in the settings file. A path with a problem is kept only when the user says
// so (the court program's disk may be out of reach for now); a line break is refused. True
// when the path was written.
bool saveOrvaPath(ui::MessageService& messages, const QString& settingsFile, const OrvaKey& key,
                  const QString& path);

}  // namespace courtdb
}  // namespace albor
