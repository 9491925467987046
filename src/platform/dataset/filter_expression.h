#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "platform/value/value.h"

namespace albor {

// A record filter written as the datasets' filter texts are: comparisons (= <> < > <= >=)
// between fields and quoted or numeric literals, LIKE with % and _, IS [NOT] NULL, AND, OR,
// NOT and parentheses. Field names are plain words or in brackets.
class FilterExpression {
  public:
    // Gives the index of a field by name, throwing when there is no such field.
    using FieldLookup = std::function<int(const QString& name)>;

    // Throws DatasetError naming the problem when the text is not a valid expression.
    FilterExpression(const QString& text, const FieldLookup& lookup);
    ~FilterExpression();
    FilterExpression(FilterExpression&&) noexcept;
    FilterExpression& operator=(FilterExpression&&) noexcept;

    bool matches(const std::vector<Value>& values, Qt::CaseSensitivity cs) const;

    struct Node;

  private:
    std::unique_ptr<Node> root_;
};

// SQL LIKE: % stands for any run of characters, _ for one character.
bool matchesLike(const QString& text, const QString& pattern, Qt::CaseSensitivity cs);

}  // namespace albor
