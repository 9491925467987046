#include "annexes/bimonthly/gera_rec.h"

#include "annexes/bimonthly/annex_writer.h"
#include "annexes/bimonthly/rec_statements.h"
#include "data/court_revenue_table.h"
#include "generation/dataset_query.h"

namespace albor {
namespace {

const QString kClassificacao = QStringLiteral("CLASSIFICAÇÃO DA RECEITA");

const RecordLayout& sourceRecord() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        {field::fixed(QStringLiteral("1")), field::padded(QStringLiteral("FONTERECURSO"), 3),
         field::padded(QStringLiteral("FONCODIGODESCR"), 255), field::blanks(11),
         field::sequence()});
    return layout;
}

const RecordLayout& revenueRecord() {
    static const RecordLayout layout(
        QStringLiteral("2"),
        {field::fixed(QStringLiteral("2 ")), field::padded(QStringLiteral("RECEITA"), 9),
         field::money(QStringLiteral("PREV_INICIAL")), field::money(QStringLiteral("PREV_ATUAL")),
         field::money(QStringLiteral("REALIZ_BIM")), field::money(QStringLiteral("REALIZ_EXERC")),
         field::padded(QStringLiteral("FONCODIGO"), 3), field::blanks(80), field::sequence()});
    return layout;
}

DeductionMode deductionMode(const GenerationContext& ctx) {
    ClientDataset Qraux3(QStringLiteral("Qraux3"));
    openQuery(Qraux3, ctx, SqlText(rec_statements::deductionModeQuery()));
    return rec_statements::modeFromPrefix(
        Qraux3.isEmpty() ? QString() : Qraux3.fieldByName(QStringLiteral("REC")).asString());
}

void writeSources(AnnexWriter& w, const GenerationContext& ctx, DeductionMode mode,
                  const BimesterPeriod& period, const EntityFilter& filter) {
    ClientDataset CdsAux10(QStringLiteral("CdsAux10"));
    openQuery(CdsAux10, ctx, rec_statements::sourcesQuery(mode, period, filter));
    Field fonte = CdsAux10.fieldByName(QStringLiteral("FONTERECURSO"));
    Field descr = CdsAux10.fieldByName(QStringLiteral("FONCODIGODESCR"));
    for (CdsAux10.first(); !CdsAux10.eof(); CdsAux10.next()) {
        w.write(sourceRecord(), {{QStringLiteral("FONTERECURSO"), fonte.asString()},
                                 {QStringLiteral("FONCODIGODESCR"), descr.asString()}});
    }
}

// The checks of one revenue row, logged against the record about to be written.
void checkRevenue(AnnexWriter& w, const CourtRevenueTable& table, const QString& code,
                  const Decimal& bimestre, const Decimal& exercicio, const QString& fonte) {
    const QString rt = QStringLiteral("1");
    if (code.trimmed().isEmpty())
        w.log(rt, kClassificacao, QStringLiteral("RECEITA TCE"), CampoVazio);
    if (const auto* entry = table.find(code)) {
        if (entry->mov == u"0")
            w.log(rt, kClassificacao, QStringLiteral("CODIGO DA RECEITA TCE: ") + code,
                  ReceitaSemMovimento);
    } else {
        w.log(rt, kClassificacao, QStringLiteral("CODIGO DA RECEITA: ") + code,
              ReceitaForaTabelaTce);
    }
    // Deductions (codes beginning with 9) are carried as negative amounts.
    const bool deduction = code.startsWith(u'9');
    if (deduction ? exercicio > bimestre : bimestre > exercicio)
        w.log(rt, kClassificacao, QStringLiteral("CODIGO DA RECEITA TCE: ") + code,
              ReceitaInferiorBimestre);
    if (fonte.trimmed().isEmpty())
        w.log(rt, QStringLiteral("RECEITA"), QStringLiteral("FONTE DE RECURSO DA RECEITA: ") + code,
              CampoVazio);
}

}  // namespace

void Gera_REC(GenerationContext& ctx) {
    AnnexWriter w(ctx.files, ctx.inputs, ctx.progress, ctx.clock);
    w.begin(annexBaseName(QStringLiteral("REC"), ctx.inputs, true));

    const BimesterPeriod period = BimesterPeriod::of(ctx.inputs.year(), ctx.inputs.bimester());
    const EntityFilter filter(ctx.inputs);
    const DeductionMode mode = deductionMode(ctx);

    ClientDataset cdsAux(QStringLiteral("cdsAux"));
    openQuery(cdsAux, ctx, rec_statements::mainQuery(mode, period, filter));
    ctx.progress.setFileMaximum(cdsAux.recordCount() + 2);

    w.writeHeader(QStringLiteral("RECEITA"), 10);
    ctx.progress.stepFile();
    writeSources(w, ctx, mode, period, filter);

    Field receita = cdsAux.fieldByName(QStringLiteral("RECEITA"));
    Field fonte = cdsAux.fieldByName(QStringLiteral("FONCODIGO"));
    Field inicial = cdsAux.fieldByName(QStringLiteral("PREV_INICIAL"));
    Field atual = cdsAux.fieldByName(QStringLiteral("PREV_ATUAL"));
    Field bimestre = cdsAux.fieldByName(QStringLiteral("REALIZ_BIM"));
    Field exercicio = cdsAux.fieldByName(QStringLiteral("REALIZ_EXERC"));
    for (cdsAux.first(); !cdsAux.eof(); cdsAux.next()) {
        const QString code = receita.asString();
        checkRevenue(w, ctx.courtRevenues, code, bimestre.asDecimal(), exercicio.asDecimal(),
                     fonte.asString());
        w.write(revenueRecord(), {{QStringLiteral("RECEITA"), code},
                                  {QStringLiteral("PREV_INICIAL"), inicial.value()},
                                  {QStringLiteral("PREV_ATUAL"), atual.value()},
                                  {QStringLiteral("REALIZ_BIM"), bimestre.value()},
                                  {QStringLiteral("REALIZ_EXERC"), exercicio.value()},
                                  {QStringLiteral("FONCODIGO"), fonte.asString()}});
        ctx.progress.stepFile();
    }

    w.writeTrailer(149);
    ctx.progress.stepFile();
    w.finish();
}

}  // namespace albor
