/*
 * Splits a script into statements in one left-to-right scan. Quoted text and comments are consumed
 * whole, so a terminator inside them is never seen. Each statement is collected twice: as written,
 * which is what is returned, and with comments blanked out. finishStatement uses the blanked copy
 * to drop empty statements and COMMIT, and to change the terminator on SET TERM.
 */
#include "platform/firebird/script_splitter.h"

#include <QRegularExpression>

namespace albor::fb {
namespace {

// Walks the script keeping two texts per statement: as written, and with its comments
// blanked out, which decides what the statement is.
class Splitter {
  public:
    explicit Splitter(const QString& script) : script_(script) {}

    QStringList run() {
        // Each step advances by at least one character, so the loop ends.
        while (at_ < script_.size())
            step();
        // A final statement with no terminator is still kept.
        finishStatement();
        return statements_;
    }

  private:
    void step() {
        if (startsWith(terminator_)) {
            at_ += terminator_.size();
            finishStatement();
        } else if (startsWith(u"--")) {
            // A closer length of 0 leaves the newline in the script, where it is taken as ordinary
            // text.
            skipComment(script_.indexOf(u'\n', at_), 0);
        } else if (startsWith(u"/*")) {
            skipComment(script_.indexOf(QStringLiteral("*/"), at_ + 2), 2);
        } else if (script_[at_] == u'\'' || script_[at_] == u'"') {
            takeQuoted(script_[at_]);
        } else {
            take(1);
        }
    }

    bool startsWith(QStringView piece) const {
        return QStringView(script_).mid(at_).startsWith(piece);
    }

    // A quoted string or name; a doubled quote stays inside it.
    void takeQuoted(QChar quote) {
        qsizetype end = at_ + 1;
        for (;;) {
            end = script_.indexOf(quote, end);
            // With 'it''s', the first quote found is followed by another, so the search skips both
            // and finds the closing one. An unclosed quote takes the rest of the script.
            if (end < 0 || end + 1 >= script_.size() || script_[end + 1] != quote)
                break;
            end += 2;
        }
        take(end < 0 ? script_.size() - at_ : end + 1 - at_);
    }

    void skipComment(qsizetype end, qsizetype closerLength) {
        const qsizetype length = end < 0 ? script_.size() - at_ : end + closerLength - at_;
        written_ += script_.mid(at_, length);
        bare_ += u' ';
        at_ += length;
    }

    void take(qsizetype length) {
        const QString piece = script_.mid(at_, length);
        written_ += piece;
        bare_ += piece;
        at_ += length;
    }

    void finishStatement() {
        // Collapsing whitespace lets a statement split over lines, like "SET\n  TERM ^", match the
        // patterns below.
        const QString bare = bare_.simplified();
        const QString written = written_.trimmed();
        written_.clear();
        bare_.clear();
        static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression commit(QStringLiteral("^COMMIT(\\s+WORK)?$"),
                                               QRegularExpression::CaseInsensitiveOption);
        if (bare.isEmpty() || commit.match(bare).hasMatch())
            return;
        if (const auto term = setTerm.match(bare); term.hasMatch()) {
            // The new terminator applies from the next step on.
            terminator_ = term.captured(1);
            return;
        }
        statements_ << written;
    }

    const QString& script_;
    qsizetype at_ = 0;
    QString terminator_ = QStringLiteral(";");
    QString written_;
    QString bare_;
    QStringList statements_;
};

}  // namespace

QStringList splitScript(const QString& script) {
    return Splitter(script).run();
}

}  // namespace albor::fb
