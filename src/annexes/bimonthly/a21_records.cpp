/*
 * Builds the fixed-width layouts of the agreements file's three detail records, each once, as a
 * function-local static. The small helpers turn Latin-1 column names into padded text, money and
 * date fields. Every layout goes through record(), which adds the common leading and trailing
 * fields, so each record lists only the fields that lie between them.
 */
#include "annexes/bimonthly/a21_records.h"

namespace albor::a21_records {
namespace {

RecordField text(const char* column, int width) {
    return field::padded(QString::fromLatin1(column), width);
}

RecordField money(const char* column) {
    return field::money(QString::fromLatin1(column));
}

RecordField date(const char* column) {
    return field::date(QString::fromLatin1(column));
}

// Type digit, ANO, bim, the fields of the record, then blanks, the movement number and the
// sequence number.
RecordLayout record(const char* type, std::vector<RecordField> fields, int blanks) {
    // The type digit is written as fixed text, ANO takes 4 characters and bim takes 2, so every
    // record opens with the same 7 characters.
    std::vector<RecordField> all{field::fixed(QString::fromLatin1(type)),
                                 field::computed(field::padded(QStringLiteral("ANO"), 4)),
                                 field::computed(field::padded(QStringLiteral("bim"), 2))};
    all.insert(all.end(), fields.begin(), fields.end());
    all.push_back(field::blanks(blanks));
    // IDMOV is computed rather than read from the row, and it is formatted by the picture "00000".
    all.push_back(
        field::computed(field::picture(QStringLiteral("IDMOV"), QStringLiteral("00000"))));
    all.push_back(field::sequence());
    // The layout is named by its type digit.
    return RecordLayout(QString::fromLatin1(type), std::move(all));
}

}  // namespace

const RecordLayout& agreement() {
    // The static is built on the first call and shared by every later call. C++ initialises it
    // only once, even with concurrent callers. CnpjRecebedor is computed, so its value does not
    // come from the statement's column. Two pairs of 30 blanks followed by 14 zeros sit between
    // ValorFonte and the dates.
    static const RecordLayout layout = record(
        "1",
        {text("NumeroProcesso", 10), field::computed(text("CnpjRecebedor", 14)),
         text("NomeRecebedor", 50), text("Objeto", 150), text("FonteRecurso", 38),
         money("ValorFonte"), field::blanks(30), field::fixed(QStringLiteral("00000000000000")),
         field::blanks(30), field::fixed(QStringLiteral("00000000000000")), date("InicioVigencia"),
         date("TerminoVigencia"), date("DataAssinatura"), date("DataPublicacao")},
        9);
    return layout;
}

const RecordLayout& transfer() {
    // DataEntregaRecurso and DataRecSaldo are written as date text, while DataPrestContas goes
    // through the date field. BALCO is a number 14 wide.
    static const RecordLayout layout =
        record("2",
               {text("PROCESSO", 10), field::blanks(1), text("CONTA", 51),
                field::dateText(QStringLiteral("DataEntregaRecurso")), money("ValorRepasse"),
                field::number(QStringLiteral("BALCO"), 14), money("ValorExecutado"),
                field::dateText(QStringLiteral("DataRecSaldo")), date("DataPrestContas")},
               9);
    return layout;
}

const RecordLayout& additive() {
    // Two blanks separate the contract number from the term number, and 7 trailing blanks close
    // the record before IDMOV.
    static const RecordLayout layout =
        record("3",
               {text("NumeroContrato", 10), field::blanks(2), text("NumeroTermo", 20),
                text("Objeto", 150), money("ValorAditivo"), date("VigIni"), date("VigFim"),
                date("DataAssinatura"), date("DTPUBL")},
               7);
    return layout;
}

}  // namespace albor::a21_records
