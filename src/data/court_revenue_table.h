#pragma once

#include <QHash>
#include <QString>
#include <vector>

namespace albor {

// The court's revenue table, "CODRE_TCE_QZ.XML" in the table-definitions folder: every
// court revenue code with its name and whether it may receive movement.
class CourtRevenueTable {
  public:
    static inline const QString kFileName = QStringLiteral("CODRE_TCE_QZ.XML");

    struct Entry {
        QString codre;  // the court's revenue code
        QString nomre;  // its name
        QString mov;    // "0" for a summary code that may not receive movement
    };

    // Loads the dataset file; a missing or malformed file raises the layer's error.
    void load(const QString& path);
    void clear();

    const std::vector<Entry>& entries() const { return entries_; }
    // Exact, case-sensitive lookup of a code as a statement returns it; null when absent.
    const Entry* find(const QString& codre) const;

  private:
    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_;
};

}  // namespace albor
