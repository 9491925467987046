#include "generation/record_layout.h"

#include <stdexcept>

#include "generation/formatters.h"

namespace albor {

namespace field {
FieldSpec padded(const QString& name, int width) { return {Render::Padded, width, name}; }
FieldSpec cut(const QString& name, int width) { return {Render::Cut, width, name}; }
FieldSpec money(const QString& name) { return {Render::Money, 14, name}; }
FieldSpec number(const QString& name, int width) { return {Render::Number, width, name}; }
FieldSpec zeroFilled(const QString& name, int width) { return {Render::ZeroFilled, width, name}; }
FieldSpec fixed(const QString& text) {
    return {Render::Fixed, static_cast<int>(text.size()), text};
}
FieldSpec blanks(int count) { return {Render::Blanks, count, {}}; }
FieldSpec date(const QString& name) { return {Render::Date, 10, name}; }
FieldSpec dateText(const QString& name, int width) { return {Render::DateText, width, name}; }
FieldSpec sequence() { return {Render::Sequence, 10, {}}; }
}  // namespace field

namespace {

const Value& valueOf(const RecordValues& values, const QString& name, const QString& type) {
    auto it = values.constFind(name);
    if (it == values.constEnd())
        throw std::logic_error(
            QStringLiteral("record %1 has no value for %2").arg(type, name).toStdString());
    return *it;
}

QString renderField(const FieldSpec& f, const Value& v) {
    switch (f.render) {
        case Render::Padded: return TamString(v.toString(), f.width);
        case Render::Cut: return TamString(v.toString().left(f.width), f.width);
        case Render::Money: return moneyField(v.toDecimal());
        case Render::Number: return TamValor(v.toString(), f.width);
        case Render::ZeroFilled: {
            const QString t = v.toString();
            return zero(f.width - static_cast<int>(t.size()), t);
        }
        case Render::Date: {
            const QDate d = v.isNull() ? QDate(1899, 12, 30) : v.toDate();
            return d.toString(QStringLiteral("dd/MM/yyyy"));
        }
        case Render::DateText: return TamString(v.toString(), f.width);
        case Render::Fixed:
        case Render::Blanks:
        case Render::Sequence: break;
    }
    return {};
}

}  // namespace

RecordLayout::RecordLayout(QString recordType, std::vector<FieldSpec> fields)
    : type_(std::move(recordType)), fields_(std::move(fields)) {}

QString RecordLayout::render(const RecordValues& values, int sequence) const {
    QString line;
    for (const FieldSpec& f : fields_) {
        switch (f.render) {
            case Render::Fixed: line += f.name; break;
            case Render::Blanks: line += Vazio(f.width); break;
            case Render::Sequence: line += sequenceText(sequence); break;
            default: line += renderField(f, valueOf(values, f.name, type_)); break;
        }
    }
    return line + QStringLiteral("\r\n");
}

QString sequenceText(int sequence) {
    const QString n = QString::number(sequence);
    return zero(10 - static_cast<int>(n.size()), n);
}

}  // namespace albor
