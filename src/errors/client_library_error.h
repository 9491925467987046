#pragma once

#include "platform/errors/error.h"

namespace albor {

// An error of the database client library that carries the library's numeric status code
// (335544375: the server is not running, ...). The handler explains it by the code alone.
class ClientLibraryError : public Error {
  public:
    ClientLibraryError(QString message, long code) : Error(std::move(message)), code_(code) {}
    long code() const { return code_; }

  private:
    long code_;
};

}  // namespace albor
