#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "generation/record_layout.h"
#include "platform/dataset/client_dataset.h"
#include "platform/text/sql_text.h"

namespace albor {

class AnnexFile;

// The rows of a statement run once for a whole file, each naming in its key column (GROUP_KEY
// unless told otherwise) the row of the main statement it belongs to, found again by that key
// as each main row is written.
class RowsByKey {
  public:
    explicit RowsByKey(QString name, QString keyColumn = QStringLiteral("GROUP_KEY"))
        : rows_(std::move(name)), keyColumn_(std::move(keyColumn)) {}

    void open(AnnexFile& file, const SqlText& sql, const RecordLayout& layout);
    // Puts the dataset on each row of the key in turn, in the statement's order.
    void forEach(const Value& key, const std::function<void(ClientDataset&)>& visit);

  private:
    ClientDataset rows_;
    QString keyColumn_;
    QHash<QString, QList<int>> byKey_;
};

}  // namespace albor
