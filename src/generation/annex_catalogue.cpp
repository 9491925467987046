/*
 * Builds annex file names from the run's inputs and finds catalogue entries by key, by periodicity
 * or by the name a file would have for a run. The key, run-order and availability lookups are
 * shared with other catalogues through the catalogue templates. It also builds the header and
 * trailer layouts the entries use. A header takes its year, bimester, run kind, clock time and
 * date, court code and name as computed values, which the file writer supplies under those names.
 */
#include "generation/annex_catalogue.h"

#include "generation/catalogue_entries.h"

namespace albor {

QString BaseNameRule::of(const RunInputs& inputs) const {
    // With withPeriod set, bim "02" and yy() "12" give "REC" + "0212" + "S" = "REC0212S"; without
    // it, only prefix and suffix are joined, as in "OBRAS".
    return prefix + (withPeriod ? inputs.bim + inputs.yy() : QString()) + suffix;
}

QString AnnexEntry::fileName(const RunInputs& inputs) const {
    return baseName.of(inputs) + QStringLiteral(".TXT");
}

AnnexCatalogue::AnnexCatalogue(std::vector<AnnexEntry> entries) : entries_(std::move(entries)) {}

const AnnexEntry* AnnexCatalogue::find(const QString& key) const {
    return catalogue::withKey(entries_, key);
}

std::vector<const AnnexEntry*> AnnexCatalogue::inRunOrder() const {
    return catalogue::inRunOrder(entries_);
}

// Keeps the panel's order, not the run order. The pointers stay valid as long as the catalogue,
// because entries_ is set only by the constructor.
std::vector<const AnnexEntry*> AnnexCatalogue::of(Periodicity periodicity) const {
    std::vector<const AnnexEntry*> found;
    for (const AnnexEntry& e : entries_)
        if (e.periodicity == periodicity)
            found.push_back(&e);
    return found;
}

QStringList AnnexCatalogue::availableKeys() const {
    return catalogue::availableKeys(entries_);
}

// Rebuilds each entry's name for these inputs and compares exactly, so a name from another
// bimester or year, or in other letter case, gives nullptr. The first match wins.
const AnnexEntry* AnnexCatalogue::forFileName(const QString& fileName,
                                              const RunInputs& inputs) const {
    for (const AnnexEntry& e : entries_)
        if (e.fileName(inputs) == fileName)
            return &e;
    return nullptr;
}

namespace {

// A value of the run's inputs or of the clock.
RecordField input(RecordField f) {
    return field::computed(std::move(f));
}

// dateFirst only swaps the places of the HORA and DATA fields; both variants are otherwise the
// same.
RecordLayout header(const QString& kind, int filler, bool dateFirst) {
    const RecordField time = input(field::time(QStringLiteral("HORA")));
    const RecordField date = input(field::dateText(QStringLiteral("DATA")));
    // The court code is written as stored: its codes have four characters.
    return RecordLayout(
        QStringLiteral("0"),
        {field::fixed(QStringLiteral("0")), field::fixed(kind.leftJustified(10)),
         input(field::padded(QStringLiteral("ANO"), 4)),
         input(field::padded(QStringLiteral("bim"), 2)),
         input(field::padded(QStringLiteral("tipo"), 1)), dateFirst ? date : time,
         dateFirst ? time : date, input(field::asStored(QStringLiteral("codorgao"), 4)),
         input(field::cut(QStringLiteral("nomeorgao"), 100)), field::blanks(filler),
         field::sequence()});
}

}  // namespace

RecordLayout annexHeader(const QString& kind, int filler) {
    return header(kind, filler, false);
}

RecordLayout annexHeaderDateFirst(const QString& kind, int filler) {
    return header(kind, filler, true);
}

RecordLayout annexTrailer(int blanks) {
    return RecordLayout(QStringLiteral("9"), {field::fixed(QStringLiteral("9")),
                                              field::blanks(blanks), field::sequence()});
}

// Has no sequence field, so this trailer record carries no line number.
RecordLayout bareTrailer() {
    return RecordLayout(QStringLiteral("9"), {field::fixed(QStringLiteral("9"))});
}

}  // namespace albor
