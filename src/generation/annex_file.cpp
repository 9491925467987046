/*
 * Writes one annex file through the run's shared file services. begin creates the file and resets
 * the line counter, and writeHeader fills the header from the inputs and the clock. The
 * generator's records then go through write, and writeTrailer and finish close the file; abandon
 * drops it instead. Every record is rendered with the current line number as its sequence, and the
 * counter moves only in writeLine. Missing values and columns become LayoutError naming the annex
 * and record type.
 */
#include "generation/annex_file.h"

#include "generation/layout_check.h"
#include "installation/installation.h"
#include "platform/dataset/client_dataset.h"
#include "platform/process/termination.h"

namespace albor {

AnnexFile::AnnexFile(const AnnexEntry& entry, GenerationContext& context)
    : entry_(entry),
      context_(context),
      period_(BimesterPeriod::of(context.inputs.year(), context.inputs.bimester())),
      filter_(context.inputs) {}

void AnnexFile::open(ClientDataset& dataset, const SqlText& sql,
                     std::initializer_list<const RecordLayout*> layouts) {
    // Closing first lets one dataset be reused for another statement; the provider is given again
    // on each open.
    dataset.close();
    dataset.setProvider(installation().yearProvider());
    dataset.setCommandText(sql.text());
    dataset.setParams(sql.params());
    dataset.open();
    // Columns are checked only after open, once the dataset can report its fields.
    for (const RecordLayout* layout : layouts)
        checkColumns(*layout, dataset);
}

void AnnexFile::checkColumns(const RecordLayout& layout, const ClientDataset& dataset) const {
    for (const RecordField& f : layout.fields()) {
        // Fields with no column, and computed fields, are never looked up in the dataset, so only
        // the remaining columns must be present.
        if (f.column.isEmpty() || f.computed || dataset.hasField(f.column))
            continue;
        throw LayoutError(
            QStringLiteral("Anexo %1, registro %2: a coluna %3 não vem da consulta %4")
                .arg(entry_.key, layout.recordType(), f.column, dataset.name()));
    }
}

void AnnexFile::write(const RecordLayout& layout, const RecordSource& source) {
    RenderedRecord record;
    try {
        // line_ is passed as the sequence number, so the record carries the number of the line it
        // will occupy.
        record = layout.renderFields(source, line_);
    } catch (const MissingValue& missing) {
        throw LayoutError(QStringLiteral("Anexo %1, registro %2: falta o valor de %3")
                              .arg(entry_.key, layout.recordType(), missing.column));
    }
    // Logged before writeLine, while line_ still numbers this record rather than the next.
    logControlCharacters(layout, record);
    writeLine(record.line());
}

// A line break or other control character in a value would split the record or hide in it:
// the record is written with a blank in its place, and the field is logged.
void AnnexFile::logControlCharacters(const RecordLayout& layout, const RenderedRecord& record) {
    const auto& fields = layout.fields();
    for (const RecordField* replaced : record.controlCharactersReplaced)
        log(layout.recordType(), {},
            fieldPlace(layout, static_cast<std::size_t>(replaced - fields.data())) +
                QStringLiteral(": quebra de linha ou caractere de controle trocado por branco"),
            ForaDoLeiaute);
}

void AnnexFile::log(const QString& recordType, const QString& objectDescription,
                    const QString& fieldDescription, int code) {
    // Errors are filed under the base name, without ".TXT", at the current line number.
    context_.files.Log_erro(entry_.baseName.of(inputs()), recordType, line_, objectDescription,
                            fieldDescription, code);
}

void AnnexFile::begin() {
    line_ = 1;
    context_.files.CRIAR_ARQ(entry_.baseName.of(inputs()));
}

void AnnexFile::writeHeader() {
    // The clock is read once, so HORA and DATA come from the same moment.
    const QDateTime now = context_.clock();
    const RunInputs& in = inputs();
    write(entry_.header,
          RecordSource({{QStringLiteral("ANO"), in.ANO},
                        {QStringLiteral("bim"), in.bim},
                        {QStringLiteral("tipo"), in.tipo},
                        {QStringLiteral("HORA"), now.time().toString(QStringLiteral("hh:mm:ss"))},
                        {QStringLiteral("DATA"), now.date().toString(QStringLiteral("dd/MM/yyyy"))},
                        {QStringLiteral("codorgao"), in.codorgao},
                        {QStringLiteral("nomeorgao"), in.nomeorgao}}));
}

void AnnexFile::writeTrailer() {
    write(entry_.trailer, RecordSource());
}

void AnnexFile::finish() {
    context_.files.FECHA_ARQ();
}

void AnnexFile::abandon(const QString& reason) {
    context_.files.abandon(reason);
}

void AnnexFile::writeLine(const QString& line) {
    // Checking for a stop request before each line lets a stop asked from another thread take
    // effect between records. Events are handled after each line so that progress shows.
    process::stopIfAsked();
    context_.files.write(line);
    ++line_;
    context_.progress.processPendingEvents();
}

}  // namespace albor
