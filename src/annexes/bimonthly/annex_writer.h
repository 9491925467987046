#pragma once

#include <QDateTime>
#include <functional>

#include "generation/output_files.h"
#include "generation/progress.h"
#include "generation/record_layout.h"
#include "generation/run_inputs.h"

namespace albor {

// Writes one annex file: header, detail records and trailer, each closed by its
// sequence number (the line number), and logs field problems against the record
// being built.
class AnnexWriter {
public:
    using Clock = std::function<QDateTime()>;

    AnnexWriter(OutputFiles& files, const RunInputs& inputs, Progress& progress,
                Clock clock = &QDateTime::currentDateTime);

    // Resets the line counter and creates "<baseName>.TXT".
    void begin(const QString& baseName);
    // The header record: kind (10), year, bimester, type, time, date, court code,
    // name (100), `filler` blanks and the sequence number.
    void writeHeader(const QString& kind, int filler);
    void write(const RecordLayout& layout, const RecordValues& values);
    // "9", `blanks` blanks and the sequence number.
    void writeTrailer(int blanks);
    void finish();

    // The sequence number of the record being built.
    int sequence() const { return line_; }
    void log(const QString& recordType, const QString& objectDescription,
             const QString& fieldDescription, int code);

    const RunInputs& inputs() const { return inputs_; }
    Progress& progress() { return progress_; }

private:
    void writeLine(const QString& line);

    OutputFiles& files_;
    const RunInputs& inputs_;
    Progress& progress_;
    Clock clock_;
    QString baseName_;
    int line_ = 1;
};

// "REC" + bimester + two digits of the year (+ "S" for the budget-execution files).
QString annexBaseName(const QString& prefix, const RunInputs& inputs, bool budgetExecution);

}  // namespace albor
