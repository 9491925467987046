#pragma once

#include <QString>

#include "platform/value/value.h"

namespace albor {

enum class FieldType {
    String,
    Integer,
    Decimal,
    Float,
    Boolean,
    Date,
    DateTime,
    Time,
    Blob,
    TextBlob
};

// How a field was declared in a data packet; kept so that a loaded packet is saved with the
// same declarations. Empty for fields that came from elsewhere.
struct PacketFieldInfo {
    QString fieldType;  // "i2", "string.uni", "fixedFMT", "SQLdateTime", ...
    QString subtype;    // "Money", "Text", "WideText", "Binary", ...
    QString attrName;   // the XML-safe name used for the row attributes
    bool readOnly = false;
    bool hidden = false;
    bool linkField = false;
};

struct FieldDef {
    FieldDef() = default;
    FieldDef(QString name_, FieldType type_, int size_ = 0, int scale_ = 0, bool required_ = false)
        : name(std::move(name_)), type(type_), size(size_), scale(scale_), required(required_) {}

    QString name;
    FieldType type = FieldType::String;
    int size = 0;   // characters of a string, precision of a decimal, declared size of a memo
    int scale = 0;  // fraction digits of a decimal
    bool required = false;
    PacketFieldInfo packet;
};

// Lower-case word for the type, as messages and listings show it ("string", "datetime").
QString fieldTypeName(FieldType type);

// The value converted to what a field of the definition holds (null stays null): texts parse
// to numbers and dates, numbers take the field's scale, strings are cut to the field's size
// as the platform's string fields do. A value that does not convert throws ConversionError.
Value convertForField(const FieldDef& def, const Value& value);

// A time value read from a time, a date-time or a text ("hh:mm[:ss[.zzz]]").
QTime timeOfValue(const Value& value);

}  // namespace albor
