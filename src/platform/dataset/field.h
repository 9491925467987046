#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <cstdint>

#include "platform/dataset/field_def.h"

namespace albor {

class ClientDataset;

// One field of a client dataset, read and written on its current record. Reading a null
// gives "", 0, 0.00 or an invalid date; writing needs the dataset in edit or insert mode.
class Field {
  public:
    const FieldDef& def() const;
    const QString& name() const { return def().name; }
    FieldType type() const { return def().type; }
    int size() const { return def().size; }
    bool required() const { return def().required; }

    const Value& value() const;
    bool isNull() const { return value().isNull(); }
    QString asString() const { return value().toString(); }
    std::int64_t asInteger() const { return value().toInteger(); }
    Decimal asDecimal() const { return value().toDecimal(); }
    double asFloat() const { return value().toDouble(); }
    bool asBoolean() const { return value().toBool(); }
    QDate asDate() const { return value().toDate(); }
    QDateTime asDateTime() const { return value().toDateTime(); }
    QTime asTime() const { return timeOfValue(value()); }
    QByteArray asBytes() const { return value().toBytes(); }

    // Converts the value to the field's type (ConversionError when it does not convert).
    void setValue(const Value& value);
    void clear() { setValue(Value()); }

  private:
    friend class ClientDataset;
    Field(ClientDataset& dataset, int index) : dataset_(&dataset), index_(index) {}
    void checkIndex() const;

    ClientDataset* dataset_;
    int index_;
};

}  // namespace albor
