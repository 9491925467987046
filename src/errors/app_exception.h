#pragma once

#include <QString>
#include <exception>

#include "errors/error_report_services.h"

namespace albor {

// The application-wide handler of errors that no code handled: it explains each in
// Portuguese and returns, and the program goes on. It has no window; the name is the one the
// rest of the product knows it by.
class TfrmAppException {
  public:
    explicit TfrmAppException(ErrorReportServices services) : services_(std::move(services)) {}

    // Shows one box for the error, or none; never raises.
    void AppException(const std::exception_ptr& error) noexcept;

  private:
    void explain(const std::exception_ptr& error);
    void show(const ui::Message& message);

    ErrorReportServices services_;
};

// The error's text: the message of our own errors, what() of other standard exceptions,
// empty for anything else.
QString messageOf(const std::exception_ptr& error);

}  // namespace albor
