#pragma once

#include <firebird/Interface.h>

#include <QByteArray>
#include <vector>

#include "platform/firebird/session.h"
#include "platform/value/value.h"

namespace albor::fb {

// The parameter buffer of a prepared statement. Each value travels in its own type
// (an integer as BIGINT, a Decimal as a scaled BIGINT, text as WIN1252 VARCHAR, ...) and
// the server converts it to the parameter's type, with its own rounding of scaled
// numbers and its own errors for text that is no number or date. The layout is
// rebuilt only when a value needs another type or more room than the last one had,
// so a statement run once per row keeps one buffer.
class InputMessage {
  public:
    // Reads the parameters' description and releases it.
    InputMessage(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* described);
    ~InputMessage();
    InputMessage(const InputMessage&) = delete;
    InputMessage& operator=(const InputMessage&) = delete;

    int parameterCount() const { return static_cast<int>(described_.size()); }

    // Fills the buffer from the values; blobs are created in the transaction.
    void bind(Session& session, Firebird::ITransaction* transaction,
              const std::vector<Value>& values);

    // Null when no values were bound.
    Firebird::IMessageMetadata* metadata() const { return values_ ? layout_ : nullptr; }
    unsigned char* buffer() { return values_ ? buffer_.data() : nullptr; }

  private:
    struct Slot {
        unsigned type = 0;
        int subType = 0;
        unsigned length = 0;
        int scale = 0;
        unsigned charSet = 0;
        bool operator==(const Slot&) const = default;
    };

    Slot described(std::size_t index) const;
    Slot slotFor(std::size_t index, const Value& value) const;
    Slot textSlot(std::size_t index, bool binary) const;
    void rebuild(Session& session);
    void write(Session& session, Firebird::ITransaction* transaction, std::size_t index,
               const Value& value);

    std::vector<Slot> described_;
    std::vector<Slot> slots_;   // the current layout
    std::vector<Slot> wanted_;  // the layout the current values need
    Firebird::IMessageMetadata* layout_ = nullptr;
    std::vector<unsigned> offsets_;
    std::vector<unsigned> nullOffsets_;
    std::vector<unsigned char> buffer_;
    std::vector<QByteArray> bytes_;  // the text and binary values of the current binding
    std::size_t values_ = 0;
};

}  // namespace albor::fb
