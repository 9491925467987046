#pragma once

#include <QString>

namespace albor {

// An error log as the user reads it in the program: each entry (Windows-1252 decoded) followed
// by the line of its annex file that the entry's sequence number names, so that the
// commitment or classification it is about shows ("    linha 7: 1022012..."). The annex file
// is the one beside the log whose name the log's carries ("log_erro_REC0212S.dat":
// REC0212S.TXT); without it the entries stand alone. Throws FileError when the log cannot be
// read.
QString errorLogBesideLines(const QString& logPath);

}  // namespace albor
