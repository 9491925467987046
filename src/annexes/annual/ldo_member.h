#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

#include "generation/record_layout.h"

namespace albor {

// Up to this year the planning module kept the statements as dataset files; later years
// keep them in the LDO tables of the year's database.
inline constexpr int kLastLdoDatasetYear = 2013;

// One file of the budget-guidelines family: where its rows come from, the order they are
// written in, how a stored code becomes the written one, and its detail record.
struct LdoMember {
    QString datasetFile;  // in the data folder, for the years up to kLastLdoDatasetYear
    QString table;        // in the year's database, for later years
    QString sortKey;
    // Stored code to written code. A member that renumbers reads COD as a whole number
    // and writes the codes the map does not name unchanged.
    std::map<std::int64_t, std::int64_t> renumbering;
    RecordLayout detail;

    bool renumbers() const { return !renumbering.empty(); }
    std::int64_t writtenCode(std::int64_t stored) const;
    // The columns the source must hold: the sort key and every column the detail shows.
    QStringList requiredColumns() const;
};

}  // namespace albor
