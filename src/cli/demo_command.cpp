/*
 * Creates a demo installation in a folder that does not yet hold the settings file. It writes the
 * settings first and points the program folder at the new directory, so the paths CaminhoSistema
 * resolves for "B", "BA", "TD" and "D" belong to this installation. It then builds and fills the
 * year's and previous year's databases and writes the court tables and dataset files. Next it
 * creates the court program's database with its field lists and records its path under a section
 * named after the year and the municipality's CGC. Finally it prints example command lines.
 */
#include "cli/demo_command.h"

#include <QDir>
#include <QFileInfo>

#include "cli/exit_status.h"
#include "cli/usage.h"
#include "courtdb/schema/court_schema.h"
#include "dbbuild/year_schema.h"
#include "demo/demo_municipality.h"
#include "installation/funcoes.h"
#include "installation/program_folder.h"
#include "installation/vorm_ini.h"
#include "platform/firebird/firebird.h"
#include "platform/ini/ini_file.h"
#include "platform/odbc/connection.h"

namespace albor::cli {
namespace {

// Creates the empty year schema, then opens it with only the database path set and lets fill
// insert the data. The connection is closed before the next database is built.
void buildYear(const QString& path, void (*fill)(fb::Connection&)) {
    dbbuild::createYearDatabase(path);
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = path;
    db.open(params);
    fill(db);
    db.close();
}

// The court program's field lists of the annexes the demo imports, numbered from 1 up to the
// last field.
void numberedFieldLists(odbc::Connection& db) {
    // Each pair is a table and its last field number; for example, tabanexo15campos gets rows 1
    // through 18, 18 inserts in all.
    const std::pair<const char*, int> lists[] = {
        {"tabanexo05campos", 25}, {"tabanexo06campos", 43}, {"TABANEXO11MUNCAMPOS", 130},
        {"tabanexo12campos", 59}, {"tabanexo15campos", 18}, {"tabanexo16campos", 39}};
    for (const auto& [table, last] : lists)
        for (int campo = 1; campo <= last; ++campo)
            db.execute(
                QStringLiteral("INSERT INTO %1 (CAMPO) VALUES (?)").arg(QLatin1String(table)),
                {campo});
}

// Annex 03's fields, texts named after the lines of the net current revenue statement, with
// their sphere: the last two are the state's ("E"), which the municipality's import leaves out.
void rclFieldList(odbc::Connection& db) {
    const std::pair<const char*, const char*> fields[] = {
        {"1", "M"},    {"11", "M"},   {"116", "M"},  {"117", "M"},  {"118", "M"},  {"119", "M"},
        {"1191", "M"}, {"12", "M"},   {"13", "M"},   {"14", "M"},   {"15", "M"},   {"16", "M"},
        {"17", "M"},   {"1706", "M"}, {"1707", "M"}, {"1708", "M"}, {"1709", "M"}, {"1710", "M"},
        {"1711", "M"}, {"1712", "M"}, {"1713", "M"}, {"18", "M"},   {"2", "M"},    {"22", "M"},
        {"24", "M"},   {"25", "M"},   {"26", "M"},   {"3", "M"},    {"4", "E"},    {"5", "E"}};
    for (const auto& [campo, esfera] : fields)
        db.execute(QStringLiteral("INSERT INTO tabanexo03campos (CAMPO, ESFERA) VALUES (?, ?)"),
                   {QString::fromLatin1(campo), QString::fromLatin1(esfera)});
}

void courtFieldLists(const QString& court) {
    odbc::Connection db;
    db.open(court);
    numberedFieldLists(db);
    rclFieldList(db);
}

QString municipalityCnpj(const QString& yearDatabase) {
    fb::Connection db;
    fb::ConnectionParams params;
    params.database = yearDatabase;
    db.open(params);
    fb::ResultSet rs = db.query(QStringLiteral("SELECT CGC FROM CADCLI"));
    // Takes CGC from the first row CADCLI returns, or an empty string when the table has no rows.
    return rs.next() ? rs.value(0).toString() : QString();
}

}  // namespace

int runDemoCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 1 || args.first().startsWith(u'-'))
        return usageError(err, QStringLiteral("demo pede uma pasta: albor8-cli demo PASTA"));
    // Made absolute so the paths written into the settings do not depend on the working directory.
    const QString dir = QDir(args.first()).absolutePath();
    // An existing settings file means an installation is already there. Nothing is overwritten,
    // and the status is kRefused.
    if (QFileInfo::exists(dir + u'/' + kVormIni)) {
        err << "Já existe uma instalação em " << dir << " (" << kVormIni << ")." << '\n';
        return kRefused;
    }
    // mkpath also creates dir itself and VORM_8, where Caminho_Base_Dados points.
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
    // These paths resolve only after setProgramFolder and the settings writes above. If kDemoYear
    // is 2012, they give VORM2012.FDB in the "B" folder and VORM2011.FDB in the "BA" folder.
    const QString database = CaminhoSistema(QStringLiteral("B")) + "VORM" + year + ".FDB";
    const QString previousDatabase =
        CaminhoSistema(QStringLiteral("BA")) + "VORM" + previous + ".FDB";
    const QString tables = CaminhoSistema(QStringLiteral("TD"));
    // The parent folders of both database files and the tables folder are made before anything is
    // written into them.
    QDir().mkpath(QFileInfo(database).path());
    QDir().mkpath(QFileInfo(previousDatabase).path());
    QDir().mkpath(tables);

    out << "Criando " << database << " ..." << Qt::endl;
    // Qt::endl flushes, so each "Criando" line shows before its database is built.
    buildYear(database, demo::fillYear2012);
    out << "Criando " << previousDatabase << " ..." << Qt::endl;
    buildYear(previousDatabase, demo::fillYear2011);
    demo::writeCourtRevenueTable(tables + QString::fromLatin1(demo::kCourtRevenueTableFile));
    demo::writeClassificationReference(tables +
                                       QString::fromLatin1(demo::kClassificationReferenceFile));
    demo::writeLdoDatasetFiles(CaminhoSistema(QStringLiteral("D")));
    demo::writeRreoDatasetFiles(CaminhoSistema(QStringLiteral("D")));
    demo::writeRgfDatasetFiles(CaminhoSistema(QStringLiteral("D")));
    demo::writeRclDatasetFiles(CaminhoSistema(QStringLiteral("D")));

    const QString court = dir + QStringLiteral("/ORVA/orva.db");
    QDir().mkpath(dir + QStringLiteral("/ORVA"));
    // The court database must exist before courtFieldLists opens it with the path alone.
    courtdb::createCourtDatabase(court);
    courtFieldLists(court);
    // The section is "ORVA", the year, a space and the CGC, so it can only be written once the
    // year's database has been built and filled.
    settings.writeString(QStringLiteral("ORVA") + year + u' ' + municipalityCnpj(database),
                         QStringLiteral("Caminho"), court);
    QDir().mkpath(dir + QStringLiteral("/saida"));

    // The example commands write into the saida folder created just above.
    out << "\nInstalação de demonstração criada em " << dir << ".\n"
        << "Janela principal:   albor8 --ini-dir " << dir << '\n'
        << "Linha de comando:   albor8-cli --ini-dir " << dir
        << " gerar --bimestre 2 --entidade 1 --pasta " << dir << "/saida --arquivos REC\n"
        << "Anexos da LDO:      albor8-cli --ini-dir " << dir
        << " gerar --bimestre 6 --entidade 1 --pasta " << dir
        << "/saida --arquivos 29,30,31,32,33,35,36,37\n"
        << "Importação do Orva: albor8-cli --ini-dir " << dir
        << " gerar --bimestre 2 --entidade 1 --pasta " << dir
        << "/saida --importar 03,05,06,07,15,12,16,11,26 --sim\n"
        << "Anexo 16 (semestral, 3º bimestre): albor8-cli --ini-dir " << dir
        << " gerar --bimestre 3 --entidade 1 --pasta " << dir << "/saida --importar 16 --sim\n";
    return kSuccess;
}

}  // namespace albor::cli
