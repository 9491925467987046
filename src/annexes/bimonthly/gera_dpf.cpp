#include "annexes/bimonthly/gera_dpf.h"

#include "annexes/bimonthly/classification_key.h"
#include "annexes/bimonthly/dpf_statements.h"
#include "generation/annex_file.h"

namespace albor {
namespace {

enum Figure { Dotac, Altdo, Empmes, Empatual, Liqmes, Liqatual };

// Function, subfunction and kind are padded like every code, so that a short one cannot shift
// the values.
const RecordLayout& functionRecord() {
    static const RecordLayout layout(
        QStringLiteral("1"),
        {field::fixed(QStringLiteral("1 ")), field::padded(QStringLiteral("FUNCAO"), 2),
         field::padded(QStringLiteral("SUBFUNCAO"), 3), field::blanks(1),
         field::computed(field::money(QStringLiteral("DOT_INICIAL"))),
         field::computed(field::money(QStringLiteral("DOT_ATUAL"))),
         field::computed(field::money(QStringLiteral("EMP_BIM"))),
         field::computed(field::money(QStringLiteral("EMP_EXERC"))),
         field::computed(field::money(QStringLiteral("LIQ_BIM"))),
         field::computed(field::money(QStringLiteral("LIQ_EXERC"))),
         field::computed(field::money(QStringLiteral("RPNPROC"))),
         field::padded(QStringLiteral("TIPO"), 1), field::blanks(43), field::sequence()});
    return layout;
}

Value at(ClientDataset& row, const char* column) {
    return row.fieldByName(QLatin1StringView(column)).value();
}

// The kind an allocation's modality counts for: "2" for modality 91, "1" for any other; a
// NULL modality is neither (= '91' and <> '91' are both unknown).
Value kindOfModality(const Value& modalidade) {
    if (modalidade.isNull())
        return {};
    return classificationKey({modalidade}) == classificationKey({QStringLiteral("91")})
               ? QStringLiteral("2")
               : QStringLiteral("1");
}

// The key of an allocation's or carried-over commitment's row: function, subfunction and the
// kind of its allocation's modality.
std::optional<QString> keyOfModality(ClientDataset& row) {
    return classificationKey(
        {at(row, "FUNCAO"), at(row, "SUBFUNCAO"), kindOfModality(at(row, "MODALIDADE"))});
}

// The key of a main row: its kind decides which modalities its statements take.
std::optional<QString> keyOfMainRow(ClientDataset& row) {
    const Value kind =
        at(row, "TIPO").toString() == u"2" ? QStringLiteral("2") : QStringLiteral("1");
    return classificationKey({at(row, "FUNCAO"), at(row, "SUBFUNCAO"), kind});
}

// The figures statement's columns: COALESCE(SUM(...), 0) each.
ComputedValues figureValues(const std::vector<NullableSum>& s) {
    return {{QStringLiteral("DOT_INICIAL"), s[Dotac].orZero()},
            {QStringLiteral("DOT_ATUAL"), s[Dotac].orZero() + s[Altdo].orZero()},
            {QStringLiteral("EMP_BIM"), s[Empmes].orZero()},
            {QStringLiteral("EMP_EXERC"), s[Empatual].orZero()},
            {QStringLiteral("LIQ_BIM"), s[Liqmes].orZero()},
            {QStringLiteral("LIQ_EXERC"), s[Liqatual].orZero()}};
}

}  // namespace

Gera_DPF::Gera_DPF()
    : figures_({QStringLiteral("DOTAC"), QStringLiteral("ALTDO"), QStringLiteral("EMPMES"),
                QStringLiteral("EMPATUAL"), QStringLiteral("LIQMES"), QStringLiteral("LIQATUAL")},
               keyOfModality, keyOfModality) {}

std::vector<const RecordLayout*> Gera_DPF::records() {
    return {&functionRecord()};
}

ClientDataset& Gera_DPF::openMain(AnnexFile& file) {
    file.open(CdsAux2, dpf_statements::mainQuery(file.filter()), {&functionRecord()});
    return CdsAux2;
}

// A row's carried-over amount excludes the liquidations of its own function, subfunction and
// kind.
void Gera_DPF::afterHeader(AnnexFile& file) {
    const EntityFilter& filter = file.filter();
    figures_.read(file, dpf_statements::figuresByClassification(file.period(), filter),
                  dpf_statements::liquidatedBeforeTheYear(filter),
                  dpf_statements::carriedOverCommitments(filter));
}

void Gera_DPF::writeRow(AnnexFile& file, ClientDataset& main) {
    const std::optional<QString> key = keyOfMainRow(main);
    ComputedValues values = figureValues(figures_.figuresOf(key));
    values.insert(QStringLiteral("RPNPROC"), figures_.carriedOverOf(key));
    file.write(functionRecord(), RecordSource(main, std::move(values)));
}

}  // namespace albor
