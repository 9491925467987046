/*
 * Builds the opening shared by the bimonthly detail records and the values that fill it, matched
 * by the names "bim" and "ANO".
 */
#include "annexes/bimonthly/record_opening.h"

namespace albor {

std::vector<RecordField> bimesterOpening(const char* type, std::vector<RecordField> rest) {
    std::vector<RecordField> fields{field::fixed(QString::fromLatin1(type)),
                                    field::computed(field::padded(QStringLiteral("bim"), 2)),
                                    field::computed(field::padded(QStringLiteral("ANO"), 4))};
    // The record's own fields come after the three opening fields, in the order given.
    fields.insert(fields.end(), rest.begin(), rest.end());
    return fields;
}

ComputedValues bimesterOpeningValues(const RunInputs& inputs) {
    return {{QStringLiteral("bim"), inputs.bim}, {QStringLiteral("ANO"), inputs.ANO}};
}

}  // namespace albor
