#pragma once

#include <QString>
#include <vector>

#include "platform/value/value.h"

namespace albor {

// A statement built piece by piece, with every value bound as a parameter ("?") in the
// place where it stands in the text.
class SqlText {
  public:
    SqlText() = default;
    explicit SqlText(QString text) : text_(std::move(text)) {}

    SqlText& operator<<(const QString& piece) {
        text_ += piece;
        return *this;
    }
    SqlText& operator<<(const char* piece) { return *this << QString::fromUtf8(piece); }
    SqlText& operator<<(const SqlText& other) {
        text_ += other.text_;
        params_.insert(params_.end(), other.params_.begin(), other.params_.end());
        return *this;
    }
    // Appends a parameter marker bound to the value.
    SqlText& bind(const Value& value) {
        text_ += u'?';
        params_.push_back(value);
        return *this;
    }

    const QString& text() const { return text_; }
    const std::vector<Value>& params() const { return params_; }
    bool isEmpty() const { return text_.isEmpty(); }

  private:
    QString text_;
    std::vector<Value> params_;
};

}  // namespace albor
