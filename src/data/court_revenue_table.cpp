#include "data/court_revenue_table.h"

#include "platform/dataset/client_dataset.h"

namespace albor {

void CourtRevenueTable::load(const QString& path) {
    clear();
    ClientDataset QrAux1(QStringLiteral("QrAux1"));
    QrAux1.loadFromFile(path);
    // Looked up before the loop so a table without one of them fails as the platform would.
    Field codre = QrAux1.fieldByName(QStringLiteral("CODRE"));
    Field nomre = QrAux1.fieldByName(QStringLiteral("NOMRE"));
    Field mov = QrAux1.fieldByName(QStringLiteral("MOV"));
    entries_.reserve(static_cast<std::size_t>(QrAux1.recordCount()));
    for (QrAux1.first(); !QrAux1.eof(); QrAux1.next()) {
        entries_.push_back({codre.asString(), nomre.asString(), mov.asString()});
        // The first occurrence wins, as a locate from the first row would find.
        if (!index_.contains(entries_.back().codre))
            index_.insert(entries_.back().codre, entries_.size() - 1);
    }
}

void CourtRevenueTable::clear() {
    entries_.clear();
    index_.clear();
}

const CourtRevenueTable::Entry* CourtRevenueTable::find(const QString& codre) const {
    auto it = index_.constFind(codre);
    return it == index_.constEnd() ? nullptr : &entries_[*it];
}

}  // namespace albor
