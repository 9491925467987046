// Each statement of one file's floor, timed on its own on a year database, to find the one that
// does not grow with the municipality (e.g. a join on a column without an index):
//
//     build/bench/synthetic/synthetic-municipality /tmp/m.fdb --commitments 60000 ...
//     build/bench/nine_files/statement_times /tmp/m.fdb EMP

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>

#include "file_floors.h"
#include "platform/errors/error.h"
#include "platform/firebird/firebird.h"
#include "support/annex_bench.h"

namespace albor {
namespace {

void timeEachStatement(const QString& database, const QString& file) {
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = database;
    db.open(params);
    for (const SqlText& sql : bench::floorStatements(db, file)) {
        QElapsedTimer timer;
        timer.start();
        bench::fetchAll(db, sql);
        std::printf("%8.3f s  %.100s\n", static_cast<double>(timer.nsecsElapsed()) / 1e9,
                    qPrintable(sql.text()));
    }
    db.close();
}

}  // namespace
}  // namespace albor

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: statement_times DATABASE FILE  (FILE: REC, DES, ... A42)\n");
        return 2;
    }
    try {
        albor::timeEachStatement(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    } catch (const albor::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 3;
    } catch (const std::out_of_range&) {
        std::fprintf(stderr, "no such file: %s (REC, DES, DPF, EMP, LIC, SUP, A21, OBRAS, A42)\n",
                     argv[2]);
        return 2;
    }
    return 0;
}
