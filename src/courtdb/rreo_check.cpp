/*
 * Builds the check made before a run, which requires a stored RREO statement for the chosen
 * bimester in reais. It returns a refusal text, or an empty string when the statement passes.
 */
#include "courtdb/rreo_check.h"

#include "platform/dataset/client_dataset.h"

namespace albor::courtdb {

namespace {

constexpr double kThousands = 1000;

QString check(const RreoStatement& s, PrecheckSources& sources, int bimestre) {
    const QString refusal = QStringLiteral("Para efetuar a importação para o Anexo ") + s.annex +
                            QStringLiteral(" do Orva é necessário efetuar a Geração do Anexo ") +
                            s.rreoAnnex +
                            QStringLiteral(" do RREO (Port.553) para o Bimestre de Referência");
    ClientDataset* statement = sources.stored(s.file);
    if (!statement)
        return refusal + QStringLiteral("!!!");
    if (!s.bimField.isEmpty()) {
        // For an older file without the bimester field, and only when a notice is set, the notice
        // is given and the bimester is not compared.
        if (!s.olderFileNotice.isEmpty() && !statement->hasField(s.bimField))
            sources.notice(s.olderFileNotice);
        else if (statement->fieldByName(s.bimField).asFloat() != bimestre)
            return refusal + QStringLiteral("!!!");
    }
    // A statement in thousands is refused even when its bimester matches.
    if (statement->fieldByName(s.unitField).asFloat() == kThousands)
        return refusal + QStringLiteral(" em Unidade (R$ 1)!!!");
    return {};
}

}  // namespace

// The description is moved into the lambda, so the returned check keeps its own copy.
std::function<QString(PrecheckSources&, int)> rreoStatementCheck(RreoStatement statement) {
    return [s = std::move(statement)](PrecheckSources& sources, int bimestre) {
        return check(s, sources, bimestre);
    };
}

}  // namespace albor::courtdb
