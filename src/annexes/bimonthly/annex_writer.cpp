/*
 * Writes annex files line by line through OutputFiles. begin names and creates the file and resets
 * the count; then the header, the records and the trailer each go through writeLine, whose count
 * becomes each record's sequence number. finish closes the file. log depends on begin having set
 * the base name.
 */
#include "annexes/bimonthly/annex_writer.h"

#include "generation/formatters.h"

namespace albor {

AnnexWriter::AnnexWriter(OutputFiles& files, const RunInputs& inputs, Progress& progress,
                         Clock clock)
    : files_(files), inputs_(inputs), progress_(progress), clock_(std::move(clock)) {}

void AnnexWriter::begin(const QString& baseName) {
    baseName_ = baseName;
    line_ = 1;
    files_.CRIAR_ARQ(baseName);
}

void AnnexWriter::writeHeader(const QString& kind, int filler) {
    // The court code is written as stored: its codes have four characters.
    const RecordLayout header(
        QStringLiteral("0"),
        {field::fixed(QStringLiteral("0")), field::padded(QStringLiteral("KIND"), 10),
         field::padded(QStringLiteral("ANO"), 4), field::padded(QStringLiteral("BIM"), 2),
         field::padded(QStringLiteral("TIPO"), 1), field::padded(QStringLiteral("HORA"), 8),
         field::padded(QStringLiteral("DATA"), 10), field::padded(QStringLiteral("CODORGAO"), 0),
         field::cut(QStringLiteral("NOMEORGAO"), 100), field::blanks(filler),
         field::sequence()});
    // The clock is read once, so the time and the date come from the same instant, and a caller
    // can pass a fixed clock.
    const QDateTime now = clock_();
    // The hh:mm:ss format fills HORA's 8 characters, and dd/MM/yyyy fills DATA's 10.
    writeLine(header.render({{QStringLiteral("KIND"), kind},
                             {QStringLiteral("ANO"), inputs_.ANO},
                             {QStringLiteral("BIM"), inputs_.bim},
                             {QStringLiteral("TIPO"), inputs_.tipo},
                             {QStringLiteral("HORA"), now.time().toString(QStringLiteral("hh:mm:ss"))},
                             {QStringLiteral("DATA"), now.date().toString(QStringLiteral("dd/MM/yyyy"))},
                             {QStringLiteral("CODORGAO"), inputs_.codorgao},
                             {QStringLiteral("NOMEORGAO"), inputs_.nomeorgao}},
                            line_));
}

void AnnexWriter::write(const RecordLayout& layout, const RecordValues& values) {
    // The current line number becomes the record's sequence number.
    writeLine(layout.render(values, line_));
}

void AnnexWriter::writeTrailer(int blanks) {
    // The trailer is assembled as text instead of a layout and appends its own CRLF.
    writeLine(QStringLiteral("9") + Vazio(blanks) + sequenceText(line_) + QStringLiteral("\r\n"));
}

void AnnexWriter::finish() { files_.FECHA_ARQ(); }

void AnnexWriter::log(const QString& recordType, const QString& objectDescription,
                      const QString& fieldDescription, int code) {
    // The problem is reported under the line number the record being built will get.
    files_.Log_erro(baseName_, recordType, line_, objectDescription, fieldDescription, code);
}

void AnnexWriter::writeLine(const QString& line) {
    files_.write(line);
    // The count moves only after the write, and the progress is kept alive on every line.
    ++line_;
    progress_.keepAlive();
}

QString annexBaseName(const QString& prefix, const RunInputs& inputs, bool budgetExecution) {
    // Prefix "REC", bim "02" and yy "13" give "REC0213", or "REC0213S" for budget execution.
    return prefix + inputs.bim + inputs.yy() + (budgetExecution ? QStringLiteral("S") : QString());
}

}  // namespace albor
