/*
 * Defines the four fixed-width detail layouts of the tenders file. Each is a function-local
 * static, built on its first call and returned by reference afterwards. Each passes its type digit
 * and its fields to `bimesterOpening`, which puts the common opening in front. Every layout ends
 * with `field::sequence()`. Fields wrapped in `field::computed` take the value the generator
 * supplies instead of a dataset column. `padded` and `cut` fields are given explicit widths, and
 * the blanks keep each record at the length its header states.
 */
#include "annexes/bimonthly/lic_records.h"

#include "annexes/bimonthly/record_opening.h"

namespace albor::lic_records {

// OBJETO is computed at 150 characters. MODALIDADE and FUNDAMENTO are the 2-character codes that
// the tenders statement maps from MODLIC. After the money value, 1 and then 13 blanks come before
// the sequence.
const RecordLayout& tender() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        bimesterOpening("1", {field::padded(QStringLiteral("PROCESSO"), 30), field::blanks(1),
                              field::padded(QStringLiteral("NUM_LICITACAO"), 30),
                              field::computed(field::padded(QStringLiteral("OBJETO"), 150)),
                              field::padded(QStringLiteral("MODALIDADE"), 2),
                              field::padded(QStringLiteral("FUNDAMENTO"), 2),
                              field::dateText(QStringLiteral("DATA_EMISSAO")),
                              field::dateText(QStringLiteral("DATA_PUBLICACAO")),
                              field::padded(QStringLiteral("RECIBO_TCE_QZ"), 11),
                              field::money(QStringLiteral("VALORDALICITACAO")), field::blanks(1),
                              field::blanks(13), field::sequence()}));
    return layout;
}

// TIPO_DOC, DOCUMENTO, ITENS and TOTAL come from the generator. NOME is cut to 50 characters
// rather than padded, and 94 blanks fill out the record.
const RecordLayout& participant() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        bimesterOpening("2", {field::padded(QStringLiteral("PROCESSO"), 30), field::blanks(1),
                              field::computed(field::padded(QStringLiteral("TIPO_DOC"), 1)),
                              field::computed(field::padded(QStringLiteral("DOCUMENTO"), 14)),
                              field::cut(QStringLiteral("NOME"), 50),
                              field::computed(field::cut(QStringLiteral("ITENS"), 50)),
                              field::computed(field::money(QStringLiteral("TOTAL"))),
                              field::blanks(94), field::sequence()}));
    return layout;
}

// DOCUMENTO (14 characters, computed) leads this record, before PROCESSO. In the tender and
// participant records, PROCESSO comes first.
const RecordLayout& contract() {
    static const RecordLayout layout(
        QStringLiteral("3"),
        bimesterOpening(
            "3",
            {field::computed(field::padded(QStringLiteral("DOCUMENTO"), 14)),
             field::padded(QStringLiteral("PROCESSO"), 30), field::blanks(1),
             field::padded(QStringLiteral("CONTRATO"), 30), field::money(QStringLiteral("VALOR")),
             field::dateText(QStringLiteral("DATA_INICIO")),
             field::dateText(QStringLiteral("DATA_FIM")),
             field::dateText(QStringLiteral("DATA_ASS")),
             field::dateText(QStringLiteral("DATA_PUB")), field::blanks(145), field::sequence()}));
    return layout;
}

// A fixed "00" is written between OBJETO and VALOR. The additives statement fills INICIO,
// ASSINATURA and PUBL from the same DTLAN column.
const RecordLayout& additive() {
    static const RecordLayout layout(
        QStringLiteral("4"),
        bimesterOpening(
            "4", {field::padded(QStringLiteral("CONTRATO"), 30), field::blanks(1),
                  field::padded(QStringLiteral("ADITIVO"), 16),
                  field::computed(field::padded(QStringLiteral("OBJETO"), 150)),
                  field::fixed(QStringLiteral("00")), field::money(QStringLiteral("VALOR")),
                  field::dateText(QStringLiteral("INICIO")), field::dateText(QStringLiteral("FIM")),
                  field::dateText(QStringLiteral("ASSINATURA")),
                  field::dateText(QStringLiteral("PUBL")), field::blanks(7), field::sequence()}));
    return layout;
}

}  // namespace albor::lic_records
