#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/firebird/firebird.h"
#include "platform/value/value.h"

class QTemporaryDir;

namespace albor::dbbuild {

// One column of a row to insert: {"NOME", "PREFEITURA MUNICIPAL"}.
struct Field {
    QString column;
    Value value;
};
using Row = std::vector<Field>;

// An exact amount written as text, for readable fixtures: money("1500.25").
Decimal money(const char* text);

// A year's database file for one test, filled from rows stated next to its assertions:
//
//     auto db = YearDatabase::fresh(tempDir);
//     db.insert("TABEMPRESA", {{"EMPRESA", 1}, {"NOME", "PREFEITURA MUNICIPAL"}});
//     db.rows("RECTAB", {"CODRE", "COD_TCE", "NOMRE"},
//             {{"1112.02.00", "11120200", "IPTU"}, {"1113.05.00", "11130500", "ISS"}});
//
// Each fresh database is a copy of a template built once from the schema (see
// template_database.h), so making one costs a file copy and databases never share rows.
// The file stays where it was made (inside the caller's temporary folder); the code under
// test opens it through params().
class YearDatabase {
  public:
    static constexpr const char* kDefaultFileName = "VORM.FDB";

    static YearDatabase fresh(const QString& folder,
                              const QString& fileName = QString::fromLatin1(kDefaultFileName));
    static YearDatabase fresh(const QTemporaryDir& folder,
                              const QString& fileName = QString::fromLatin1(kDefaultFileName));

    YearDatabase(YearDatabase&&) noexcept;
    YearDatabase& operator=(YearDatabase&&) noexcept;
    ~YearDatabase();

    const QString& path() const { return path_; }
    fb::ConnectionParams params() const;

    // The fixture's own attachment, opened on first use.
    fb::Connection& connection();
    // Detaches the fixture; a later insert or connection() attaches again.
    void close();

    void insert(const QString& table, const Row& row);
    // Rows given as values in the order of columns; all of them in one transaction.
    void rows(const QString& table, const QStringList& columns,
              const std::vector<std::vector<Value>>& values);

  private:
    explicit YearDatabase(QString path);

    QString path_;
    std::unique_ptr<fb::Connection> connection_;
};

}  // namespace albor::dbbuild
