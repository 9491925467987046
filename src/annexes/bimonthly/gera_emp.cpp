/*
 * Writes the commitments file, one commitment record followed by its payments, annulments and
 * payment annulments. prepare loads the invoice and first-payment lookups and reads the scope's
 * payments, annulments and payment annulments once into sets keyed by commitment. writeRow then
 * takes each main row's PKEMP key and writes the rows matching it from each set. afterRows writes
 * the same three kinds for earlier commitments, reopening CdsAux5 for each kind. Every record
 * starts from the bimester's opening values with computed fields added, and checks only log, so a
 * record is still written when a check fails.
 */
#include "annexes/bimonthly/gera_emp.h"

#include "annexes/bimonthly/emp_records.h"
#include "annexes/bimonthly/record_opening.h"
#include "generation/annex_file.h"
#include "generation/formatters.h"
#include "platform/docs/tax_documents.h"

namespace albor {
namespace {

// Record-type codes for the log: "1" marks checks of the commitment record and "2" those of its
// payments.
const QString kCommitment = QStringLiteral("1");
const QString kPayment = QStringLiteral("2");

// One scope of period, year input ANO and filter, shared by every statement so that all of them
// select the same commitments.
EmpScope scopeOf(const AnnexFile& file) {
    return {file.period(), file.inputs().ANO, file.filter()};
}

QString text(ClientDataset& row, const QString& column) {
    return row.fieldByName(column).asString();
}

const Value& value(ClientDataset& row, const QString& column) {
    return row.fieldByName(column).value();
}

// Every '.', '-' and '/' is removed, so "12.345.678/0001-90" becomes "12345678000190", fourteen
// characters.
QString withoutPunctuation(QString document) {
    return document.remove(u'.').remove(u'-').remove(u'/');
}

// The process number, or the commitment's own number when it has none.
QString processOf(AnnexFile& file, ClientDataset& main, const QString& e12) {
    // The padded value is never empty, so emptiness is tested after trimming; a process of blanks
    // only counts as missing.
    const QString process = TamString(text(main, QStringLiteral("PROCESSO")), 20);
    if (!process.trimmed().isEmpty())
        return process;
    file.log(kCommitment, QStringLiteral("EMPENHO"), QStringLiteral("PROCESSO DO EMPENHO: ") + e12,
             CampoVazio);
    // The fallback is padded to the same width of 20, so the field keeps its length either way.
    return TamString(e12, 20);
}

// The source of funds; a missing one (NULL or blanks) is logged and written as "000", never as
// blanks in a numeric field.
QString sourceOfFunds(AnnexFile& file, ClientDataset& main, const QString& e12) {
    const QString source = text(main, QStringLiteral("FONTE_REC"));
    if (!source.trimmed().isEmpty())
        return source;
    file.log(kCommitment, QStringLiteral("FICHA DE DESPESA"),
             QStringLiteral("FONTE DE RECURSO DA FICHA DO EMPENHO: ") + e12, CampoVazio);
    return QStringLiteral("000");
}

// The creditor's document without punctuation, checked by its check digits when the creditor
// is a company (type 0) or a person (type 1).
QString creditorDocument(AnnexFile& file, ClientDataset& main, const QString& e12) {
    // Punctuation is stripped before padding to 14, so the check digits are tested on the padded
    // value.
    const QString document =
        TamString(withoutPunctuation(text(main, QStringLiteral("N_DOCUMENTO"))), 14);
    const QString type = text(main, QStringLiteral("TIPOFOR"));
    // At most one entry is logged per row: an empty document first, otherwise a failed check for
    // types "0" or "1". Other types are not checked, and the document is returned whether or not
    // it passed.
    if (document.trimmed().isEmpty())
        file.log(kCommitment, QStringLiteral("FORNECEDOR"),
                 QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO: ") + e12, CampoVazio);
    else if (type == u"0" && !docs::isValidCnpj(document))
        file.log(kCommitment, document, QStringLiteral(" CNPJ"), ReceitaForaTabelaTce);
    else if (type == u"1" && !docs::isValidCpf(document))
        file.log(kCommitment, document, QStringLiteral(" CPF"), ReceitaForaTabelaTce);
    return document;
}

// The two checks are independent, so a row with neither cheque nor payment date logs two entries.
void checkPayment(AnnexFile& file, ClientDataset& row) {
    if (text(row, QStringLiteral("NUMEROOBCHEQUE")).trimmed().isEmpty())
        file.log(kPayment, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("CHEQUE"),
                 CampoVazio);
    if (text(row, QStringLiteral("DATAPAGAMENTO")).trimmed().isEmpty())
        file.log(kPayment, QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("DATA DE PAGAMENTO"),
                 CampoVazio);
}

// Invoice numbers of the bimester's own commitments are written without dots and must hold
// letters and digits only; the log entry has no code of its own.
QString ownInvoiceNumber(AnnexFile& file, const Value& number) {
    // Dots are removed before the value is cut or padded to 12. A true result from Verif_AlfaNum
    // is what gets logged, and the number is written unchanged either way.
    QString invoice = number.toString();
    invoice = TamString(invoice.remove(u'.'), 12);
    if (Verif_AlfaNum(invoice))
        file.log(kPayment, QStringLiteral("LIQUIDAÇÃO"),
                 QStringLiteral("NÚMERO DA NOTA COM CARACTER INVÁLIDO"), 0);
    return invoice;
}

// The log names the row's own EMPENHO, padded to 12.
void checkPaymentDocument(AnnexFile& file, ClientDataset& row, const QString& document) {
    if (document.trimmed().isEmpty())
        file.log(kPayment, QStringLiteral("DESFOR"),
                 QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO N.º ") +
                     TamString(text(row, QStringLiteral("EMPENHO")), 12),
                 CampoVazio);
}

// Annulments carry no checks; they take the row's columns plus the opening values.
void writeAnnulment(AnnexFile& file, ClientDataset& row) {
    file.write(emp_records::annulment(), RecordSource(row, bimesterOpeningValues(file.inputs())));
}

}  // namespace

std::vector<const RecordLayout*> Gera_EMP::records() {
    return {&emp_records::commitment(), &emp_records::payment(), &emp_records::annulment(),
            &emp_records::paymentAnnulment()};
}

// The invoices, the first payments and the rows of every commitment's own statements, each
// read once for the whole file.
void Gera_EMP::prepare(AnnexFile& file) {
    const EmpScope scope = scopeOf(file);
    invoices_.load(file);
    firstPayments_.load(file);
    // Each set is keyed on its COMMITMENT column, so forEach in writeRow visits only the rows
    // whose COMMITMENT equals the main row's PKEMP.
    CdsAux2.open(file, emp_statements::paymentsByCommitment(scope), emp_records::payment());
    CdsAux3.open(file, emp_statements::annulmentsByCommitment(scope), emp_records::annulment());
    CdsAux4.open(file, emp_statements::paymentAnnulmentsByCommitment(scope),
                 emp_records::paymentAnnulment());
}

ClientDataset& Gera_EMP::openMain(AnnexFile& file) {
    file.open(cdsAux, emp_statements::mainQuery(scopeOf(file)), {&emp_records::commitment()});
    return cdsAux;
}

void Gera_EMP::writeRow(AnnexFile& file, ClientDataset& main) {
    // The commitment number padded to 12 is used only in the log messages of the checks below.
    const QString e12 = TamString(text(main, QStringLiteral("EMPENHO")), 12);
    // Each record gets its own copy of the opening values, so fields inserted for one record do
    // not carry into the next.
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("PROCESSO"), processOf(file, main, e12));
    values.insert(QStringLiteral("FONTE_REC"), sourceOfFunds(file, main, e12));
    values.insert(QStringLiteral("N_DOCUMENTO"), creditorDocument(file, main, e12));
    file.write(emp_records::commitment(), RecordSource(main, values));

    const Value commitment = value(main, QStringLiteral("PKEMP"));
    CdsAux2.forEach(commitment,
                    [&](ClientDataset& row) { writePayment(file, row, commitment, true); });
    CdsAux3.forEach(commitment, [&](ClientDataset& row) { writeAnnulment(file, row); });
    // The first payment's order or cheque is looked up once and stamped on every payment annulment
    // of this commitment. The earlier-month annulments in afterRows take their own NUMEROOBCHEQUE
    // column instead.
    const Value orderOrCheque = firstPayments_.of(commitment);
    CdsAux4.forEach(commitment,
                    [&](ClientDataset& row) { writePaymentAnnulment(file, row, orderOrCheque); });
}

void Gera_EMP::afterRows(AnnexFile& file) {
    const EmpScope scope = scopeOf(file);
    // Each loop must finish before the next open replaces CdsAux5's rows. Earlier payments pass
    // false, so their invoice number is written as it comes, without dot removal or check.
    file.open(CdsAux5, emp_statements::earlierPayments(scope), {&emp_records::payment()});
    for (CdsAux5.first(); !CdsAux5.eof(); CdsAux5.next())
        writePayment(file, CdsAux5, value(CdsAux5, QStringLiteral("PKEMP")), false);
    file.open(CdsAux5, emp_statements::earlierAnnulments(scope), {&emp_records::annulment()});
    for (CdsAux5.first(); !CdsAux5.eof(); CdsAux5.next())
        writeAnnulment(file, CdsAux5);
    file.open(CdsAux5, emp_statements::earlierPaymentAnnulments(scope),
              {&emp_records::paymentAnnulment()});
    for (CdsAux5.first(); !CdsAux5.eof(); CdsAux5.next())
        writePaymentAnnulment(file, CdsAux5, value(CdsAux5, QStringLiteral("NUMEROOBCHEQUE")));
}

// A payment of the commitment given; `own` when the commitment is one of the bimester's.
void Gera_EMP::writePayment(AnnexFile& file, ClientDataset& row, const Value& commitment,
                            bool own) {
    checkPayment(file, row);
    const Invoice invoice =
        invoices_.of(value(row, QStringLiteral("ORDPG")), commitment, commitment);
    const QString document =
        TamString(withoutPunctuation(text(row, QStringLiteral("DOCUMENTO"))), 14);
    ComputedValues values = bimesterOpeningValues(file.inputs());
    // Only the bimester's own commitments get the cleaned, checked invoice number; other payments
    // keep the raw Value.
    values.insert(QStringLiteral("NOTAFISCAL"),
                  own ? Value(ownInvoiceNumber(file, invoice.number)) : invoice.number);
    values.insert(QStringLiteral("SERIENOTAFISCAL"), invoice.series);
    values.insert(QStringLiteral("DATANOTAFISCAL"), invoice.date);
    values.insert(QStringLiteral("CODIGOVALIDACAONOTA"), invoice.key);
    values.insert(QStringLiteral("DOCUMENTO"), document);
    // The document is checked after it is stripped and padded, so a column holding only
    // punctuation counts as empty.
    checkPaymentDocument(file, row, document);
    file.write(emp_records::payment(), RecordSource(row, values));
}

// A payment annulment; its invoice is that of the annulled payment's commitment.
void Gera_EMP::writePaymentAnnulment(AnnexFile& file, ClientDataset& row,
                                     const Value& orderOrCheque) {
    // The commitment comes from the annulment row itself; it is used only to find the invoice of
    // the payment order ORDPG.
    const Value commitment = value(row, QStringLiteral("COMMITMENT"));
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("NUMEROOBCHEQUE"), orderOrCheque);
    values.insert(QStringLiteral("notaanula"),
                  invoices_.of(value(row, QStringLiteral("ORDPG")), commitment, commitment).number);
    file.write(emp_records::paymentAnnulment(), RecordSource(row, values));
}

}  // namespace albor
