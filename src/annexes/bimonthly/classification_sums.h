#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "annexes/bimonthly/nullable_sum.h"

namespace albor {

class ClientDataset;

// Sums of some columns per classification key, built from rows read once: what a statement
// summing the rows of one classification would give, for every classification at once.
class ClassificationSums {
  public:
    explicit ClassificationSums(QStringList columns) : columns_(std::move(columns)) {}

    // Adds the row's columns to the sums of the key.
    void add(const QString& key, ClientDataset& row);
    // The sums of the key in the order of the columns; NULL sums for a key no row had and
    // for none (a classification with a NULL code matches no row).
    std::vector<NullableSum> of(const std::optional<QString>& key) const;

  private:
    QStringList columns_;
    QHash<QString, std::vector<NullableSum>> sums_;
};

}  // namespace albor
