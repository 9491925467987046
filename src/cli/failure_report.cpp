#include "cli/failure_report.h"

#include "cli/console_messages.h"
#include "errors/app_exception.h"
#include "platform/errors/error.h"

namespace albor::cli {
namespace {

// The console's boxes, remembering whether the handler showed any.
class CountingMessages final : public ui::MessageService {
  public:
    explicit CountingMessages(QTextStream& err) : console_(err, false) {}

    ui::Button show(const ui::Message& message) override {
        shown_ = true;
        return console_.show(message);
    }
    std::optional<QString> pickFolder(const QString&) override { return std::nullopt; }
    std::optional<QString> pickFile(const QString&, const ui::FileFilter&) override {
        return std::nullopt;
    }
    bool shown() const { return shown_; }

  private:
    ConsoleMessages console_;
    bool shown_ = false;
};

}  // namespace

void reportFailure(const std::exception_ptr& error, QTextStream& err) {
    try {
        std::rethrow_exception(error);
    } catch (const FileError& e) {
        // Already in Portuguese and naming the file.
        err << e.message() << '\n';
        err.flush();
        return;
    } catch (...) {
    }
    CountingMessages messages(err);
    TfrmAppException handler({.messages = messages,
                              .endProgram = [] {},
                              .processPendingEvents = [] {},
                              .debuggerAttached = [] { return true; }});
    handler.AppException(error);
    // Some errors the window passes over in silence; a command still says why it stopped.
    if (!messages.shown())
        err << messageOf(error) << '\n';
    err.flush();
}

}  // namespace albor::cli
