#pragma once

#include <QStringList>
#include <QTextStream>

namespace albor::cli {

// albor8-cli modelo23 --entidade E --ate DD/MM/AAAA [--todos] --pdf FILE: the Modelo 23
// report of the installation's year as a PDF file. Entity 0 is the consolidated report;
// --todos keeps the commitments whose two amounts are both zero.
int runModelo23Command(const QStringList& args, QTextStream& out, QTextStream& err);

}  // namespace albor::cli
