#include "annexes/bimonthly/gera_anexo42.h"

#include "annexes/bimonthly/a42_records.h"
#include "annexes/bimonthly/a42_statements.h"
#include "data/base_dados.h"
#include "generation/annex_file.h"
#include "generation/output_files.h"
#include "installation/installation.h"

namespace albor {
namespace {

// Every entry of this file names record type 1, whatever the record.
const QString kRecordType = QStringLiteral("1");

QString text(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).asString();
}

bool isBlank(const QString& value) {
    return value.trimmed().isEmpty();
}

bool consolidated(const AnnexFile& file) {
    return file.inputs().empresa == u"0";
}

// The budget units of the power the entity's kind belongs to: the legislature (01) for an
// entity of kind 2, the executive (02) for any other.
QString powerFilterOf(AnnexFile& file) {
    ClientDataset kind(QStringLiteral("QrTipo"));
    file.open(kind, a42_statements::entityKind(file.inputs().empresa));
    kind.first();
    // A missing row or a kind that is not a whole number stops the file.
    const std::int64_t tipo = Value(text(kind, "TIPO")).toInteger();
    return tipo == 2 ? QStringLiteral(" AND PODER = '01' ") : QStringLiteral(" AND PODER = '02' ");
}

// "01/01/" or "31/12/" before a mandate year; blanks without one.
QString mandateDate(const char* dayAndMonth, const QString& year) {
    return isBlank(year) ? QString() : QString::fromLatin1(dayAndMonth) + year;
}

template <class WriteOne>
void forEachRow(AnnexFile& file, ClientDataset& rows, WriteOne writeOne) {
    for (rows.first(); !rows.eof(); rows.next()) {
        writeOne();
        file.progress().stepFile();
    }
}

}  // namespace

std::vector<const RecordLayout*> Gera_Anexo42::records() {
    return {&a42_records::entity(), &a42_records::responsiblePerson(), &a42_records::budgetUnit(),
            &a42_records::authoriser()};
}

void Gera_Anexo42::prepare(AnnexFile& file) {
    entityFilter_ = SqlText();
    powerFilter_.clear();
    if (consolidated(file))
        return;
    entityFilter_ << " WHERE A.EMPRESA = ";
    entityFilter_.bind(file.inputs().empresa) << " ";
    powerFilter_ = powerFilterOf(file);
}

ClientDataset& Gera_Anexo42::openMain(AnnexFile& file) {
    file.open(CdsAux2, a42_statements::entities(entityFilter_), {&a42_records::entity()});
    file.open(persons_, a42_statements::responsiblePersons(entityFilter_),
              {&a42_records::responsiblePerson()});
    file.open(units_, a42_statements::budgetUnits(powerFilter_), {&a42_records::budgetUnit()});
    file.open(authorisers_, a42_statements::authorisedUnits(powerFilter_),
              {&a42_records::authoriser()});
    return CdsAux2;
}

int Gera_Anexo42::progressMaximum(int mainRows) const {
    return mainRows + persons_.recordCount() + units_.recordCount() + authorisers_.recordCount();
}

void Gera_Anexo42::writeRow(AnnexFile& file, ClientDataset& main) {
    if (isBlank(text(main, "DTNORMA")))
        file.log(kRecordType, QStringLiteral("DATA DA LEI"),
                 QStringLiteral("DATA DA LEI ORÇAMENTÁRIA"), CampoVazio);
    file.write(a42_records::entity(), RecordSource(main));
}

void Gera_Anexo42::afterRows(AnnexFile& file) {
    forEachRow(file, persons_, [&] { writeResponsiblePerson(file); });
    forEachRow(file, units_, [&] { writeBudgetUnit(file); });
    TDM dm(file.installation().Conexao);
    const QString today = file.now().date().toString(QStringLiteral("dd/MM/yyyy"));
    forEachRow(file, authorisers_, [&] { writeAuthoriser(file, dm, today); });
}

void Gera_Anexo42::writeResponsiblePerson(AnnexFile& file) {
    if (isBlank(text(persons_, "NOME")))
        file.log(kRecordType, QStringLiteral("NOME RESPONSÁVEL"),
                 QStringLiteral("NOME DO RESPONSÁVEL DA UNIDADE GESTORA"), CampoVazio);
    file.write(
        a42_records::responsiblePerson(),
        RecordSource(
            persons_,
            {{QStringLiteral("DATAINICIO"), mandateDate("01/01/", text(persons_, "DATAINICIO"))},
             {QStringLiteral("DATAFIM"), mandateDate("31/12/", text(persons_, "DATAFIM"))}}));
}

// A unit of a chosen entity is managed by that entity; in the consolidated delivery, by the
// entity of kind 1.
void Gera_Anexo42::writeBudgetUnit(AnnexFile& file) {
    const QString code = text(units_, "CODINSTITUT");
    if (isBlank(text(units_, "DTNORMA")))
        file.log(kRecordType, QStringLiteral("DATA DA LEI"),
                 QStringLiteral("DATA DA LEI DA UNIDADE ORÇAMENTÁRIA: ") + code, CampoVazio);
    const Value managing =
        consolidated(file) ? Value(text(units_, "CODINSTUG")) : Value(file.inputs().empresa);
    file.write(a42_records::budgetUnit(),
               RecordSource(units_, {{QStringLiteral("GESTORA"), managing}}));
}

// The unit's authoriser today, as the signatory lookup finds it for the chosen entity (none
// in the consolidated delivery).
void Gera_Anexo42::writeAuthoriser(AnnexFile& file, TDM& dm, const QString& today) {
    const QString code = text(authorisers_, "CODINSTITUT");
    const int entity = file.inputs().empresa.toInt();
    ComputedValues signatory;
    for (const char* item : {"NOME", "CARGO", "CPF"}) {
        const QString name = QString::fromLatin1(item);
        signatory.insert(name, dm.Retorna_Autorizador(name, today, code, entity));
    }
    file.write(a42_records::authoriser(), RecordSource(authorisers_, signatory));
}

}  // namespace albor
