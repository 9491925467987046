/*
 * Writes the DES expenditure file. afterHeader writes the program, project and unit registers,
 * then reads all figures and carried-over amounts into figures_ once. Each main row, one per
 * classification, then only looks its sums up by key. writeRow logs missing codes, builds the
 * computed values from those sums and the row, and writes record 4.
 */
#include "annexes/bimonthly/gera_des.h"

#include "annexes/bimonthly/classification_key.h"
#include "annexes/bimonthly/des_statements.h"
#include "generation/annex_file.h"

namespace albor {
namespace {

// The columns of the grouped figures, in the order the generator sums them.
enum Figure { Dotac, Altdo, Empmes, Empatual, Liqmes, Liqatual, Pagoatual };

Value at(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).value();
}

// The classification of a row of the main, figures or carried-over statement; none when a
// code is NULL.
std::optional<QString> classificationOf(ClientDataset& row) {
    // Main, figures and carried-over rows build their key from the same seven codes in the same
    // order, so a main row finds the sums of its own rows.
    return classificationKey({at(row, "CATEC"), at(row, "FONTERECURSO"), at(row, "CODLO"),
                              at(row, "FUNCAO"), at(row, "SUBFUNCAO"), at(row, "PROGRAMA"),
                              at(row, "PROJATIV")});
}

// Liquidations before the year are listed per category: the statement of one classification
// excludes those of its category only.
std::optional<QString> categoryOf(ClientDataset& row) {
    return classificationKey({at(row, "CATEC")});
}

// The figures statement's columns for a classification: its sums as NUMERIC(18,2), NULL
// where no allocation matched (written as zero); SUM(DOTAC) + SUM(ALTDO) is NULL when either
// sum is.
ComputedValues figureValues(const std::vector<NullableSum>& s) {
    // With DOTAC summing to 1000.00 and ALTDO to 250.00, DOT_ATUAL is 1250.00; with no alteration
    // matched, ALTDO is NULL and so is DOT_ATUAL, whatever the appropriation.
    const Value atual = s[Dotac].isNull() || s[Altdo].isNull()
                            ? Value()
                            : Value(s[Dotac].orZero() + s[Altdo].orZero());
    // The Figure indexes match the order of the column names the constructor gives figures_.
    return {{QStringLiteral("DOT_INICIAL"), s[Dotac].asMoney()},
            {QStringLiteral("DOT_ATUAL"), atual},
            {QStringLiteral("EMP_BIM"), s[Empmes].asMoney()},
            {QStringLiteral("EMP_EXERC"), s[Empatual].asMoney()},
            {QStringLiteral("LIQ_BIM"), s[Liqmes].asMoney()},
            {QStringLiteral("LIQ_EXERC"), s[Liqatual].asMoney()},
            {QStringLiteral("PAGO_EXERC"), s[Pagoatual].asMoney()}};
}

// The three register records share one shape: the type as a fixed first character, the codes
// padded to 10, the name padded to 255, five blanks and the sequence.
const RecordLayout& programRecord() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        {field::fixed(QStringLiteral("1")), field::padded(QStringLiteral("PROGRAMA"), 10),
         field::padded(QStringLiteral("NOME"), 255), field::blanks(5), field::sequence()});
    return layout;
}

const RecordLayout& projectRecord() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        {field::fixed(QStringLiteral("2")), field::padded(QStringLiteral("PROGRAMA"), 10),
         field::padded(QStringLiteral("PROJATIV"), 10), field::padded(QStringLiteral("NOME"), 255),
         field::blanks(5), field::sequence()});
    return layout;
}

const RecordLayout& unitRecord() {
    static const RecordLayout layout(
        QStringLiteral("3"),
        {field::fixed(QStringLiteral("3")), field::padded(QStringLiteral("UNIDADE"), 10),
         field::padded(QStringLiteral("NOME"), 255), field::blanks(5), field::sequence()});
    return layout;
}

// The category without its dots is padded like the other codes, so that a missing one leaves
// blanks in its place.
const RecordLayout& classificationRecord() {
    // The fixed "4 " puts a blank after the type; the fields marked computed are the ten names
    // writeRow supplies in its values.
    static const RecordLayout layout(
        QStringLiteral("4"), {field::fixed(QStringLiteral("4 ")),
                              field::computed(field::padded(QStringLiteral("CATEC"), 6)),
                              field::blanks(1), field::padded(QStringLiteral("FONTERECURSO"), 3),
                              field::padded(QStringLiteral("CODLO"), 10),
                              field::computed(field::padded(QStringLiteral("FUNCAO_SUBFUNCAO"), 5)),
                              field::padded(QStringLiteral("PROGRAMA"), 10),
                              field::padded(QStringLiteral("PROJATIV"), 10),
                              field::computed(field::money(QStringLiteral("DOT_INICIAL"))),
                              field::computed(field::money(QStringLiteral("DOT_ATUAL"))),
                              field::computed(field::money(QStringLiteral("EMP_BIM"))),
                              field::computed(field::money(QStringLiteral("EMP_EXERC"))),
                              field::computed(field::money(QStringLiteral("LIQ_BIM"))),
                              field::computed(field::money(QStringLiteral("LIQ_EXERC"))),
                              field::computed(field::money(QStringLiteral("PAGO_EXERC"))),
                              field::computed(field::money(QStringLiteral("RPNPROC"))),
                              field::blanks(45), field::sequence()});
    return layout;
}

void writeAll(AnnexFile& file, ClientDataset& rows, const RecordLayout& layout) {
    for (rows.first(); !rows.eof(); rows.next())
        file.write(layout, rows);
}

// The classification codes a row must have, in the order they are logged.
void checkCodes(AnnexFile& file, ClientDataset& main, const QString& catec) {
    const QString rt = QStringLiteral("1");
    // The category arrives without its dots, so one made only of dots or blanks is logged as empty
    // too.
    if (catec.trimmed().isEmpty())
        file.log(rt, QStringLiteral("DESPESA_NIVEL"), QStringLiteral("CODIGO DA DESPESA"),
                 CampoVazio);
    // A blank category is logged under DESPESA_NIVEL and each other missing code gets its own
    // EMPENHO/FICHA entry, so one row can log up to six entries, all with record type 1.
    static const std::pair<const char*, const char*> codes[] = {
        {"FONTERECURSO", "EMPENHO/FICHA - FONTE DE RECURSO NÃO INFORMADA"},
        {"PROGRAMA", "EMPENHO/FICHA - PROGRAMA NÃO INFORMADO"},
        {"PROJATIV", "EMPENHO/FICHA - PROJETO/ATIVIDADE NÃO INFORMADO"},
        {"FUNCAO", "EMPENHO/FICHA - FUNCÃO NÃO INFORMADO"},
        {"SUBFUNCAO", "EMPENHO/FICHA - SUBFUNCAO NÃO INFORMADO"},
    };
    for (const auto& [column, description] : codes)
        if (main.fieldByName(QLatin1StringView(column)).asString().trimmed().isEmpty())
            file.log(rt, QStringLiteral("EMPENHO/FICHA"), QString::fromUtf8(description),
                     CampoVazio);
}

}  // namespace

// The carried-over sums are grouped by category, so a liquidation before the year excludes the
// carried-over commitments of its whole category.
Gera_DES::Gera_DES()
    : figures_({QStringLiteral("DOTAC"), QStringLiteral("ALTDO"), QStringLiteral("EMPMES"),
                QStringLiteral("EMPATUAL"), QStringLiteral("LIQMES"), QStringLiteral("LIQATUAL"),
                QStringLiteral("PAGOATUAL")},
               classificationOf, categoryOf) {}

std::vector<const RecordLayout*> Gera_DES::records() {
    return {&programRecord(), &projectRecord(), &unitRecord(), &classificationRecord()};
}

ClientDataset& Gera_DES::openMain(AnnexFile& file) {
    file.open(CdsAux2, des_statements::mainQuery(file.filter()), {&classificationRecord()});
    return CdsAux2;
}

void Gera_DES::afterHeader(AnnexFile& file) {
    // The registers come right after the header; the figures are read afterwards, and only
    // writeRow uses them.
    writeRegisters(file);
    const EntityFilter& filter = file.filter();
    figures_.read(file, des_statements::figuresByClassification(file.period(), filter),
                  des_statements::liquidatedBeforeTheYear(filter),
                  des_statements::carriedOverCommitments(filter));
}

void Gera_DES::writeRegisters(AnnexFile& file) {
    const EntityFilter& filter = file.filter();
    // CdsAux10 serves the programs, projects and units in turn and is closed once the last is
    // written.
    file.open(CdsAux10, des_statements::programQuery(filter), {&programRecord()});
    writeAll(file, CdsAux10, programRecord());
    file.open(CdsAux10, des_statements::projectQuery(filter), {&projectRecord()});
    writeAll(file, CdsAux10, projectRecord());
    file.open(CdsAux10, des_statements::unitQuery(filter), {&unitRecord()});
    writeAll(file, CdsAux10, unitRecord());
    CdsAux10.close();
}

void Gera_DES::writeRow(AnnexFile& file, ClientDataset& main) {
    // Dots go from the category, so "3.3.90" becomes "3390", padded to 6; the key below is still
    // built from the column with its dots.
    const QString catec = main.fieldByName("CATEC").asString().remove(u'.');
    checkCodes(file, main, catec);
    const std::optional<QString> key = classificationOf(main);
    ComputedValues values = figureValues(figures_.figuresOf(key));
    // RPNPROC is the carried-over amount summed under the same key as the figures.
    values.insert(QStringLiteral("RPNPROC"), figures_.carriedOverOf(key));
    values.insert(QStringLiteral("CATEC"), catec);
    // Function and subfunction are joined without a separator, so "10" and "301" give "10301",
    // padded to 5.
    values.insert(QStringLiteral("FUNCAO_SUBFUNCAO"),
                  main.fieldByName("FUNCAO").asString() + main.fieldByName("SUBFUNCAO").asString());
    file.write(classificationRecord(), RecordSource(main, std::move(values)));
}

}  // namespace albor
