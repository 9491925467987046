#pragma once

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "annexes/standard_catalogue.h"
#include "dbbuild/year_database.h"
#include "generation/file_driver.h"
#include "generation/memory_file_list.h"
#include "installation/installation.h"
#include "support/byte_printer.h"
#include "support/scripted_messages.h"

namespace albor::test {

// A year's database, a target folder and the court revenue table, for driving one
// generator the way a run does.
struct AnnexFixture : ::testing::Test {
    QTemporaryDir dir;
    dbbuild::YearDatabase db = dbbuild::YearDatabase::fresh(dir);
    ScriptedMessages messages;
    // Every path code (the data folder "D" among them) resolves to the temporary folder.
    Installation installation{messages, {}, [this](const QString&) { return dir.path() + u'/'; }};
    MemoryFileList list;
    NoProgress progress;
    RunInputs inputs;

    AnnexFixture() {
        installation.Conexao.open(db.params());
        inputs.ANO = QStringLiteral("2012");
        inputs.bim = QStringLiteral("02");
        inputs.tipo = QStringLiteral("O");
        inputs.empresa = QStringLiteral("1");
        inputs.codorgao = QStringLiteral("0101");
        inputs.nomeorgao = QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOÃO");
        inputs.folder = dir.path() + u'/';
    }

    // Writes the court revenue table as a data-packet file and loads it.
    void courtTable(const QList<std::tuple<QString, QString, QString>>& rows) {
        QByteArray xml =
            "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA>"
            "<FIELDS><FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>"
            "<FIELD attrname=\"NOMRE\" fieldtype=\"string\" WIDTH=\"100\"/>"
            "<FIELD attrname=\"MOV\" fieldtype=\"string\" WIDTH=\"1\"/></FIELDS><PARAMS/>"
            "</METADATA><ROWDATA>";
        for (const auto& [codre, nomre, mov] : rows)
            xml += "<ROW CODRE=\"" + codre.toLatin1() + "\" NOMRE=\"" + nomre.toLatin1() +
                   "\" MOV=\"" + mov.toLatin1() + "\"/>";
        xml += "</ROWDATA></DATAPACKET>";
        const QString path = dir.path() + QStringLiteral("/CODRE_TCE_QZ.XML");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
        f.close();
        installation.courtRevenueTable().load(path);
    }

    // Generates the annex file of the catalogue's entry at 07/05/2012 14:03:09.
    void generate(const QString& key) {
        const auto clock = [] { return QDateTime(QDate(2012, 5, 7), QTime(14, 3, 9)); };
        OutputFiles files(inputs.folder, list, progress, clock);
        GenerationContext ctx{inputs, installation, files, progress, clock};
        const AnnexCatalogue catalogue = standardCatalogue();
        generateAnnexFile(*catalogue.find(key), ctx);
        anyFileHadErrors = files.anyFileHadErrors();
    }

    QByteArray file(const QString& name) const {
        QFile f(dir.path() + u'/' + name);
        if (!f.open(QIODevice::ReadOnly))
            return "<missing " + name.toLatin1() + ">";
        return f.readAll();
    }

    bool anyFileHadErrors = false;
};

// The header every annex of 2012, bimester 02, entity 0101 begins with.
inline QByteArray header(const char* kind, int filler) {
    return QByteArray("0") + QByteArray(kind).leftJustified(10, ' ') +
           "201202O14:03:0907/05/20120101" +
           QByteArray("PREFEITURA MUNICIPAL DE S\xC3O JO\xC3O").leftJustified(100, ' ') +
           QByteArray(filler, ' ') + "0000000001\r\n";
}

inline QByteArray seq(int n) {
    return QByteArray::number(n).rightJustified(10, '0');
}

}  // namespace albor::test
