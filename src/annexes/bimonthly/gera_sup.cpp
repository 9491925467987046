#include "annexes/bimonthly/gera_sup.h"

#include "annexes/bimonthly/single_line.h"
#include "annexes/bimonthly/sup_records.h"
#include "annexes/bimonthly/sup_statements.h"
#include "generation/annex_file.h"
#include "generation/formatters.h"
#include "generation/output_files.h"

namespace albor {
namespace {

SupScope scopeOf(const AnnexFile& file) {
    return {file.period(), file.inputs().ANO, file.filter()};
}

QString text(ClientDataset& row, const char* column) {
    return row.fieldByName(QString::fromLatin1(column)).asString();
}

// The values every record begins with.
QHash<QString, Value> opening(const AnnexFile& file) {
    return {{QStringLiteral("bim"), file.inputs().bim}, {QStringLiteral("ANO"), file.inputs().ANO}};
}

QString processOf(ClientDataset& row) {
    return TamString(text(row, "PROCESSO"), 20);
}

void writeAccounting(AnnexFile& file, ClientDataset& row) {
    const QString process = processOf(row);
    if (process.trimmed().isEmpty())
        file.log(QStringLiteral("2"), QStringLiteral("DESPES"), QStringLiteral("PROCESSO"),
                 CampoVazio);
    QHash<QString, Value> values = opening(file);
    values.insert(QStringLiteral("PROCESSO"), process);
    file.write(sup_records::accounting(), RecordSource(row, values));
}

}  // namespace

// The accountings of every advance, read once for the whole file.
void Gera_SUP::prepare(AnnexFile& file) {
    CdsAux2.open(file, sup_statements::accountings(scopeOf(file)), sup_records::accounting());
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
    const QString cpf = TamString(text(main, "CPF").remove(u'.').remove(u'-'), 11);
    if (cpf.trimmed().isEmpty())
        file.log(QStringLiteral("1"), QStringLiteral("FORNECEDOR"),
                 QStringLiteral("DOCUMENTO DO FORNECEDOR DO EMPENHO ") + commitment, CampoVazio);
    QHash<QString, Value> values = opening(file);
    values.insert(QStringLiteral("PROCESSO"), process);
    values.insert(QStringLiteral("OBJETO"), singleLine(text(main, "OBJETO")).left(50));
    values.insert(QStringLiteral("CPF"), cpf);
    file.write(sup_records::advance(), RecordSource(main, values));

    CdsAux2.forEach(main.fieldByName(QStringLiteral("EMPENHO")).value(),
                    [&](ClientDataset& row) { writeAccounting(file, row); });
}

}  // namespace albor
