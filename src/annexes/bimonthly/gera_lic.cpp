/*
 * Writes the tenders file. prepare clears the set of cited tenders, maps each supplier to its
 * first document, loads the won items and reads participants, tender contracts and additives once
 * into keyed sets. writeRow writes each tender, then its participants, then its contracts, each
 * contract followed by its additives. It records the CITED value of every contract written under a
 * tender. afterRows then writes the contracts found without a tender, skipping any whose CITED was
 * recorded, so a contract is not listed twice.
 */
#include "annexes/bimonthly/gera_lic.h"

#include "annexes/bimonthly/lic_records.h"
#include "annexes/bimonthly/lic_statements.h"
#include "annexes/bimonthly/record_opening.h"
#include "annexes/bimonthly/single_line.h"
#include "generation/annex_file.h"
#include "generation/formatters.h"
#include "generation/output_files.h"

namespace albor {
namespace {

// Record-type codes for the log: 1 tender, 2 participant, 3 contract, 4 additive.
const QString kTender = QStringLiteral("1");
const QString kParticipant = QStringLiteral("2");
const QString kContract = QStringLiteral("3");
const QString kAdditive = QStringLiteral("4");

LicScope scopeOf(const AnnexFile& file) {
    return licScopeOf(file.inputs(), file.period());
}

QString text(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).asString();
}

Value value(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).value();
}

bool isEmpty(ClientDataset& row, const char* column) {
    return text(row, column).trimmed().isEmpty();
}

// Logs an empty field of the record being built.
void checkFilled(AnnexFile& file, ClientDataset& row, const char* column, const QString& type,
                 const char* object, const char* field) {
    if (isEmpty(row, column))
        file.log(type, QString::fromUtf8(object), QString::fromUtf8(field), CampoVazio);
}

// A description on one line, cut to its first 145 characters.
Value objectOf(ClientDataset& row) {
    // The text is joined onto one line before cutting, so a 200-character object keeps its first
    // 145 characters.
    return singleLine(text(row, "OBJETO")).left(145);
}

// The document without ".", "-" and "/", blank-padded to 14.
QString documentField(QString document) {
    return TamString(document.remove(u'.').remove(u'-').remove(u'/'), 14);
}

// The first document registered for each supplier.
QHash<QString, QString> supplierDocuments(AnnexFile& file) {
    ClientDataset rows(QStringLiteral("CdsFornecedores"));
    file.open(rows, lic_statements::supplierDocuments());
    QHash<QString, QString> documents;
    // Only the first row for a CODIF is kept and later ones are ignored, so the statement's row
    // order decides which document a supplier gets.
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString supplier = text(rows, "CODIF");
        if (!documents.contains(supplier))
            documents.insert(supplier, text(rows, "INSMF"));
    }
    return documents;
}

// The supplier's document type as a number without leading zeros ("01" gives 1); blank when
// the supplier has none.
QString documentTypeOf(ClientDataset& row) {
    // A blank or non-numeric type fails toInt and gives an empty string; " 02 " is trimmed and
    // gives "2".
    bool ok = false;
    const int type = text(row, "TIPO_DOC").trimmed().toInt(&ok);
    return ok ? QString::number(type) : QString();
}

void checkTender(AnnexFile& file, ClientDataset& row) {
    checkFilled(file, row, "PROCESSO", kTender, "CADLIC", "PROCESSO");
    checkFilled(file, row, "DATA_EMISSAO", kTender, "CADLIC", "DATA DE EMISSAO DO ATO");
    checkFilled(file, row, "DATA_PUBLICACAO", kTender, "CADLIC", "DATA DE PUBLICAÇÃO");
}

// The contract's process must be its tender's, when it has one.
void checkContractProcess(AnnexFile& file, ClientDataset& row, const QString* tenderProcess) {
    checkFilled(file, row, "PROCESSO", kContract, "CONTRATOS", "PROCESSO");
    const QString process = text(row, "PROCESSO");
    // Both processes are trimmed before comparing. Waiver contracts pass null and get only the
    // emptiness check above.
    if (tenderProcess != nullptr && process.trimmed() != tenderProcess->trimmed())
        file.log(kContract, QStringLiteral("CONTRATOS"),
                 QStringLiteral("PROCESSO ") + process +
                     QStringLiteral(" DO CONTRATO DIFERENTE DO PROCESSO ") + *tenderProcess +
                     QStringLiteral("  DA LICITAÇÃO "),
                 CampoVazio);
}

void checkContract(AnnexFile& file, ClientDataset& row, const QString& document) {
    // The document arrives padded to 14, so emptiness is tested after trimming.
    if (document.trimmed().isEmpty())
        file.log(kContract, QStringLiteral("DESFOR"), QStringLiteral("DOCUMENTO"), CampoVazio);
    checkFilled(file, row, "DATA_INICIO", kContract, "CONTRATOS", "INICIO DA VIGENCIA");
    checkFilled(file, row, "DATA_FIM", kContract, "CONTRATOS", "FINAL DA VIGENCIA");
    checkFilled(file, row, "DATA_ASS", kContract, "CONTRATOS", "DATA DA ASSINATURA");
    checkFilled(file, row, "DATA_PUB", kContract, "CONTRATOS", "DATA DE PUBLICACAO");
}

void writeAdditive(AnnexFile& file, ClientDataset& row) {
    checkFilled(file, row, "INICIO", kAdditive, "CONTRATOSADITAMENTO", "DATA INICIAL");
    checkFilled(file, row, "FIM", kAdditive, "CONTRATOSADITAMENTO", "DATA FINAL");
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("OBJETO"), objectOf(row));
    file.write(lic_records::additive(), RecordSource(row, values));
}

}  // namespace

std::vector<const RecordLayout*> Gera_LIC::records() {
    return {&lic_records::tender(), &lic_records::participant(), &lic_records::contract(),
            &lic_records::additive()};
}

// The participants, their won items, the tenders' contracts and the contracts' additives,
// each read once for the whole file.
void Gera_LIC::prepare(AnnexFile& file) {
    const LicScope scope = scopeOf(file);
    // Clearing here keeps tenders recorded by an earlier generation from hiding this file's waiver
    // contracts.
    citedWritten_.clear();
    documents_ = supplierDocuments(file);
    wonItems_.load(file, scope);
    CdsAux2.open(file, lic_statements::participants(scope), lic_records::participant());
    CdsAux3.open(file, lic_statements::tenderContracts(scope), lic_records::contract());
    CdsAux4.open(file, lic_statements::additives(scope), lic_records::additive());
}

ClientDataset& Gera_LIC::openMain(AnnexFile& file) {
    file.open(cdsAux, lic_statements::tenders(scopeOf(file)), {&lic_records::tender()});
    return cdsAux;
}

void Gera_LIC::writeRow(AnnexFile& file, ClientDataset& main) {
    checkTender(file, main);
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("OBJETO"), objectOf(main));
    file.write(lic_records::tender(), RecordSource(main, values));

    // The tender's process is a local value, and its address stays valid only while forEach calls
    // writeContract.
    const Value tender = value(main, "NUMLIC");
    const QString process = text(main, "PROCESSO");
    CdsAux2.forEach(tender, [&](ClientDataset& row) { writeParticipant(file, row, tender); });
    CdsAux3.forEach(tender, [&](ClientDataset& row) {
        // The CITED value is recorded before the contract is written, so afterRows can skip it.
        citedWritten_.insert(text(row, "CITED"));
        writeContract(file, row, &process);
    });
}

// The contracts by waiver of tender, but for those already listed under a tender of the file.
void Gera_LIC::afterRows(AnnexFile& file) {
    file.open(CdsAux5, lic_statements::contractsWithoutTender(scopeOf(file)),
              {&lic_records::contract()});
    for (CdsAux5.first(); !CdsAux5.eof(); CdsAux5.next()) {
        const Value cited = value(CdsAux5, "CITED");
        // A contract with no CITED is always written. One citing tender "12" is skipped when a
        // contract citing "12" was already written under a tender.
        if (cited.isNull() || !citedWritten_.contains(cited.toString()))
            writeContract(file, CdsAux5, nullptr);
    }
}

void Gera_LIC::writeParticipant(AnnexFile& file, ClientDataset& row, const Value& tender) {
    // Won items are found by tender and supplier CODIF; their list and total fill ITENS and TOTAL.
    const WonItemList won = wonItems_.of(tender, value(row, "CODIF"));
    // Participants take the row's own DOCUMENTO, while contracts take the supplier's first
    // registered document from documents_.
    const QString document = documentField(text(row, "DOCUMENTO"));
    checkFilled(file, row, "PROCESSO", kParticipant, "CADLIC", "PROCESSO");
    if (document.trimmed().isEmpty())
        file.log(kParticipant, QStringLiteral("DESFOR"), QStringLiteral("DOCUMENTO"), CampoVazio);
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("TIPO_DOC"), documentTypeOf(row));
    values.insert(QStringLiteral("DOCUMENTO"), document);
    values.insert(QStringLiteral("ITENS"), won.list);
    values.insert(QStringLiteral("TOTAL"), won.total);
    file.write(lic_records::participant(), RecordSource(row, values));
}

// A contract, checked against its tender's process when it is listed under its tender, then
// its additives.
void Gera_LIC::writeContract(AnnexFile& file, ClientDataset& row, const QString* tenderProcess) {
    // A CODIF absent from the map yields an empty string, which pads to blanks and is logged by
    // checkContract as a missing document.
    const QString document = documentField(documents_.value(text(row, "CODIF")));
    checkContractProcess(file, row, tenderProcess);
    checkContract(file, row, document);
    ComputedValues values = bimesterOpeningValues(file.inputs());
    values.insert(QStringLiteral("DOCUMENTO"), document);
    file.write(lic_records::contract(), RecordSource(row, values));
    // Additives are matched by the contract's CONTRATO value and written right after it.
    CdsAux4.forEach(value(row, "CONTRATO"),
                    [&](ClientDataset& additive) { writeAdditive(file, additive); });
}

}  // namespace albor
