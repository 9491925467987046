#pragma once

#include <QString>
#include <QStringList>

namespace albor {

// How one chosen import of a run ended, for the run's summary and its exit status.
struct ImportOutcome {
    enum class Kind {
        Done,      // the bimester's rows replaced
        Refused,   // the court database refused rows: rolled back, nothing changed
        NotRun,    // it could not run or stopped: nothing changed
        Skipped,   // not imported in this bimester
        Declined,  // the user chose not to replace the rows (or made no choice)
    };

    Kind kind = Kind::Done;
    int rowsWritten = 0;
    QString refusedRows;  // what names the refused rows: "campos 1, 3"
    QString reason;       // why it was not done

    static ImportOutcome done(int rowsWritten) { return {Kind::Done, rowsWritten, {}, {}}; }
    static ImportOutcome refused(QString rows) { return {Kind::Refused, 0, std::move(rows), {}}; }
    static ImportOutcome notRun(QString why) { return {Kind::NotRun, 0, {}, std::move(why)}; }
    static ImportOutcome skipped(QString why) { return {Kind::Skipped, 0, {}, std::move(why)}; }
    static ImportOutcome declined(QString why) { return {Kind::Declined, 0, {}, std::move(why)}; }
};

}  // namespace albor
