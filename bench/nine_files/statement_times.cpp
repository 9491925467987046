// Each statement of one file's floor, timed on its own on a year database, to find the one that
// does not grow with the municipality (e.g. a join on a column without an index):
//
//     build/bench/synthetic/synthetic-municipality /tmp/m.fdb --commitments 60000 ...
//     build/bench/nine_files/statement_times /tmp/m.fdb EMP

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "file_floors.h"
#include "platform/firebird/firebird.h"
#include "support/annex_bench.h"

int main(int argc, char** argv) {
    using namespace albor;
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: statement_times DATABASE FILE  (FILE: REC, DES, ... A42)\n");
        return 2;
    }
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = QString::fromLocal8Bit(argv[1]);
    db.open(params);
    for (const SqlText& sql : bench::floorStatements(db, QString::fromLocal8Bit(argv[2]))) {
        QElapsedTimer timer;
        timer.start();
        bench::fetchAll(db, sql);
        std::printf("%8.3f s  %.100s\n", static_cast<double>(timer.nsecsElapsed()) / 1e9,
                    qPrintable(sql.text()));
    }
    db.close();
    return 0;
}
