#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "generation/annex_catalogue.h"
#include "generation/record_layout.h"

namespace albor {

// What is wrong with one field's text for its declaration (width and kind), in Portuguese
// ("texto com 38 caracteres, o leiaute admite 30"); nullopt when it is right. The writer and
// the checker read the same declaration.
std::optional<QString> fieldProblem(const RecordField& field, const QString& text);

// "registro 2, campo CARGO (colunas 113-142)": the field of a layout where it is declared.
QString fieldPlace(const RecordLayout& layout, std::size_t index);

struct LineProblem {
    int line = 0;
    QString text;
};

// Checks an annex file line by line against its catalogue entry: the header first (its kind,
// and the bimester and year the file's name says), sequence numbers running 1..n, each
// detail line a record type of the file with its layout's length and fields, the trailer
// last. Lines are given without their CR LF; memory does not grow with the file.
class AnnexFileCheck {
  public:
    // `bim` and `yy` come from the file's name; empty when the name carries no period.
    AnnexFileCheck(const AnnexEntry& entry, QString bim, QString yy);

    void line(const QString& text);
    // After the last line.
    void end();
    // A problem the caller found in the current line (its bytes or its end).
    void problem(const QString& text);

    int lines() const { return line_; }
    const std::vector<LineProblem>& problems() const { return problems_; }

  private:
    void check(const RecordLayout& layout, const QString& text);
    bool fieldsFit(const RecordLayout& layout, const QString& text, std::size_t widened, int extra);
    void checkFields(const RecordLayout& layout, const QString& text, std::size_t widened,
                     int extra);
    std::optional<std::size_t> overrunField(const RecordLayout& layout, const QString& text,
                                            int extra);
    static int textsWithInnerPadding(const RecordLayout& layout, const QString& text,
                                     std::size_t widened, int extra);
    const RecordLayout* layoutFor(const QString& type, int length) const;

    const AnnexEntry& entry_;
    QString bim_;
    QString yy_;
    int line_ = 0;
    bool trailerSeen_ = false;
    bool afterTrailerTold_ = false;
    std::vector<LineProblem> problems_;
};

// The entry whose file name this is ("rec0212s.txt", "OBRAS.TXT", "ANEXO29.TXT"), with the
// bimester and the year's two digits the name carries; nullopt when it names no annex file.
struct RecognisedFile {
    const AnnexEntry* entry = nullptr;
    QString bim;
    QString yy;
};
std::optional<RecognisedFile> recogniseAnnexFile(const AnnexCatalogue& catalogue,
                                                 const QString& fileName);

}  // namespace albor
