#pragma once

#include <QString>
#include <optional>

#include "platform/dataset/field_def.h"

namespace albor {

// A field's declaration in a data packet: as loaded, or derived from the field's type.
struct PacketType {
    QString fieldType;
    QString subtype;
};
PacketType packetTypeOf(const FieldDef& def);

// The field type a packet declaration stands for; nullopt for an unknown one.
std::optional<FieldType> fieldTypeOfPacket(const QString& fieldType, const QString& subtype);

// Whether the declaration's text is written in ASCII with a reference for every character
// above 0x7F (string.uni and WideText), whatever the file's variant.
bool isWideText(const PacketType& type);

// Row attribute text (already unescaped) to a value of the field; nullopt when the text is
// not a valid value of the type.
std::optional<Value> parsePacketValue(const FieldDef& def, const QString& text);

// A field's value as a row attribute's text (not yet escaped).
QString formatPacketValue(const FieldDef& def, const PacketType& type, const Value& value);

}  // namespace albor
