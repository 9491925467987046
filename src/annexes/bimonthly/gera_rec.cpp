/*
 * Writes the revenue file. prepare reads the deduction mode from the first REC value of its query,
 * or from an empty prefix when the query returns no rows. The revenue query opened in openMain and
 * the sources query in afterHeader both depend on that mode. After the header, afterHeader writes
 * one source-of-funds record per source row. writeRow then checks each revenue row and writes it,
 * logging problems without dropping the record.
 */
#include "annexes/bimonthly/gera_rec.h"

#include "generation/annex_file.h"
#include "installation/installation.h"

namespace albor {
namespace {

const QString kClassificacao = QStringLiteral("CLASSIFICAÇÃO DA RECEITA");

// Built once on first call and reused: a fixed "1", a 3-character source, a 255-character
// description, 11 blanks and the sequence number.
const RecordLayout& sourceRecord() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        {field::fixed(QStringLiteral("1")), field::padded(QStringLiteral("FONTERECURSO"), 3),
         field::padded(QStringLiteral("FONCODIGODESCR"), 255), field::blanks(11),
         field::sequence()});
    return layout;
}

// The fixed prefix is "2 ", two characters, ahead of a 9-character code, four money fields, the
// source and 80 blanks.
const RecordLayout& revenueRecord() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        {field::fixed(QStringLiteral("2 ")), field::padded(QStringLiteral("RECEITA"), 9),
         field::money(QStringLiteral("PREV_INICIAL")), field::money(QStringLiteral("PREV_ATUAL")),
         field::money(QStringLiteral("REALIZ_BIM")), field::money(QStringLiteral("REALIZ_EXERC")),
         field::padded(QStringLiteral("FONCODIGO"), 3), field::blanks(80), field::sequence()});
    return layout;
}

// The checks of one revenue row, logged against the record about to be written.
void checkRevenue(AnnexFile& f, const CourtRevenueTable& table, const QString& code,
                  const Decimal& bimestre, const Decimal& exercicio, const QString& fonte) {
    const QString rt = QStringLiteral("1");
    if (code.trimmed().isEmpty())
        f.log(rt, kClassificacao, QStringLiteral("RECEITA TCE"), CampoVazio);
    // A code found with mov "0" is logged as without movement; a code missing from the table is
    // logged as outside it.
    if (const auto* entry = table.find(code)) {
        if (entry->mov == u"0")
            f.log(rt, kClassificacao, QStringLiteral("CODIGO DA RECEITA TCE: ") + code,
                  ReceitaSemMovimento);
    } else {
        f.log(rt, kClassificacao, QStringLiteral("CODIGO DA RECEITA: ") + code,
              ReceitaForaTabelaTce);
    }
    // Deductions (codes beginning with 9) are carried as negative amounts.
    const bool deduction = code.startsWith(u'9');
    // Deductions are negative, so the comparison flips: a bimester of -50 against a year of -30
    // has exercicio > bimestre and is logged, since the bimester deducted more than the year.
    if (deduction ? exercicio > bimestre : bimestre > exercicio)
        f.log(rt, kClassificacao, QStringLiteral("CODIGO DA RECEITA TCE: ") + code,
              ReceitaInferiorBimestre);
    if (fonte.trimmed().isEmpty())
        f.log(rt, QStringLiteral("RECEITA"), QStringLiteral("FONTE DE RECURSO DA RECEITA: ") + code,
              CampoVazio);
}

}  // namespace

std::vector<const RecordLayout*> Gera_REC::records() {
    return {&sourceRecord(), &revenueRecord()};
}

void Gera_REC::prepare(AnnexFile& file) {
    ClientDataset Qraux3(QStringLiteral("Qraux3"));
    file.open(Qraux3, SqlText(rec_statements::deductionModeQuery()));
    // An empty result passes an empty prefix, so modeFromPrefix still decides a mode.
    mode_ = rec_statements::modeFromPrefix(
        Qraux3.isEmpty() ? QString() : Qraux3.fieldByName(QStringLiteral("REC")).asString());
}

ClientDataset& Gera_REC::openMain(AnnexFile& file) {
    file.open(cdsAux, rec_statements::mainQuery(mode_, file.period(), file.filter()),
              {&revenueRecord()});
    return cdsAux;
}

void Gera_REC::afterHeader(AnnexFile& file) {
    file.open(CdsAux10, rec_statements::sourcesQuery(mode_, file.period(), file.filter()),
              {&sourceRecord()});
    // Each source row is written straight from the dataset's columns, with no checks.
    for (CdsAux10.first(); !CdsAux10.eof(); CdsAux10.next())
        file.write(sourceRecord(), CdsAux10);
}

void Gera_REC::writeRow(AnnexFile& file, ClientDataset& main) {
    // The checks only log; the revenue record below is written whatever they find.
    checkRevenue(file, file.installation().courtRevenueTable(),
                 main.fieldByName(QStringLiteral("RECEITA")).asString(),
                 main.fieldByName(QStringLiteral("REALIZ_BIM")).asDecimal(),
                 main.fieldByName(QStringLiteral("REALIZ_EXERC")).asDecimal(),
                 main.fieldByName(QStringLiteral("FONCODIGO")).asString());
    file.write(revenueRecord(), main);
}

}  // namespace albor
