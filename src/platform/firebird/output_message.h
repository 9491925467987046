#pragma once

#include <firebird/Interface.h>

#include <vector>

#include "platform/firebird/firebird.h"
#include "platform/firebird/session.h"
#include "platform/value/value.h"

namespace albor::fb {

// The row buffer a statement fetches into, laid out as the server describes the
// statement's columns, and its decoding into values.
class OutputMessage {
  public:
    // Takes over the reference to the metadata.
    OutputMessage(Firebird::ThrowStatusWrapper* status, Firebird::IMessageMetadata* metadata);
    ~OutputMessage();
    OutputMessage(const OutputMessage&) = delete;
    OutputMessage& operator=(const OutputMessage&) = delete;

    const std::vector<Column>& columns() const { return columns_; }
    Firebird::IMessageMetadata* metadata() const { return metadata_; }
    unsigned char* buffer() { return buffer_.data(); }

    // The buffer's row into values, one per column; blobs are read in the transaction.
    void decode(Session& session, Firebird::ITransaction* transaction,
                std::vector<Value>& row) const;

  private:
    struct Field {
        unsigned type;
        int subType;
        int scale;
        unsigned charSet;
        unsigned length;
        unsigned offset;
        unsigned nullOffset;
    };

    Value decodeField(Session& session, Firebird::ITransaction* transaction,
                      const Field& field) const;

    Firebird::IMessageMetadata* metadata_;
    std::vector<Column> columns_;
    std::vector<Field> fields_;
    std::vector<unsigned char> buffer_;
};

}  // namespace albor::fb
