#pragma once

#include <QString>

#include "platform/errors/error.h"

namespace albor {

// A section, key or value holding a line break (CR or LF): written, it would add lines, even
// sections, to the settings file. The message says in Portuguese which part holds it.
class LineBreakError : public Error {
  public:
    using Error::Error;
};

// A settings file read and written as Windows profile files are: sections and keys
// compared without regard to case, the first occurrence of each wins, values trimmed and
// freed of enclosing quotes, ";" starting a comment, text in Windows-1252. Every read opens
// the file again, so a change made by anyone is seen at once.
class IniFile {
  public:
    explicit IniFile(QString path);

    const QString& path() const { return path_; }

    // The value of the key, or `defaultValue` when the file, the section or the key is missing.
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;

    // Sets the key, creating the file, the section or the key as needed. Every other line
    // keeps its bytes; new lines take the file's line end (CR LF in a new file).
    // Throws FileError when the file cannot be written, and LineBreakError, writing nothing,
    // when the section, the key or the value holds a line break.
    void writeString(const QString& section, const QString& key, const QString& value);

  private:
    QString path_;
};

}  // namespace albor
