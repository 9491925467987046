#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "platform/value/value.h"

namespace albor {

// A statement ready for a database that takes positional "?" parameters only.
struct BoundCommand {
    QString sql;
    std::vector<Value> parameters;
};

// Turns each ":NAME" of the text (outside quotes and comments) into "?" bound to the named
// value (names without regard to case; `named` is keyed in upper case), and binds each "?"
// already in the text to the next positional value. Throws DatasetError when a parameter
// has no value.
BoundCommand bindParameters(const QString& text, const QHash<QString, Value>& named,
                            const std::vector<Value>& positional);

}  // namespace albor
