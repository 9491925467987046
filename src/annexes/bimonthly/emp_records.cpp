/*
 * Defines the four fixed-width records of the commitments file as function-local statics, built on
 * first call and shared afterwards. Each layout passes its type digit both to RecordLayout and to
 * bimesterOpening, followed by its field list and a closing field::sequence(). The field names are
 * the column aliases selected by the matching statements in emp_statements. Since every record has
 * the same total length, a change to one field's width must be balanced in that record's trailing
 * blanks.
 */
#include "annexes/bimonthly/emp_records.h"

#include "annexes/bimonthly/record_opening.h"

namespace albor::emp_records {

// The field names and order match the columns of emp_statements::mainQuery, from EMPENHO through
// CLASS_PROGRAMATICA. PROCESSO falls back to the commitment number there when PROC is NULL.
const RecordLayout& commitment() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        bimesterOpening("1", {field::padded(QStringLiteral("EMPENHO"), 12), field::blanks(1),
                              field::computed(field::padded(QStringLiteral("PROCESSO"), 20)),
                              field::padded(QStringLiteral("TIPOEMPENHO"), 1),
                              field::padded(QStringLiteral("PROC_LICIT"), 30),
                              field::padded(QStringLiteral("ELEMENTO_DESPESA"), 6),
                              field::computed(field::number(QStringLiteral("FONTE_REC"), 3)),
                              field::padded(QStringLiteral("TIPOFOR"), 1),
                              field::computed(field::padded(QStringLiteral("N_DOCUMENTO"), 14)),
                              field::padded(QStringLiteral("NOME_CREDOR"), 50),
                              field::dateText(QStringLiteral("DATA_EMP")),
                              field::money(QStringLiteral("VALOR_EMP")),
                              field::padded(QStringLiteral("FUNDEF"), 2),
                              field::padded(QStringLiteral("ROYALTIES"), 2),
                              field::padded(QStringLiteral("CLASS_INSTITUCIONAL"), 20),
                              field::padded(QStringLiteral("CLASS_FUNCIONAL"), 20),
                              field::padded(QStringLiteral("CLASS_PROGRAMATICA"), 50),
                              field::blanks(7), field::sequence()}));
    return layout;
}

// EMPENHO, NUMEROOBCHEQUE, DATAPAGAMENTO, VALOR, DOCUMENTO and CONTA_CORRENTE are aliases of
// paymentColumns. The four invoice fields are columns of none of the payment statements.
const RecordLayout& payment() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        bimesterOpening("2",
                        {field::padded(QStringLiteral("EMPENHO"), 12),
                         field::padded(QStringLiteral("NUMEROOBCHEQUE"), 30), field::blanks(1),
                         field::dateText(QStringLiteral("DATAPAGAMENTO")),
                         field::computed(field::padded(QStringLiteral("SERIENOTAFISCAL"), 12)),
                         field::computed(field::padded(QStringLiteral("NOTAFISCAL"), 12)),
                         field::computed(field::dateText(QStringLiteral("DATANOTAFISCAL"))),
                         field::computed(field::padded(QStringLiteral("CODIGOVALIDACAONOTA"), 50)),
                         field::money(QStringLiteral("VALOR")),
                         field::computed(field::padded(QStringLiteral("DOCUMENTO"), 14)),
                         field::padded(QStringLiteral("CONTA_CORRENTE"), 50), field::blanks(48),
                         field::sequence()}));
    return layout;
}

// The aliases come from kAnnulmentColumns. The statement already cuts MOTIVO_ANULACAO to 50
// characters, the same width as this field.
const RecordLayout& annulment() {
    static const RecordLayout layout(
        QStringLiteral("3"),
        bimesterOpening("3", {field::padded(QStringLiteral("EMPENHO_ANULACAO"), 12),
                              field::padded(QStringLiteral("NOTA_ANULACAO"), 12), field::blanks(1),
                              field::money(QStringLiteral("VALOR_ANULACAO")),
                              field::padded(QStringLiteral("MOTIVO_ANULACAO"), 50),
                              field::dateText(QStringLiteral("DATA_ANULACAO")), field::blanks(164),
                              field::sequence()}));
    return layout;
}

// NUMEROOBCHEQUE is selected only by earlierPaymentAnnulments; FirstPayments gives the same kind
// of text per commitment. notaanula is selected by no statement in emp_statements.
const RecordLayout& paymentAnnulment() {
    static const RecordLayout layout(
        QStringLiteral("4"),
        bimesterOpening("4", {field::computed(field::padded(QStringLiteral("NUMEROOBCHEQUE"), 30)),
                              field::computed(field::padded(QStringLiteral("notaanula"), 12)),
                              field::blanks(1), field::money(QStringLiteral("VALORANULA")),
                              field::dateText(QStringLiteral("DATAANULA")),
                              field::padded(QStringLiteral("NUMEROEMPENHO"), 12),
                              field::blanks(184), field::sequence()}));
    return layout;
}

}  // namespace albor::emp_records
