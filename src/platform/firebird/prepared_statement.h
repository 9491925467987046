#pragma once

#include <firebird/Interface.h>

#include <QString>
#include <memory>

#include "platform/firebird/input_message.h"
#include "platform/firebird/output_message.h"
#include "platform/firebird/session.h"

namespace albor::fb {

class Cursor;

// A statement prepared on the server with its parameter and row buffers. Its cursor
// keeps it alive, and it keeps its session alive, so each is ended before what it needs.
class PreparedStatement {
  public:
    // Prepares in the explicit transaction, or in a short one of its own.
    PreparedStatement(std::shared_ptr<Session> session, const QString& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    Session& session() const { return *session_; }
    Firebird::IStatement* statement() const;
    bool hasCursor() const { return hasCursor_; }
    // A plain SELECT, which an own transaction may run read-only.
    bool readsOnly() const { return readsOnly_; }
    InputMessage& input() { return *input_; }
    OutputMessage& output() { return *output_; }

    // Firebird opens one cursor per statement: a new run ends the previous one.
    void endOpenCursor();
    void setOpenCursor(Cursor* cursor) { openCursor_ = cursor; }
    void forgetCursor(Cursor* cursor);

  private:
    Firebird::IStatement* prepare(const QString& sql);

    std::shared_ptr<Session> session_;
    Firebird::IStatement* statement_ = nullptr;
    bool hasCursor_ = false;
    bool readsOnly_ = false;
    std::unique_ptr<InputMessage> input_;
    std::unique_ptr<OutputMessage> output_;
    Cursor* openCursor_ = nullptr;
};

}  // namespace albor::fb
