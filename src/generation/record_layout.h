#pragma once

#include <QHash>
#include <QString>
#include <vector>

#include "platform/value/value.h"

namespace albor {

// How one field of a fixed-width record is rendered.
enum class Render {
    Padded,      // text blank-filled to the width, never cut
    Cut,         // text cut to the width, then blank-filled
    Money,       // exact value, two decimals, zero-filled to 14 with the sign in front
    Number,      // a numeric text zero-filled to the width (sign in front)
    ZeroFilled,  // a code zero-filled on the left to the width
    Fixed,       // a constant text
    Blanks,      // a run of blanks
    Date,        // a date "dd/mm/yyyy"; a null date gives 30/12/1899
    DateText,    // a date's text "dd/mm/yyyy"; a null date gives blanks
    Sequence,    // the record's sequence number, 10 digits
};

struct FieldSpec {
    Render render;
    int width = 0;
    QString name;  // the value's name; the constant itself for Fixed
};

namespace field {
FieldSpec padded(const QString& name, int width);
FieldSpec cut(const QString& name, int width);
FieldSpec money(const QString& name);
FieldSpec number(const QString& name, int width);
FieldSpec zeroFilled(const QString& name, int width);
FieldSpec fixed(const QString& text);
FieldSpec blanks(int count);
FieldSpec date(const QString& name);
FieldSpec dateText(const QString& name, int width = 10);
FieldSpec sequence();
}  // namespace field

using RecordValues = QHash<QString, Value>;

// One record type of an annex file: its fields in order. render() builds the whole
// line, CR LF included.
class RecordLayout {
public:
    RecordLayout(QString recordType, std::vector<FieldSpec> fields);
    const QString& recordType() const { return type_; }
    const std::vector<FieldSpec>& fields() const { return fields_; }
    QString render(const RecordValues& values, int sequence) const;

private:
    QString type_;
    std::vector<FieldSpec> fields_;
};

// The 10-digit sequence number.
QString sequenceText(int sequence);

}  // namespace albor
