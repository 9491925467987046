#pragma once

#include <QString>
#include <span>

namespace albor::courtdb {

// Fields whose statement lines rise with them: fields first to last read the lines from
// firstLine on.
struct LineRun {
    int firstField;
    int lastField;
    int firstLine;
};

// The line (as text) of the field given as text; empty for a field no run holds.
QString lineOfField(std::span<const LineRun> runs, const QString& campo);

}  // namespace albor::courtdb
