/*
 * Checks a candidate court database path and saves it to the settings file. orvaPathProblem tests
 * the path text, then the file, then opens the file and looks for the annex tables. saveOrvaPath
 * asks before keeping a path that has a problem.
 */
#include "courtdb/orva_path_saving.h"

#include <QFileInfo>

#include "courtdb/court_database.h"
#include "platform/ini/ini_file.h"
#include "platform/ui/message_service.h"

namespace albor::courtdb {
namespace {

// The tables the imports replace, one per annex; the field lists come with them.
const QStringList kAnnexTables = {
    QStringLiteral("TABANEXO03MOVIMENTO"), QStringLiteral("TABANEXO05MOVIMENTO"),
    QStringLiteral("TABANEXO06MOVIMENTO"), QStringLiteral("TABANEXO07MOVIMENTO"),
    QStringLiteral("TABANEXO11MOVIMENTO"), QStringLiteral("TABANEXO12MOVIMENTO"),
    QStringLiteral("TABANEXO15MOVIMENTO"), QStringLiteral("TABANEXO16MOVIMENTO"),
    QStringLiteral("TABANEXO26EXTRATOS")};

// The missing tables come back in the order of kAnnexTables.
QStringList missingTables(CourtDatabase& db) {
    QStringList missing;
    for (const QString& table : kAnnexTables)
        if (!db.hasTable(table))
            missing << table;
    return missing;
}

}  // namespace

QString orvaPathProblem(const QString& path) {
    // A path of only spaces counts as not given.
    if (path.trimmed().isEmpty())
        return QStringLiteral("O caminho do banco de dados do Orva não foi informado.");
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("O arquivo \"%1\" não existe.").arg(path);
    if (!file.isFile())
        return QStringLiteral("\"%1\" não é um arquivo.").arg(path);
    try {
        CourtDatabase db(path);
        // Any other file opens as an empty database that lacks every table.
        const QStringList missing = missingTables(db);
        // When every table is missing, the file is treated as not a court database at all, rather
        // than as one lacking some tables.
        if (missing.size() == kAnnexTables.size())
            return QStringLiteral(
                       "O arquivo \"%1\" não é um banco de dados do Orva: não tem as "
                       "tabelas dos anexos.")
                .arg(path);
        // Some tables are missing: the message uses the singular or plural article and lists the
        // tables.
        if (!missing.isEmpty())
            return QStringLiteral("O banco de dados do Orva \"%1\" não tem %2 %3.")
                .arg(
                    path,
                    missing.size() == 1 ? QStringLiteral("a tabela") : QStringLiteral("as tabelas"),
                    missing.join(QStringLiteral(", ")));
    } catch (const Error& e) {
        // Failures to open the file are turned into a problem text instead of being passed on.
        return QStringLiteral("O arquivo \"%1\" não abre como banco de dados do Orva: %2")
            .arg(path, e.message());
    }
    return {};
}

bool saveOrvaPath(ui::MessageService& messages, const QString& settingsFile, const OrvaKey& key,
                  const QString& path) {
    // A line break is refused by the writer below, whatever the file.
    const bool oneLine = !path.contains(u'\r') && !path.contains(u'\n');
    // A path with a line break skips the file checks and the question, and goes straight to the
    // writer, which refuses it.
    if (const QString problem = oneLine ? orvaPathProblem(path) : QString(); !problem.isEmpty()) {
        const ui::Button answer =
            messages.show({QStringLiteral("Atenção"),
                           problem + QStringLiteral("\rGravar o caminho assim mesmo?"),
                           ui::Icon::Warning,
                           {ui::Button::Yes, ui::Button::No},
                           ui::Button::No});
        // Any answer other than Yes leaves the settings file unwritten.
        if (answer != ui::Button::Yes)
            return false;
    }
    try {
        writeOrvaPath(settingsFile, key, path);
    } catch (const LineBreakError& refused) {
        messages.show({QStringLiteral("Atenção"), refused.message(), ui::Icon::Warning});
        return false;
    }
    return true;
}

}  // namespace albor::courtdb
