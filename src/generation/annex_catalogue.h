#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "generation/record_layout.h"
#include "generation/run_inputs.h"

namespace albor {

class AnnexGenerator;

enum class Periodicity { Bimonthly, Annual };

// How a file's base name (the name without ".TXT") is made: the prefix, then the bimester
// and the year's last two digits when `withPeriod`, then the suffix ("REC0212S", "EMP0212",
// "OBRAS", "ANEXO29").
struct BaseNameRule {
    QString prefix = {};
    bool withPeriod = true;
    QString suffix = {};

    QString of(const RunInputs& inputs) const;
};

// A dataset file of another module that a file of an early year is made from; the run
// refuses to start without it, with the message given.
struct RequiredSourceFile {
    QString fileName;
    QString missingMessage;
    int lastYear = 0;  // required only up to this year
};

// Everything the program knows of one annex file. The generator panel, the run, the
// command line and the file list read it from here.
struct AnnexEntry {
    QString key = {};      // as the run and the command line name it: "REC", "A42", "29"
    QString caption = {};  // the check box's caption
    QString boxName = {};  // the check box's name
    int runOrder = 0;      // files are generated in ascending order
    Periodicity periodicity = Periodicity::Bimonthly;
    BaseNameRule baseName = {};
    RecordLayout header;  // computed values: ANO, bim, tipo, HORA, DATA, codorgao, nomeorgao
    RecordLayout trailer;
    // Whether a double click on its row in the file list opens its error log.
    bool logOpensFromList = false;
    std::optional<RequiredSourceFile> requiredSource = {};
    // Empty while the file is not built: its box cannot be ticked.
    std::function<std::unique_ptr<AnnexGenerator>()> generator = {};
    // The layouts of its detail records: the writer's own, which also check any file of it.
    std::vector<const RecordLayout*> records = {};

    bool isAnnual() const { return periodicity == Periodicity::Annual; }
    bool isAvailable() const { return bool(generator); }
    // The file's name in the target folder, "REC0212S.TXT".
    QString fileName(const RunInputs& inputs) const;
};

// The annex files, in the order of the generator panel.
class AnnexCatalogue {
  public:
    explicit AnnexCatalogue(std::vector<AnnexEntry> entries);

    const std::vector<AnnexEntry>& entries() const { return entries_; }
    const AnnexEntry* find(const QString& key) const;
    // The entries in the order every run generates them.
    std::vector<const AnnexEntry*> inRunOrder() const;
    // The entries of one periodicity, in the panel's order.
    std::vector<const AnnexEntry*> of(Periodicity periodicity) const;
    QStringList availableKeys() const;
    // The entry whose file a file-list row shows, for the run's inputs.
    const AnnexEntry* forFileName(const QString& fileName, const RunInputs& inputs) const;

  private:
    std::vector<AnnexEntry> entries_;
};

// The header record of the annex files: "0", the kind (10), ANO, bim, tipo, time and
// date of generation, the court code as stored, the name (100), `filler` blanks and the
// sequence number. The date-first variant puts the date before the time.
RecordLayout annexHeader(const QString& kind, int filler);
RecordLayout annexHeaderDateFirst(const QString& kind, int filler);
// "9", `blanks` blanks and the sequence number; or "9" alone.
RecordLayout annexTrailer(int blanks);
RecordLayout bareTrailer();

}  // namespace albor
