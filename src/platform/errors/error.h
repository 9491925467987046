#pragma once

#include <QString>
#include <exception>

namespace albor {

// Base of every error the program raises. The message is the text the
// application-wide handler matches and shows; what() gives it in UTF-8.
class Error : public std::exception {
  public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

  private:
    QString message_;
    QByteArray utf8_;
};

// Errors of the data-access layer: client datasets, providers and field access,
// with the platform's English texts ("QrAux1: Field 'MOV' not found", "Key violation").
class DatasetError : public Error {
  public:
    using Error::Error;
};

// A text that does not convert to a number or a date ("'abc' is not a valid integer value").
class ConversionError : public Error {
  public:
    using Error::Error;
};

// A file that cannot be created, read or written, or a folder that cannot be made.
class FileError : public Error {
  public:
    using Error::Error;
};

}  // namespace albor
