/*
 * Fills a prepared statement's parameter buffer. Each value gets a Slot in its own type rather
 * than the parameter's, and the server converts it. bind computes the wanted slots, rebuilds the
 * metadata and offsets only when they differ from the current ones, then writes each value. Text
 * and binary values are encoded once per bind into bytes_, which write copies into the buffer or
 * into a blob. described_ holds the parameters as prepared and serves as the starting point for
 * slot choice.
 */
#include "platform/firebird/input_message.h"

#include <ibase.h>

#include <algorithm>

#include "platform/ansi/ansi.h"
#include "platform/firebird/blob_io.h"
#include "platform/firebird/wire_format.h"

namespace albor::fb {
namespace {

// An invalid date or time stands for no value, as a cleared date field does.
bool carriesNull(const Value& value) {
    // A null or invalid date, time or timestamp binds NULL, so its type never decides the layout.
    if (value.isNull())
        return true;
    if (value.holds<QDate>())
        return !value.get<QDate>().isValid();
    if (value.holds<QTime>())
        return !value.get<QTime>().isValid();
    if (value.holds<QDateTime>())
        return !value.get<QDateTime>().isValid();
    return false;
}

bool isTextOrBinary(const Value& value) {
    return value.holds<QString>() || value.holds<QByteArray>();
}

QByteArray bytesOf(const Value& value) {
    if (value.holds<QByteArray>())
        return value.get<QByteArray>();
    // Values of other types bound to a blob parameter are sent as their text, encoded.
    return ansi::encode(value.holds<QString>() ? value.get<QString>() : value.toString());
}

}  // namespace

InputMessage::InputMessage(Firebird::ThrowStatusWrapper* status,
                           Firebird::IMessageMetadata* described) {
    try {
        const unsigned count = described->getCount(status);
        for (unsigned i = 0; i < count; ++i) {
            described_.push_back(
                Slot{described->getType(status, i), described->getSubType(status, i),
                     described->getLength(status, i), described->getScale(status, i),
                     described->getCharSet(status, i)});
        }
    } catch (...) {
        described->release();
        throw;
    }
    described->release();
}

InputMessage::~InputMessage() {
    if (layout_)
        layout_->release();
}

InputMessage::Slot InputMessage::described(std::size_t index) const {
    // Values beyond the parameters still travel, so that the server reports the count.
    return index < described_.size() ? described_[index]
                                     : Slot{SQL_VARYING, 0, 1, 0, wire::kCharsetWin1252};
}

InputMessage::Slot InputMessage::textSlot(std::size_t index, bool binary) const {
    const Slot target = described(index);
    const bool targetIsBlob = target.type == SQL_BLOB;
    const auto size = static_cast<unsigned>(bytes_[index].size());
    // A blob parameter, or text longer than a VARCHAR can carry, travels as a blob. For example,
    // 40000 bytes of text for a VARCHAR(100) parameter go as a text blob and the server converts
    // them.
    if (targetIsBlob || size > wire::kMaxVaryingBytes) {
        const int subType = targetIsBlob ? target.subType : binary ? 0 : isc_blob_text;
        // A blob target keeps its own character set for bytes. Text blobs are WIN1252; other
        // subtypes get NONE.
        const unsigned charSet = binary ? (targetIsBlob ? target.charSet : wire::kCharsetNone)
                                 : subType == isc_blob_text ? wire::kCharsetWin1252
                                                            : wire::kCharsetNone;
        return Slot{SQL_BLOB, subType, sizeof(ISC_QUAD), 0, charSet};
    }
    const unsigned charSet = binary ? wire::kCharsetOctets : wire::kCharsetWin1252;
    // Room only grows: at least one byte, the target's declared length, and the previous slot's
    // length when its character set matches. For a VARCHAR(10) parameter, "ab" gets 10. A 30-byte
    // text then gets 30 and a rebuild, and a later "x" keeps 30 with no rebuild.
    unsigned room = std::max(size, 1u);
    if (target.type == SQL_TEXT || target.type == SQL_VARYING)
        room = std::max(room, target.length);
    if (index < slots_.size() && slots_[index].type == SQL_VARYING &&
        slots_[index].charSet == charSet) {
        room = std::max(room, slots_[index].length);
    }
    return Slot{SQL_VARYING, 0, room, 0, charSet};
}

InputMessage::Slot InputMessage::slotFor(std::size_t index, const Value& value) const {
    if (carriesNull(value))
        return index < slots_.size() ? slots_[index] : described(index);
    if (isTextOrBinary(value) || described(index).type == SQL_BLOB) {
        return textSlot(index, value.holds<QByteArray>());
    }
    if (value.holds<bool>())
        return Slot{SQL_BOOLEAN, 0, sizeof(FB_BOOLEAN), 0, 0};
    if (value.holds<std::int64_t>())
        return Slot{SQL_INT64, 0, sizeof(ISC_INT64), 0, 0};
    if (value.holds<Decimal>()) {
        // The scale is negated to match Firebird's negative scales. For example, 12.34 with scale
        // 2 goes as BIGINT 1234 with scale -2.
        return Slot{SQL_INT64, 0, sizeof(ISC_INT64), -value.get<Decimal>().scale(), 0};
    }
    if (value.holds<double>())
        return Slot{SQL_DOUBLE, 0, sizeof(double), 0, 0};
    if (value.holds<QDate>())
        return Slot{SQL_TYPE_DATE, 0, sizeof(ISC_DATE), 0, 0};
    if (value.holds<QTime>())
        return Slot{SQL_TYPE_TIME, 0, sizeof(ISC_TIME), 0, 0};
    // All remaining values are sent as timestamps.
    return Slot{SQL_TIMESTAMP, 0, sizeof(ISC_TIMESTAMP), 0, 0};
}

void InputMessage::bind(Session& session, Firebird::ITransaction* transaction,
                        const std::vector<Value>& values) {
    // Recorded even when empty, so that metadata() and buffer() return null for a run without
    // values.
    values_ = values.size();
    if (values.empty())
        return;
    bytes_.resize(values.size());
    wanted_.resize(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Same test slotFor uses for its text path, so bytes_ is filled exactly where textSlot or
        // write will read it.
        const bool asBytes =
            !carriesNull(values[i]) && (isTextOrBinary(values[i]) || described(i).type == SQL_BLOB);
        bytes_[i] = asBytes ? bytesOf(values[i]) : QByteArray();
        wanted_[i] = slotFor(i, values[i]);
    }
    // A first bind always builds, since there is no layout yet.
    if (wanted_ != slots_ || !layout_)
        rebuild(session);
    for (std::size_t i = 0; i < values.size(); ++i)
        write(session, transaction, i, values[i]);
}

void InputMessage::rebuild(Session& session) {
    Firebird::ThrowStatusWrapper* status = session.status();
    Firebird::IMetadataBuilder* builder =
        session.library().master->getMetadataBuilder(status, static_cast<unsigned>(wanted_.size()));
    Firebird::IMessageMetadata* layout = nullptr;
    try {
        for (unsigned i = 0; i < wanted_.size(); ++i) {
            const Slot& s = wanted_[i];
            builder->setType(status, i, s.type | 1);  // the low bit admits NULL
            builder->setSubType(status, i, s.subType);
            builder->setLength(status, i, s.length);
            builder->setScale(status, i, s.scale);
            builder->setCharSet(status, i, s.charSet);
        }
        layout = builder->getMetadata(status);
        offsets_.resize(wanted_.size());
        nullOffsets_.resize(wanted_.size());
        for (unsigned i = 0; i < wanted_.size(); ++i) {
            offsets_[i] = layout->getOffset(status, i);
            nullOffsets_[i] = layout->getNullOffset(status, i);
        }
        // The buffer is sized from the new layout and zeroed, so slots not written yet hold zeros.
        buffer_.assign(layout->getMessageLength(status), 0);
    } catch (...) {
        builder->release();
        if (layout)
            layout->release();
        throw;
    }
    builder->release();
    // The old layout is released only once the new metadata has been built.
    if (layout_)
        layout_->release();
    layout_ = layout;
    slots_ = wanted_;
}

void InputMessage::write(Session& session, Firebird::ITransaction* transaction, std::size_t index,
                         const Value& value) {
    const bool null = carriesNull(value);
    // The null indicator is written for every value; -1 marks NULL and the data area is then left
    // as it was.
    wire::write<std::int16_t>(&buffer_[nullOffsets_[index]], null ? -1 : 0);
    if (null)
        return;
    unsigned char* at = &buffer_[offsets_[index]];
    switch (slots_[index].type) {
        case SQL_VARYING: {
            const QByteArray& bytes = bytes_[index];
            // Two-byte length, then the bytes. textSlot made the slot's length at least this size,
            // so the copy fits.
            wire::write(at, static_cast<std::uint16_t>(bytes.size()));
            std::copy(bytes.cbegin(), bytes.cend(), at + 2);
            break;
        }
        case SQL_BLOB:
            // The blob is created in the statement's transaction, and its id is what goes into the
            // slot.
            wire::write(at, writeBlob(session, transaction, bytes_[index]));
            break;
        case SQL_BOOLEAN:
            wire::write<FB_BOOLEAN>(at, value.get<bool>() ? FB_TRUE : FB_FALSE);
            break;
        case SQL_INT64:
            // Decimal sends its unscaled units; the scale was already fixed in the slot.
            wire::write<ISC_INT64>(at, value.holds<Decimal>() ? value.get<Decimal>().units()
                                                              : value.get<std::int64_t>());
            break;
        case SQL_DOUBLE:
            wire::write(at, value.get<double>());
            break;
        case SQL_TYPE_DATE:
            wire::write(at, wire::fromDate(value.get<QDate>()));
            break;
        case SQL_TYPE_TIME:
            wire::write(at, wire::fromTime(value.get<QTime>()));
            break;
        case SQL_TIMESTAMP:
            wire::write(at, wire::fromDateTime(value.get<QDateTime>()));
            break;
    }
}

}  // namespace albor::fb
