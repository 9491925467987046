#pragma once

#include <QString>
#include <cstdint>

#include "platform/errors/error.h"
#include "platform/value/decimal.h"

namespace albor {

class AnnexFile;
class ClientDataset;
struct LdoMember;

// A source of a budget-guidelines file that lacks a column or holds a value that is not a
// number: the message names the file or table and the column.
class LdoSourceError : public Error {
  public:
    using Error::Error;
};

// The rows of a member's statement for the run's year, in the dataset given and in the
// member's order: up to 2013 the planning module's dataset file, read straight from the data
// folder (never taken into the store nor renamed, so every run reads it again); later the
// year's rows of its LDO table.
class LdoSource {
  public:
    static LdoSource open(AnnexFile& file, const LdoMember& member, ClientDataset& dataset);

    // The value of the current row as an amount, or as a whole number.
    Decimal amount(ClientDataset& row, const QString& column) const;
    std::int64_t wholeNumber(ClientDataset& row, const QString& column) const;

  private:
    explicit LdoSource(QString where) : where_(std::move(where)) {}
    void requireColumns(const ClientDataset& dataset, const LdoMember& member) const;
    [[noreturn]] void notANumber(ClientDataset& row, const QString& column,
                                 const QString& kind) const;

    QString where_;  // "no arquivo ..." or "na tabela ..."
};

}  // namespace albor
