/*
 * Holds the two fixed key lists: file keys from annex 37 down to 29 and then the bimonthly files,
 * and the nine import keys in their calling order.
 */
#include "generation/generator_registry.h"

namespace albor {

const QStringList& generationOrder() {
    static const QStringList order = {"37", "36",  "35",  "33",  "32",  "31",  "30",  "29",  "A42",
                                      "A21", "DES", "REC", "DPF", "LIC", "EMP", "SUP", "OBRAS"};
    return order;
}

const QStringList& importOrder() {
    static const QStringList order = {"03", "05", "06", "07", "15", "12", "16", "11", "26"};
    return order;
}

}  // namespace albor
