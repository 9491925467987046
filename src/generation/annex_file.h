#pragma once

#include <QSet>
#include <QString>
#include <initializer_list>

#include "generation/annex_catalogue.h"
#include "generation/bimester_period.h"
#include "generation/entity_filter.h"
#include "generation/generation_context.h"
#include "generation/record_layout.h"
#include "platform/errors/error.h"
#include "platform/text/sql_text.h"

namespace albor {

class ClientDataset;

// A record layout that names a column its statement does not return, or a computed value
// its generator does not give: a fault of the program, reported with the annex, the record
// type and the column.
class LayoutError : public Error {
  public:
    using Error::Error;
};

// The annex file being written: its entry in the catalogue, the run's inputs, the period and
// the entity or fund filter of its statements, the line counter (every record ends with its
// sequence number, the line number) and the error log of the record being built.
class AnnexFile {
  public:
    AnnexFile(const AnnexEntry& entry, GenerationContext& context);

    const AnnexEntry& entry() const { return entry_; }
    const RunInputs& inputs() const { return context_.inputs; }
    const BimesterPeriod& period() const { return period_; }
    const EntityFilter& filter() const { return filter_; }
    Installation& installation() { return context_.installation; }
    Progress& progress() { return context_.progress; }
    // The run's clock, which dates the headers.
    QDateTime now() const { return context_.clock(); }

    // Gives the dataset the statement and opens it on the year's database; a dataset opened
    // again with the same text runs the statement it prepared the first time. The layouts
    // that render its rows are checked against its columns.
    void open(ClientDataset& dataset, const SqlText& sql,
              std::initializer_list<const RecordLayout*> layouts = {});

    // Writes one record, CR LF included, and advances the line counter.
    void write(const RecordLayout& layout, const RecordSource& source);
    // The sequence number of the record being built.
    int sequence() const { return line_; }
    // Logs a field problem of the record being built.
    void log(const QString& recordType, const QString& objectDescription,
             const QString& fieldDescription, int code);

    // The lifecycle, driven by the file driver.
    void begin();
    void writeHeader();
    void writeTrailer();
    void finish();
    void abandon(const QString& reason);

  private:
    void checkColumns(const RecordLayout& layout, const ClientDataset& dataset) const;
    void logControlCharacters(const RecordLayout& layout, const RenderedRecord& record);
    void writeLine(const QString& line);

    const AnnexEntry& entry_;
    GenerationContext& context_;
    BimesterPeriod period_;
    EntityFilter filter_;
    int line_ = 1;
};

}  // namespace albor
