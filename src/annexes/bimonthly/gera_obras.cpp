#include "annexes/bimonthly/gera_obras.h"

#include "annexes/bimonthly/obras_numbers.h"
#include "annexes/bimonthly/obras_records.h"
#include "annexes/bimonthly/obras_statements.h"
#include "generation/annex_file.h"

namespace albor {
namespace {

Value value(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).value();
}

QString text(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).asString();
}

// A code the register keeps as text: the statement's column, the register's own name for
// it (the one the user knows) and what a blank one becomes.
struct RegisterCode {
    const char* alias;
    const char* column;
    WhenBlank blank;
};

// The row's codes that the record writes as numbers, converted.
ComputedValues converted(ClientDataset& row, const QString& owner,
                         std::initializer_list<RegisterCode> codes) {
    ComputedValues values;
    for (const RegisterCode& code : codes)
        values.insert(QString::fromLatin1(code.alias),
                      registerNumber(value(row, code.alias), QString::fromLatin1(code.column),
                                     owner, code.blank));
    return values;
}

// The first source of funds is the work's own; the others, the city code and the CNPJ may be
// left empty in the register.
ComputedValues workNumbers(ClientDataset& work) {
    return converted(work, QStringLiteral("da obra ") + text(work, "IDOBRA"),
                     {{"IDCIDADE", "CODCIDADE", WhenBlank::Zero},
                      {"FONTE1", "FONTE1", WhenBlank::Refused},
                      {"FONTE2", "FONTE2", WhenBlank::Zero},
                      {"FONTE3", "FONTE3", WhenBlank::Zero}});
}

ComputedValues contractNumbers(ClientDataset& contract) {
    return converted(contract,
                     QStringLiteral("do contrato %1 da obra %2")
                         .arg(text(contract, "IDSERVICO"), text(contract, "IDOBRA")),
                     {{"CNPJ", "CNPJ", WhenBlank::Zero}});
}

// One record per row, a step of the bar after each.
template <class SourceOf>
void writeAll(AnnexFile& file, ClientDataset& rows, const RecordLayout& layout, SourceOf sourceOf) {
    for (rows.first(); !rows.eof(); rows.next()) {
        file.write(layout, sourceOf(rows));
        file.progress().stepFile();
    }
}

}  // namespace

std::vector<const RecordLayout*> Gera_Obras::records() {
    return {&obras_records::work(), &obras_records::contract(), &obras_records::event(),
            &obras_records::additive()};
}

ClientDataset& Gera_Obras::openMain(AnnexFile& file) {
    const ObrasScope scope = obrasScopeOf(file.inputs(), file.period());
    namespace s = obras_statements;
    namespace r = obras_records;
    file.open(CdsAux2, s::works(scope), {&r::work()});
    file.open(contracts_, s::contracts(scope), {&r::contract()});
    file.open(events_, s::events(scope), {&r::event()});
    file.open(additives_, s::additives(scope), {&r::additive()});
    return CdsAux2;
}

int Gera_Obras::progressMaximum(int works) const {
    return works + contracts_.recordCount() + events_.recordCount() + additives_.recordCount() + 2;
}

void Gera_Obras::writeRow(AnnexFile& file, ClientDataset& work) {
    file.write(obras_records::work(), RecordSource(work, workNumbers(work)));
}

void Gera_Obras::afterRows(AnnexFile& file) {
    writeAll(file, contracts_, obras_records::contract(),
             [](ClientDataset& row) { return RecordSource(row, contractNumbers(row)); });
    writeAll(file, events_, obras_records::event(),
             [](ClientDataset& row) { return RecordSource(row); });
    writeAll(file, additives_, obras_records::additive(),
             [](ClientDataset& row) { return RecordSource(row); });
}

}  // namespace albor
