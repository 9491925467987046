/*
 * Defines the two fixed-width records of the cash advances file. Each layout is built once, as a
 * function-local static on the first call, and returned by reference, so every caller shares the
 * same layout.
 */
#include "annexes/bimonthly/sup_records.h"

#include "annexes/bimonthly/record_opening.h"

namespace albor::sup_records {

// Type "1": fields not marked computed read the columns of the same name in
// sup_statements::advances, while PROCESSO, OBJETO and CPF are values the generator gives.
const RecordLayout& advance() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        bimesterOpening(
            "1", {field::computed(field::padded(QStringLiteral("PROCESSO"), 20)), field::blanks(1),
                  field::padded(QStringLiteral("ORGAO_BENEFICIADO"), 50),
                  field::computed(field::padded(QStringLiteral("OBJETO"), 50)),
                  field::padded(QStringLiteral("FUNDAMENTACAO_LEGAL"), 2),
                  field::padded(QStringLiteral("NOME"), 50),
                  field::computed(field::padded(QStringLiteral("CPF"), 11)),
                  field::padded(QStringLiteral("MATRICULA"), 20),
                  field::padded(QStringLiteral("CARGO"), 40),
                  field::dateText(QStringLiteral("DATA_CONCESSAO")),
                  field::padded(QStringLiteral("EMPENHO"), 12),
                  field::money(QStringLiteral("VALOR_SUPRIMENTO")), field::blanks(4),
                  field::sequence()}));
    return layout;
}

// Type "2": every field is computed, so none is read from a statement row, and 134 blanks come
// before the sequence number.
const RecordLayout& accounting() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        bimesterOpening(
            "2", {field::computed(field::padded(QStringLiteral("PROCESSO"), 20)), field::blanks(1),
                  field::computed(field::dateText(QStringLiteral("DATAENTREGA"))),
                  field::computed(field::padded(QStringLiteral("PRAZO"), 10)),
                  field::computed(field::money(QStringLiteral("VALOR"))),
                  field::computed(field::money(QStringLiteral("SALDO"))),
                  field::computed(field::dateText(QStringLiteral("DATARECOLHIMENTO"))),
                  field::computed(field::dateText(QStringLiteral("DATAPRESTACAO"))),
                  field::blanks(134), field::sequence()}));
    return layout;
}

}  // namespace albor::sup_records
