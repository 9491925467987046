#include "platform/dataset/provider.h"

namespace albor {

QString Provider::quoteColumn(const QString& name) const {
    QString escaped = name;
    escaped.replace(u'"', QLatin1String("\"\""));
    return u'"' + escaped + u'"';
}

QString Provider::quoteTable(const QString& name) const {
    return name.startsWith(u'"') ? name : quoteColumn(name);
}

}  // namespace albor
