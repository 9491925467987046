/*
 * Writes the cash advances file from two reads of the same scope: `prepare` loads every advance's
 * accountings once, and `openMain` opens the advances statement into `cdsAux` with the advance
 * layout. `writeRow` then writes one advance record per row, followed by one accounting record for
 * each accounting filed under that row's EMPENHO. `prepare` must therefore run before the first
 * `writeRow`, because `writeRow` only looks accountings up in `accountings_`. Both kinds of record
 * start from `bimesterOpeningValues` of the run inputs. A blank process or document is logged, and
 * the record is still written.
 */
#include "annexes/bimonthly/gera_sup.h"

#include "annexes/bimonthly/record_opening.h"
#include "annexes/bimonthly/single_line.h"
#include "annexes/bimonthly/sup_records.h"
#include "annexes/bimonthly/sup_statements.h"
#include "generation/annex_file.h"
#include "generation/formatters.h"
#include "generation/output_files.h"

namespace albor {
namespace {

// The period, the year ANO and the file's filter, shared by the advances statement and the
// accountings load, so both cover the same advances.
SupScope scopeOf(const AnnexFile& file) {
    return {file.period(), file.inputs().ANO, file.filter()};
}

QString text(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).asString();
}

QString processOf(ClientDataset& row) {
    return TamString(text(row, "PROCESSO"), 20);
}

void writeAccounting(AnnexFile& file, const AdvanceAccounting& accounting) {
    // The process is brought to 20 characters with TamString. If it is blank, this is logged
    // against record "2" (DESPES), and the accounting is still written.
    const QString process = TamString(accounting.process.toString(), 20);
    if (process.trimmed().isEmpty())
        file.log(QStringLiteral("2"), QStringLiteral("DESPES"), QStringLiteral("PROCESSO"),
                 CampoVazio);
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("PROCESSO"), process);
    values.insert(QStringLiteral("DATAENTREGA"), accounting.delivery);
    // PRAZO is the constant "30" for every accounting, whatever the advance.
    values.insert(QStringLiteral("PRAZO"), QStringLiteral("30"));
    values.insert(QStringLiteral("VALOR"), accounting.advanced);
    values.insert(QStringLiteral("SALDO"), accounting.balance);
    values.insert(QStringLiteral("DATARECOLHIMENTO"), accounting.returned);
    values.insert(QStringLiteral("DATAPRESTACAO"), accounting.rendered);
    file.write(sup_records::accounting(), RecordSource(values));
}

}  // namespace

std::vector<const RecordLayout*> Gera_SUP::records() {
    return {&sup_records::advance(), &sup_records::accounting()};
}

// The accountings of every advance, read once for the whole file.
void Gera_SUP::prepare(AnnexFile& file) {
    accountings_.load(file, scopeOf(file));
}

ClientDataset& Gera_SUP::openMain(AnnexFile& file) {
    file.open(cdsAux, sup_statements::advances(scopeOf(file)), {&sup_records::advance()});
    return cdsAux;
}

void Gera_SUP::writeRow(AnnexFile& file, ClientDataset& main) {
    const QString commitment = text(main, "EMPENHO");
    const QString process = processOf(main);
    if (process.trimmed().isEmpty())
        file.log(QStringLiteral("1"), QStringLiteral("EMPENHO"),
                 QStringLiteral("PROCESSO DO EMPENHO ") + commitment, CampoVazio);
    // Dots and hyphens are removed before sizing to 11, so "123.456.789-09" becomes "12345678909".
    // A blank result is logged, not refused.
    const QString cpf = TamString(text(main, "CPF").remove(u'.').remove(u'-'), 11);
    if (cpf.trimmed().isEmpty())
        file.log(QStringLiteral("1"), QStringLiteral("FORNECEDOR"),
                 QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO ") + commitment, CampoVazio);
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("PROCESSO"), process);
    // OBJETO is folded to a single line and then cut to its first 50 characters.
    values.insert(QStringLiteral("OBJETO"), singleLine(text(main, "OBJETO")).left(50));
    values.insert(QStringLiteral("CPF"), cpf);
    // The layout's plain fields are read from the row; PROCESSO, OBJETO, CPF and the opening
    // values come from `values`.
    file.write(sup_records::advance(), RecordSource(main, values));

    // Accountings are matched on the raw EMPENHO value, not on its text. An advance without
    // accountings writes only its own record.
    for (const AdvanceAccounting& accounting :
         accountings_.of(main.fieldByName(QStringLiteral("EMPENHO")).value()))
        writeAccounting(file, accounting);
}

}  // namespace albor
