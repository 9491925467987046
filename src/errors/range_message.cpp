/*
 * Rebuilds the platform's numeric range error as a Portuguese sentence by cutting the English text
 * at fixed phrases. The value comes before "is not a valid value for field", and the field follows
 * it. The bounds sit on either side of "to" after "The allowed range is".
 */
#include "errors/range_message.h"

#include "errors/fill_in.h"

namespace albor {

namespace {

const QString kNotValid = QStringLiteral("is not a valid value for field");
const QString kRangeIs = QStringLiteral("The allowed range is");

// The field name between single quotes, or the text up to the sentence's end without them.
QString fieldName(const QString& text) {
    const qsizetype open = text.indexOf(u'\'');
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'\'', open + 1);
    if (close >= 0)
        return text.mid(open + 1, close - open - 1).trimmed();
    return text.section(u'.', 0, 0).trimmed();
}

// Field names the users know by a longer name.
QString displayName(const QString& field) {
    if (field == QStringLiteral("PercConsumo"))
        return QStringLiteral("Percentual de Consumo");
    if (field == QStringLiteral("PercPerda"))
        return QStringLiteral("Percentual da Perda");
    return field;
}

}  // namespace

QString rangeMessage(const QString& message) {
    const qsizetype notValid = message.indexOf(kNotValid);
    // Traced: "'150' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"
    // gives the value '150' with its quotes, the field PercConsumo shown as Percentual de Consumo,
    // minimum 0 and maximum 100.
    const QString value = message.left(notValid).trimmed();
    const QString afterValue = message.mid(notValid + kNotValid.size());
    const qsizetype rangeIs = afterValue.indexOf(kRangeIs);
    const QString field = fieldName(rangeIs < 0 ? afterValue : afterValue.left(rangeIs));
    // Without the range phrase both bounds are empty and the field is read from all the text after
    // the value.
    const QString range = rangeIs < 0 ? QString() : afterValue.mid(rangeIs + kRangeIs.size());
    const qsizetype to = range.indexOf(QStringLiteral("to"));
    const QString minimum = to < 0 ? range.trimmed() : range.left(to).trimmed();
    const QString maximum = to < 0 ? QString() : range.mid(to + 2).trimmed();
    return fillIn(QStringLiteral("O Valor Informado de: <{valor}%> é Inválido!!  O Valor do Campo  "
                                 "<{campo}>  deve estar entre  <{minimo}>  e  <{maximo}%>"),
                  {{QStringLiteral("{valor}"), value},
                   {QStringLiteral("{campo}"), displayName(field)},
                   {QStringLiteral("{minimo}"), minimum},
                   {QStringLiteral("{maximo}"), maximum}});
}

}  // namespace albor
