#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/firebird/firebird.h"
#include "platform/value/value.h"

namespace albor::demo {

// Writes rows into one table through a statement prepared once, each row executed as soon as
// it is given. Runs in whatever transaction the connection has open.
class RowInsert {
  public:
    RowInsert(fb::Connection& db, const QString& table, const QStringList& columns);

    void row(const std::vector<Value>& values);
    void rows(const std::vector<std::vector<Value>>& values);

  private:
    QString table_;
    int width_;
    fb::Statement statement_;
};

// Runs work inside one transaction of the connection, committed at the end and rolled back
// when work throws. When the caller already has one open, work simply joins it.
void inOneTransaction(fb::Connection& db, const std::function<void()>& work);

}  // namespace albor::demo
