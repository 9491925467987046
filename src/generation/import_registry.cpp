#include "generation/import_registry.h"

namespace albor {

const QStringList& importOrder() {
    static const QStringList order = {"03", "05", "06", "07", "15", "12", "16", "11", "26"};
    return order;
}

bool importRuns(const QString& key, int bimestre) {
    return key != u"16" || bimestre == 3 || bimestre == 6;
}

}  // namespace albor
