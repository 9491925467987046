#pragma once

#include <QString>
#include <optional>

#include "platform/ini/ini_lines.h"

// The sections and keys of a settings file held as its lines, with the rules of Windows
// profile files: names compared without regard to case, the first occurrence of each wins.
namespace albor::ini {

// The value of the key in the first section of that name, trimmed and freed of enclosing
// quotes; nothing when the section or the key is missing.
std::optional<QString> readValue(const Lines& lines, const QString& section, const QString& key);

// Sets the key, adding the section or the key as needed; every other line keeps its bytes.
// The section, the key and the value hold no line break (IniFile refuses them).
void writeValue(Lines& lines, const QString& section, const QString& key, const QString& value);

}  // namespace albor::ini
