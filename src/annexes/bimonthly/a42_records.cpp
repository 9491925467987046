/*
 * Defines the four fixed-width records of the managing-units file, each built once as a
 * function-local static. Each record begins with its fixed type digit and then lists its columns
 * with their widths. The helpers only convert Latin-1 column names into the matching field kinds.
 */
#include "annexes/bimonthly/a42_records.h"

namespace albor::a42_records {
namespace {

RecordField text(const char* column, int width) {
    return field::padded(QString::fromLatin1(column), width);
}

RecordField number(const char* column, int width) {
    return field::number(QString::fromLatin1(column), width);
}

RecordField digits(const char* column, int width) {
    return field::digits(QString::fromLatin1(column), width);
}

RecordField fixed(const char* text) {
    return field::fixed(QString::fromLatin1(text));
}

// A date column's text, as the run's short date format writes it.
RecordField dateText(const char* column) {
    return field::dateText(QString::fromLatin1(column));
}

}  // namespace

const RecordLayout& entity() {
    // Apart from DTNORMA's date text, the widths sum to 372. A blank run of 10 and another of 50
    // stand between BAIRRO and CEP.
    static const RecordLayout layout(
        QStringLiteral("1"),
        {fixed("1"), number("CODINSTITUT", 10), text("UNIDADEGESTORA", 100), digits("CNPJ", 14),
         text("PERSONALIDADE", 1), text("ADMINISTRACAO", 1), text("NATUREZA", 2), text("SITU", 1),
         text("NORMA", 20), dateText("DTNORMA"), text("LOGRADOURO", 50), text("BAIRRO", 50),
         field::blanks(10), field::blanks(50), number("CEP", 10), text("CIDADE", 50),
         text("UF", 2)});
    return layout;
}

const RecordLayout& responsiblePerson() {
    // The widths sum to 370. A fixed "3" follows CARGO. The mandate dates are computed, and the
    // trailing CODINSTITUT ties the person to its entity.
    static const RecordLayout layout(
        QStringLiteral("2"),
        {fixed("2"), digits("CPF", 11), text("NOME", 100), text("CARGO", 30), fixed("3"),
         field::computed(text("DATAINICIO", 10)), field::computed(text("DATAFIM", 10)),
         text("LOGRADOURO", 50), text("BAIRRO", 50), field::blanks(5), field::blanks(50),
         number("CEP", 10), text("CIDADE", 30), text("UF", 2), number("CODINSTITUT", 10)});
    return layout;
}

const RecordLayout& budgetUnit() {
    // Apart from DTNORMA, the widths sum to 378. Fourteen and ten zeros stand in fixed slots.
    // GESTORA is computed, because the budget-unit statement returns CODINSTUG and no GESTORA
    // column.
    static const RecordLayout layout(
        QStringLiteral("3"),
        {fixed("3"), number("CODINSTITUT", 10), text("NOME", 100), fixed("00000000000000"),
         text("SITU", 1), text("NORMA", 20), dateText("DTNORMA"), field::blanks(50),
         field::blanks(50), field::blanks(10), field::blanks(50), fixed("0000000000"),
         field::blanks(50), field::blanks(2), field::computed(number("GESTORA", 10))});
    return layout;
}

const RecordLayout& authoriser() {
    // The widths sum to 370. Only CODINSTITUT is read from the unit's row; the remaining fields
    // are computed, blank or fixed.
    static const RecordLayout layout(
        QStringLiteral("4"),
        {fixed("4"), field::computed(digits("CPF", 11)), field::computed(text("NOME", 100)),
         field::computed(text("CARGO", 30)), fixed("3"), field::blanks(20), field::blanks(50),
         field::blanks(50), field::blanks(5), field::blanks(50), fixed("0000000000"),
         field::blanks(30), field::blanks(2), number("CODINSTITUT", 10)});
    return layout;
}

}  // namespace albor::a42_records
