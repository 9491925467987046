#pragma once

#include <QDate>
#include <QString>

namespace albor::reports {

// What the Modelo 23 report is asked for.
struct Modelo23Choices {
    int exercicio = 0;  // the product's year: registered amounts stand as of its 31 December
    int entidade = 0;   // 0: every entity (consolidated)
    QDate ate;          // payments and cancellations count up to this date, included
    bool somenteComValores = true;  // leave out rows whose two amounts are both zero
};

// The first item of the entity list, the consolidated report.
inline constexpr const char* kConsolidado = "0000 - CONSOLIDADO";

// The text of an entity's item: "0007 - NOME"; numbers above 9999 keep all their digits.
QString entidadeItem(int entidade, const QString& nome);

// The whole entity number of an item ("12345 - NOME" gives 12345, the consolidated item 0).
int entidadeDoItem(const QString& item);

}  // namespace albor::reports
