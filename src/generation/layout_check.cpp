/*
 * Checks fixed-width annex text files against their record layouts and recognises an annex file
 * from its name. fieldProblem judges one field's text by its render kind and width. AnnexFileCheck
 * takes the lines in order, counting them and noting when the trailer has passed, picks a layout
 * for each detail line by record type and length, and collects each problem with its line number.
 * When a line is longer than its layout, it tries widening each text field by the excess and names
 * the field that lets every other field pass. recogniseAnnexFile matches a file name against each
 * entry's prefix, optional bimester-and-year digits and suffix.
 */
#include "generation/layout_check.h"

#include <QDate>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTime>

#include "platform/ansi/ansi.h"

namespace albor {
namespace {

constexpr qsizetype kShownLength = 20;  // a bad value is echoed up to this many characters

// Quotes a value for a message, cutting it after 20 characters and marking the cut with an
// ellipsis, so a 25-character value shows only its first 20 inside the quotes.
QString shown(const QString& text) {
    return u'"' + (text.size() > kShownLength ? text.left(kShownLength) + u'…' : text) + u'"';
}

// Empty text is not a number, so a blank digit field fails, and so does a lone minus sign in
// signedDigits.
bool allDigits(QStringView text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Allows one leading minus only: "-12" passes, while "--12" and "1-2" fail.
bool signedDigits(QStringView text) {
    return allDigits(text.startsWith(u'-') ? text.mid(1) : text);
}

// Only spaces count as blank; an empty text is blank too, since the loop finds nothing else.
bool isBlank(QStringView text) {
    for (QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

// The whole text must parse as day/month/year, so a date that does not exist, such as 31/02/2023,
// fails.
bool isDate(const QString& text) {
    return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")).isValid();
}

// Fixed, blank and sequence fields are named in messages by their kind; all other fields are named
// by their column.
QString fieldName(const RecordField& f) {
    switch (f.render) {
        case Render::Fixed:
            return QStringLiteral("FIXO");
        case Render::Blanks:
            return QStringLiteral("BRANCOS");
        case Render::Sequence:
            return QStringLiteral("SEQUENCIA");
        default:
            return f.column;
    }
}

// Columns are counted from 1: a field starts one past the sum of the widths before it, so with
// widths 1, 6 and 30 the third field starts at column 8.
int columnOf(const RecordLayout& layout, std::size_t index) {
    int column = 1;
    for (std::size_t i = 0; i < index; ++i)
        column += layout.fields()[i].width;
    return column;
}

// For that field, 30 wide from column 8, this reads "colunas 8-37".
QString place(const RecordLayout& layout, std::size_t index) {
    const int first = columnOf(layout, index);
    return QStringLiteral("campo %1 (colunas %2-%3)")
        .arg(fieldName(layout.fields()[index]))
        .arg(first)
        .arg(first + layout.fields()[index].width - 1);
}

QString tooLong(const char* what, qsizetype length, int width) {
    return QStringLiteral("%1 com %2 caracteres, o leiaute admite %3")
        .arg(QString::fromLatin1(what))
        .arg(length)
        .arg(width);
}

// Length is checked before digits, so a value that is both too long and not numeric is reported by
// its length; sign decides whether a leading minus is allowed.
std::optional<QString> numberProblem(const RecordField& f, const QString& text, bool sign) {
    if (text.size() > f.width)
        return tooLong("número", text.size(), f.width);
    if (!(sign ? signedDigits(text) : allDigits(text)))
        return shown(text) + (sign ? QStringLiteral(" não é um número")
                                   : QStringLiteral(" não é um número só de dígitos"));
    return std::nullopt;
}

// AsStored codes must fill their width exactly; other texts may be shorter but not longer, and
// every character must exist in Windows-1252.
std::optional<QString> textProblem(const RecordField& f, const QString& text) {
    if (f.render == Render::AsStored && text.size() != f.width)
        return QStringLiteral("código com %1 caracteres, o leiaute pede %2")
            .arg(text.size())
            .arg(f.width);
    if (text.size() > f.width)
        return tooLong("texto", text.size(), f.width);
    if (!ansi::representable(text))
        return QStringLiteral("texto com caractere fora do Windows-1252");
    return std::nullopt;
}

}  // namespace

// Money and plain numbers may be negative, while the digit-only kinds may not; DateText takes an
// all-blank value as no date, but Date demands a real one.
std::optional<QString> fieldProblem(const RecordField& f, const QString& text) {
    switch (f.render) {
        case Render::Padded:
        case Render::Cut:
        case Render::AsStored:
            return textProblem(f, text);
        case Render::Money:
        case Render::LdoMoney:
        case Render::Number:
            return numberProblem(f, text, true);
        case Render::Digits:
        case Render::ZeroFilled:
        case Render::Picture:
            return numberProblem(f, text, false);
        case Render::Fixed:
            if (text != f.text)
                return shown(text) + QStringLiteral(" onde o leiaute pede ") + shown(f.text);
            return std::nullopt;
        case Render::Blanks:
            if (!isBlank(text))
                return shown(text) + QStringLiteral(" onde o leiaute pede brancos");
            return std::nullopt;
        case Render::Date:
            if (!isDate(text))
                return shown(text) + QStringLiteral(" não é uma data dd/mm/aaaa válida");
            return std::nullopt;
        case Render::DateText:
            if (text.size() > f.width)
                return tooLong("texto", text.size(), f.width);
            if (!isBlank(text) && !isDate(text))
                return shown(text) + QStringLiteral(" não é uma data dd/mm/aaaa válida");
            return std::nullopt;
        case Render::Time:
            if (!QTime::fromString(text, QStringLiteral("hh:mm:ss")).isValid())
                return shown(text) + QStringLiteral(" não é uma hora hh:mm:ss válida");
            return std::nullopt;
        case Render::Sequence:
            // Exactly ten digits; checkFields also compares the value with the line's number.
            if (text.size() != 10 || !allDigits(text))
                return shown(text) + QStringLiteral(" não é um número de sequência de 10 dígitos");
            return std::nullopt;
    }
    // Reached only when render holds a value the switch does not name.
    return std::nullopt;
}

QString fieldPlace(const RecordLayout& layout, std::size_t index) {
    return place(layout, index);
}

AnnexFileCheck::AnnexFileCheck(const AnnexEntry& entry, QString bim, QString yy)
    : entry_(entry), bim_(std::move(bim)), yy_(std::move(yy)) {}

// Tags the text with the current line number, so a problem the caller finds lands on the line just
// given to line().
void AnnexFileCheck::problem(const QString& text) {
    problems_.push_back({line_, text});
}

void AnnexFileCheck::line(const QString& text) {
    // The count goes up before any check, so the first line is 1 and every problem carries the
    // number of the line being read.
    ++line_;
    const QString type = text.left(1);
    // After the trailer, each further record 9 is reported, but other text is reported only on the
    // first line after the trailer, because the flag is set on every such line.
    if (trailerSeen_) {
        if (type == u"9")
            problem(QStringLiteral("um segundo rodapé (registro 9)"));
        else if (!afterTrailerTold_)
            problem(QStringLiteral("texto depois do rodapé (registro 9)"));
        afterTrailerTold_ = true;
        return;
    }
    // A first line that is not a header is reported and left unchecked; the lines after it are
    // still checked as details.
    if (line_ == 1) {
        if (type != u"0") {
            problem(QStringLiteral("o arquivo não começa pelo cabeçalho (registro 0)"));
            return;
        }
        check(entry_.header, text);
        return;
    }
    if (type == u"0") {
        problem(QStringLiteral("um segundo cabeçalho (registro 0)"));
        return;
    }
    // The trailer is matched by its type before any detail layout, so a detail record of the same
    // type is never reached.
    if (type == entry_.trailer.recordType()) {
        trailerSeen_ = true;
        check(entry_.trailer, text);
        return;
    }
    // Layouts sharing a record type are told apart by the line's length.
    const RecordLayout* layout = layoutFor(type, static_cast<int>(text.size()));
    if (!layout) {
        problem(QStringLiteral("registro de tipo %1, que o leiaute do arquivo não tem")
                    .arg(shown(type)));
        return;
    }
    check(*layout, text);
}

void AnnexFileCheck::end() {
    if (line_ == 0)
        problems_.push_back({0, QStringLiteral("o arquivo está vazio")});
    else if (!trailerSeen_)
        problem(QStringLiteral("o arquivo não termina com o rodapé (registro 9)"));
}

// Prefers the layout of this type whose width equals the line's length; failing that it takes the
// first of the type, so a length error is reported against it. Returns nullptr when no layout has
// the type.
const RecordLayout* AnnexFileCheck::layoutFor(const QString& type, int length) const {
    const RecordLayout* first = nullptr;
    for (const RecordLayout* layout : entry_.records) {
        if (layout->recordType() != type)
            continue;
        if (layout->width() == length)
            return layout;
        if (!first)
            first = layout;
    }
    return first;
}

// A line longer than its layout is taken as one text field written past its width (texts are
// padded, never cut): the first field whose widening makes every other field right names it.
void AnnexFileCheck::check(const RecordLayout& layout, const QString& text) {
    const int expected = layout.width();
    const int length = static_cast<int>(text.size());
    const QString record = QStringLiteral("registro %1").arg(layout.recordType());
    if (length == expected) {
        // Passing the field count as the widened index means no field is skipped or widened, so
        // every field is checked.
        checkFields(layout, text, layout.fields().size(), 0);
        return;
    }
    const QString lengths =
        QStringLiteral("a linha tem %1 caracteres em vez de %2").arg(length).arg(expected);
    // Only an overlong line is explained as one overrun text; a short line, or one that no field
    // explains, gets the bare length message.
    if (length > expected) {
        if (const auto widened = overrunField(layout, text, length - expected)) {
            const RecordField& f = layout.fields()[*widened];
            const QString problemText = fieldProblem(f, text.mid(columnOf(layout, *widened) - 1,
                                                                 f.width + length - expected))
                                            .value_or(QString());
            problem(record + QStringLiteral(", ") + place(layout, *widened) + QStringLiteral(": ") +
                    problemText + QStringLiteral("; ") + lengths);
            return;
        }
    }
    problem(record + QStringLiteral(": ") + lengths);
}

// The text field that most likely ran past its width: among those whose widening leaves every
// other field right, the one that leaves the fewest texts looking like padding followed by more
// text (a field that did not overrun ends in its padding), then the widest.
std::optional<std::size_t> AnnexFileCheck::overrunField(const RecordLayout& layout,
                                                        const QString& text, int extra) {
    std::optional<std::size_t> best;
    int bestOdd = 0;
    // Only Padded and AsStored fields are candidates. A tie on the count goes to the wider field,
    // and between equal widths the earlier field stays because the comparisons are strict.
    for (std::size_t i = 0; i < layout.fields().size(); ++i) {
        const RecordField& f = layout.fields()[i];
        if (f.render != Render::Padded && f.render != Render::AsStored)
            continue;
        if (!fieldsFit(layout, text, i, extra))
            continue;
        const int odd = textsWithInnerPadding(layout, text, i, extra);
        if (!best || odd < bestOdd || (odd == bestOdd && f.width > layout.fields()[*best].width)) {
            best = i;
            bestOdd = odd;
        }
    }
    return best;
}

int AnnexFileCheck::textsWithInnerPadding(const RecordLayout& layout, const QString& text,
                                          std::size_t widened, int extra) {
    // Three or more spaces followed by a non-space; only Padded fields are tested, and the widened
    // field is read at its widened width.
    static const QRegularExpression paddingThenText(QStringLiteral("   +\\S"));
    int odd = 0;
    qsizetype at = 0;
    for (std::size_t i = 0; i < layout.fields().size(); ++i) {
        const RecordField& f = layout.fields()[i];
        const int width = f.width + (i == widened ? extra : 0);
        if (f.render == Render::Padded && paddingThenText.match(text.mid(at, width)).hasMatch())
            ++odd;
        at += width;
    }
    return odd;
}

bool AnnexFileCheck::fieldsFit(const RecordLayout& layout, const QString& text, std::size_t widened,
                               int extra) {
    // checkFields reports through problems_, so the trial notes the list's size, runs the check
    // and cuts the list back, leaving no trial problems behind.
    const std::size_t before = problems_.size();
    checkFields(layout, text, widened, extra);
    const bool fit = problems_.size() == before;
    problems_.resize(before);
    return fit;
}

// Every field but the widened one, at its place in this line; the sequence number is the
// line's number and the header carries the bimester and year of the file's name.
void AnnexFileCheck::checkFields(const RecordLayout& layout, const QString& text,
                                 std::size_t widened, int extra) {
    const QString record = QStringLiteral("registro %1, ").arg(layout.recordType());
    qsizetype at = 0;
    for (std::size_t i = 0; i < layout.fields().size(); ++i) {
        const RecordField& f = layout.fields()[i];
        const int width = f.width + (i == widened ? extra : 0);
        const QString value = text.mid(at, width);
        at += width;
        if (i == widened)
            continue;
        std::optional<QString> wrong = fieldProblem(f, value);
        if (!wrong && f.render == Render::Sequence && value.toInt() != line_)
            wrong = QStringLiteral("número %1 onde se esperava %2").arg(value, sequenceText(line_));
        // Header-only checks: the last two digits of the year and the bimester must match the file
        // name when the name carries them, and tipo must be O or R.
        if (!wrong && layout.recordType() == u"0") {
            if (f.column == u"ANO" && !yy_.isEmpty() && value.right(2) != yy_)
                wrong = QStringLiteral("ano %1, o nome do arquivo diz %2").arg(value, yy_);
            else if (f.column == u"bim" && !bim_.isEmpty() && value != bim_)
                wrong = QStringLiteral("bimestre %1, o nome do arquivo diz %2").arg(value, bim_);
            else if (f.column == u"tipo" && value != u"O" && value != u"R")
                wrong = shown(value) + QStringLiteral(" onde o leiaute pede O ou R");
        }
        if (wrong)
            problem(record + place(layout, i) + QStringLiteral(": ") + *wrong);
    }
}

std::optional<RecognisedFile> recogniseAnnexFile(const AnnexCatalogue& catalogue,
                                                 const QString& fileName) {
    // The folder is dropped and case is ignored, since the name and the entry's parts are both
    // upper-cased.
    const QString name = QFileInfo(fileName).fileName().toUpper();
    for (const AnnexEntry& e : catalogue.entries()) {
        const QString prefix = QRegularExpression::escape(e.baseName.prefix.toUpper());
        const QString suffix = QRegularExpression::escape(e.baseName.suffix.toUpper());
        // A period is a bimester from 01 to 06 followed by two year digits; with a prefix REC and
        // a suffix S, "rec0212s.txt" gives bim 02 and yy 12.
        const QString period =
            e.baseName.withPeriod ? QStringLiteral("(0[1-6])(\\d\\d)") : QString();
        const QRegularExpression rule(u'^' + prefix + period + suffix + QStringLiteral("\\.TXT$"));
        const QRegularExpressionMatch m = rule.match(name);
        // The first entry in catalogue order that matches wins; for a name without a period both
        // captures are empty.
        if (m.hasMatch())
            return RecognisedFile{&e, m.captured(1), m.captured(2)};
    }
    return std::nullopt;
}

}  // namespace albor
