/*
 * Builds fixed-width record lines from layouts of typed fields. The field builders fill in each
 * rendering's width, column and text. A RecordSource answers column lookups from its computed
 * values first and its dataset row second. renderFields walks the layout in order: it writes
 * constants, blanks and the sequence itself, and renders every other field from the source's
 * value. Each rendered text has its control characters blanked, and line() joins the texts and
 * adds CR LF. width() sums the declared widths.
 */
#include "generation/record_layout.h"

#include "generation/formatters.h"
#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"
#include "platform/text/number_format.h"
#include "platform/value/date_text.h"

namespace albor {

namespace field {
RecordField padded(const QString& column, int width) {
    return {Render::Padded, width, column, {}};
}
RecordField cut(const QString& column, int width) {
    return {Render::Cut, width, column, {}};
}
RecordField money(const QString& column) {
    return {Render::Money, 14, column, {}};
}
RecordField ldoMoney(const QString& column) {
    return {Render::LdoMoney, 14, column, {}};
}
RecordField number(const QString& column, int width) {
    return {Render::Number, width, column, {}};
}
RecordField digits(const QString& column, int width) {
    return {Render::Digits, width, column, {}};
}
RecordField zeroFilled(const QString& column, int width) {
    return {Render::ZeroFilled, width, column, {}};
}
RecordField picture(const QString& column, const QString& pattern) {
    // The width is the pattern's length: "000000" gives 6.
    return {Render::Picture, static_cast<int>(pattern.size()), column, pattern};
}
RecordField fixed(const QString& text) {
    return {Render::Fixed, static_cast<int>(text.size()), {}, text};
}
RecordField blanks(int count) {
    return {Render::Blanks, count, {}, {}};
}
RecordField date(const QString& column) {
    return {Render::Date, 10, column, {}};
}
RecordField dateText(const QString& column, int width) {
    return {Render::DateText, width, column, {}};
}
RecordField time(const QString& column) {
    return {Render::Time, 8, column, {}};
}
RecordField asStored(const QString& column, int width) {
    return {Render::AsStored, width, column, {}};
}
RecordField sequence() {
    return {Render::Sequence, 10, {}, {}};
}
RecordField computed(RecordField f) {
    f.computed = true;
    return f;
}
}  // namespace field

namespace {

// The LDO statements keep currency values: four decimals, then the picture's two.
QString ldoMoney(const Value& v) {
    // Rescaled to four decimals before the picture, which then shows two; the result goes through
    // TamValor at width 14.
    return TamValor(
        text::picture(QStringLiteral("###,##0.00;-###,##0.00;"), v.toDecimal().rescaled(4)), 14);
}

QString documentDigits(QString text) {
    // Only these three separators go: "1.234/5-6" becomes "123456", and any other character stays.
    text.remove(u'.').remove(u'/').remove(u'-');
    return text;
}

QString renderValue(const RecordField& f, const Value& v) {
    switch (f.render) {
        case Render::Padded:
            return TamString(v.toString(), f.width);
        case Render::Cut:
            return TamString(v.toString().left(f.width), f.width);
        case Render::Money:
            return moneyField(v.toDecimal());
        case Render::LdoMoney:
            return ldoMoney(v);
        case Render::Number:
            return TamValor(v.toString(), f.width);
        case Render::Digits:
            return TamValor(documentDigits(v.toString()), f.width);
        case Render::ZeroFilled: {
            const QString t = v.toString();
            // The fill count is the width less the text's length: width 5 and "42" ask for 3
            // zeros, giving "00042".
            return zero(f.width - static_cast<int>(t.size()), t);
        }
        case Render::Picture:
            return text::picture(f.text, Decimal::fromInteger(v.toInteger()));
        case Render::Date: {
            // A null value renders as 30/12/1899 rather than blanks, unlike DateText.
            const QDate d = v.isNull() ? QDate(1899, 12, 30) : v.toDate();
            return dayMonthYear(d);
        }
        case Render::DateText:
        case Render::Time:
            return TamString(v.toString(), f.width);
        case Render::AsStored:
            // No padding or cutting, so a line holding this field has the stored text's length,
            // not necessarily what width() gives.
            return v.toString();
        case Render::Fixed:
        case Render::Blanks:
        case Render::Sequence:
            // renderFields handles these three itself and never passes them here; they fall
            // through to an empty text.
            break;
    }
    return {};
}

// Replaces each control character by a blank; true when there was one.
bool blankControlCharacters(QString& text) {
    bool replaced = false;
    for (QChar& c : text) {
        // Codes below 0x20 (tab, CR and LF among them) and DEL are replaced; characters from 0x80
        // up are kept.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            c = u' ';
            replaced = true;
        }
    }
    return replaced;
}

}  // namespace

const Value* RecordSource::find(const QString& column) const {
    // A computed value of the same name hides the row's column.
    if (const Value* given = computed_.find(column))
        return given;
    // A source built without a row offers only its computed values.
    if (!row_)
        return nullptr;
    const std::optional<Field> field = row_->findField(column);
    return field ? &field->value() : nullptr;
}

RecordLayout::RecordLayout(QString recordType, std::vector<RecordField> fields)
    : type_(std::move(recordType)), fields_(std::move(fields)) {}

QString RenderedRecord::line() const {
    QString all;
    for (const QString& f : fields)
        all += f;
    return all + QStringLiteral("\r\n");
}

RenderedRecord RecordLayout::renderFields(const RecordSource& source, int sequence) const {
    RenderedRecord record;
    record.fields.reserve(fields_.size());
    for (const RecordField& f : fields_) {
        switch (f.render) {
            case Render::Fixed:
                record.fields.push_back(f.text);
                break;
            case Render::Blanks:
                record.fields.push_back(Vazio(f.width));
                break;
            case Render::Sequence:
                record.fields.push_back(sequenceText(sequence));
                break;
            default: {
                const Value* value = source.find(f.column);
                // The first missing column ends rendering by exception, and the fields rendered
                // before it are discarded with the record.
                if (!value)
                    throw MissingValue{f.column};
                QString text = renderValue(f, *value);
                if (blankControlCharacters(text))
                    record.controlCharactersReplaced.push_back(&f);
                record.fields.push_back(std::move(text));
                break;
            }
        }
    }
    return record;
}

int RecordLayout::width() const {
    int total = 0;
    for (const RecordField& f : fields_)
        total += f.width;
    return total;
}

QString sequenceText(int sequence) {
    const QString n = QString::number(sequence);
    // Zero-filled on the left to ten digits: 42 gives "0000000042".
    return zero(10 - static_cast<int>(n.size()), n);
}

}  // namespace albor
