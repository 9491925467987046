#pragma once

#include <QHash>
#include <functional>

#include "generation/record_layout.h"
#include "generation/sql_text.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

class AnnexFile;

// The rows of a statement run once for a whole file, each naming the commitment it belongs to
// in its column COMMITMENT, found again by that key as each commitment is written.
class RowsByCommitment {
  public:
    explicit RowsByCommitment(QString name) : rows_(std::move(name)) {}

    void open(AnnexFile& file, const SqlText& sql, const RecordLayout& layout);
    // Puts the dataset on each row of the commitment in turn, in the statement's order.
    void forEach(const Value& commitment, const std::function<void(ClientDataset&)>& visit);

  private:
    ClientDataset rows_;
    QHash<std::int64_t, QList<int>> byKey_;
};

}  // namespace albor
