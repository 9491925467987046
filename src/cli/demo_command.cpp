#include "cli/demo_command.h"

#include <QDir>
#include <QFileInfo>

#include "app/funcoes.h"
#include "app/program_folder.h"
#include "app/vorm_ini.h"
#include "cli/exit_status.h"
#include "cli/usage.h"
#include "courtdb/schema/court_schema.h"
#include "dbbuild/year_schema.h"
#include "demo/demo_municipality.h"
#include "platform/firebird/firebird.h"
#include "platform/ini/ini_file.h"
#include "platform/odbc/connection.h"

namespace albor::cli {
namespace {

void buildYear(const QString& path, void (*fill)(fb::Connection&)) {
    dbbuild::createYearDatabase(path);
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = path;
    db.open(params);
    fill(db);
    db.close();
}

// The court program's field lists of the annexes the demo imports.
void courtFieldLists(const QString& court) {
    odbc::Connection db;
    db.open(court);
    const std::pair<const char*, int> lists[] = {{"tabanexo05campos", 25},
                                                 {"tabanexo06campos", 43}};
    for (const auto& [table, last] : lists)
        for (int campo = 1; campo <= last; ++campo)
            db.execute(
                QStringLiteral("INSERT INTO %1 (CAMPO) VALUES (?)").arg(QLatin1String(table)),
                {campo});
}

QString municipalityCnpj(const QString& yearDatabase) {
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = yearDatabase;
    db.open(params);
    fb::ResultSet rs = db.query(QStringLiteral("SELECT CGC FROM CADCLI"));
    return rs.next() ? rs.value(0).toString() : QString();
}

}  // namespace

int runDemoCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usageError(err, QStringLiteral("demo pede uma pasta: albor8-cli demo PASTA"));
    const QString dir = QDir(args.first()).absolutePath();
    if (QFileInfo::exists(dir + u'/' + kVormIni)) {
        err << "Já existe uma instalação em " << dir << " (" << kVormIni << ")." << '\n';
        return kRefused;
    }
    if (!QDir().mkpath(dir + QStringLiteral("/VORM_8/TABDEF"))) {
        err << "Não é possível criar o diretório: " << dir << '\n';
        return kFailure;
    }

    IniFile settings(dir + u'/' + kVormIni);
    settings.writeString(kVormSection, QStringLiteral("Servidor"), QString());
    settings.writeString(kVormSection, QStringLiteral("Caminho_Base_Dados"),
                         dir + QStringLiteral("/VORM_8/"));
    settings.writeString(kVormSection, QStringLiteral("Ano"), QString::number(demo::kDemoYear));
    settings.writeString(kVormSection, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"));

    // The paths the program itself will resolve from these settings.
    setProgramFolder(dir);
    const QString year = QString::number(demo::kDemoYear);
    const QString previous = QString::number(demo::kDemoYear - 1);
    const QString database = CaminhoSistema(QStringLiteral("B")) + "VORM" + year + ".FDB";
    const QString previousDatabase =
        CaminhoSistema(QStringLiteral("BA")) + "VORM" + previous + ".FDB";
    const QString tables = CaminhoSistema(QStringLiteral("TD"));
    QDir().mkpath(QFileInfo(database).path());
    QDir().mkpath(QFileInfo(previousDatabase).path());
    QDir().mkpath(tables);

    out << "Criando " << database << " ..." << Qt::endl;
    buildYear(database, demo::fillYear2012);
    out << "Criando " << previousDatabase << " ..." << Qt::endl;
    buildYear(previousDatabase, demo::fillYear2011);
    demo::writeCourtRevenueTable(tables + QString::fromLatin1(demo::kCourtRevenueTableFile));
    demo::writeClassificationReference(tables +
                                       QString::fromLatin1(demo::kClassificationReferenceFile));
    demo::writeLdoDatasetFiles(CaminhoSistema(QStringLiteral("D")));
    demo::writeRreoDatasetFiles(CaminhoSistema(QStringLiteral("D")));

    const QString court = dir + QStringLiteral("/ORVA/orva.db");
    QDir().mkpath(dir + QStringLiteral("/ORVA"));
    courtdb::createCourtDatabase(court);
    courtFieldLists(court);
    settings.writeString(QStringLiteral("ORVA") + year + u' ' + municipalityCnpj(database),
                         QStringLiteral("Caminho"), court);
    QDir().mkpath(dir + QStringLiteral("/saida"));

    out << "\nInstalação de demonstração criada em " << dir << ".\n"
        << "Janela principal:   albor8 --ini-dir " << dir << '\n'
        << "Linha de comando:   albor8-cli --ini-dir " << dir
        << " gerar --bimestre 2 --entidade 1 --pasta " << dir << "/saida --arquivos REC\n"
        << "Anexos da LDO:      albor8-cli --ini-dir " << dir
        << " gerar --bimestre 6 --entidade 1 --pasta " << dir
        << "/saida --arquivos 29,30,31,32,33,35,36,37\n"
        << "Importação do Orva: albor8-cli --ini-dir " << dir
        << " gerar --bimestre 2 --entidade 1 --pasta " << dir
        << "/saida --importar 05,06,07 --sim\n";
    return kSuccess;
}

}  // namespace albor::cli
