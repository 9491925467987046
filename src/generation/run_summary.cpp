/*
 * Collects a run's report lines, one per generated, failed or imported annex, and three flags for
 * errors, things not done and things left out. fileCompleted remembers each caption with the index
 * of its line, so a later fileChecked for that caption can append its layout problem count; a
 * check made before completion adds nothing. text() joins the lines with CR.
 */
#include "generation/run_summary.h"

namespace albor {

void RunSummary::fileCompleted(const QString& caption, FileState state) {
    // The index is taken before the line is appended, so it is that line's position.
    completed_.emplace_back(caption, lines_.size());
    if (state == FileState::CreatedWithErrors) {
        errors_ = true;
        lines_ << caption + QStringLiteral(": gerado com erros (veja o log de erros)");
    } else {
        lines_ << caption + QStringLiteral(": gerado");
    }
}

void RunSummary::fileFailed(const QString& caption, const QString& reason) {
    notDone_ = true;
    lines_ << caption + QStringLiteral(": não gerado (o arquivo anterior foi mantido): ") + reason;
}

void RunSummary::fileChecked(const QString& caption, int layoutProblems) {
    if (layoutProblems == 0)
        return;
    // Captions match without regard to case, and every matching completed file gets the note; a
    // failed file was never recorded here, so it gets none.
    for (const auto& [file, line] : completed_)
        if (file.compare(caption, Qt::CaseInsensitive) == 0)
            lines_[line] += QStringLiteral(
                                "; %1 problema(s) no leiaute do TCE/QZ (veja "
                                "\"Verificar Arquivos\")")
                                .arg(layoutProblems);
}

void RunSummary::imported(const QString& key, ImportOutcome outcome) {
    const QString annex = QStringLiteral("Anexo ") + key + QStringLiteral(": ");
    using Kind = ImportOutcome::Kind;
    switch (outcome.kind) {
        case Kind::Done:
            // Exactly one row takes the singular wording.
            lines_ << annex + (outcome.rowsWritten == 1
                                   ? QStringLiteral("importado, 1 linha gravada")
                                   : QStringLiteral("importado, %1 linhas gravadas")
                                         .arg(outcome.rowsWritten));
            return;
        case Kind::Refused:
            errors_ = true;
            lines_ << annex + QStringLiteral("não importado, o banco do Orva recusou os ") +
                          outcome.refusedRows + QStringLiteral("; nada foi alterado");
            return;
        case Kind::NotRun:
            notDone_ = true;
            lines_ << annex + QStringLiteral("não importado, nada foi alterado: ") + outcome.reason;
            return;
        case Kind::Skipped:
        case Kind::Declined:
            leftOut_ = true;
            lines_ << annex + QStringLiteral("não importado: ") + outcome.reason;
            return;
    }
}

bool RunSummary::anyNotDone() const {
    return notDone_;
}

bool RunSummary::anyErrors() const {
    return errors_;
}

bool RunSummary::anyLeftOut() const {
    return leftOut_;
}

QString RunSummary::text() const {
    // Lines are separated by CR alone, without LF.
    return lines_.join(u'\r');
}

}  // namespace albor
