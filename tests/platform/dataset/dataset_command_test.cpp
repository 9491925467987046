/*
 * Runs the dataset command in the same process and checks what it prints: a table by default, a
 * JSON document with --json, and exit statuses for bad usage and bad files. Each test goes through
 * run(), which passes the arguments and two string-backed streams to runDatasetCommand and returns
 * the status with both texts. Before every test the fixture writes one packet into a fresh
 * temporary directory. The packet has five typed fields and two rows; the second row omits VALOR,
 * DATA and N and holds non-ASCII bytes in NOMRE.
 */
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "cli/dataset_command.h"
#include "packet_builder.h"

namespace {

// What one run produced: the returned status plus everything written to the output and error
// streams.
struct Outcome {
    int status;
    QString out, err;
};

Outcome run(const QStringList& args) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int status = albor::cli::runDatasetCommand(args, o, e);
    // QTextStream buffers its writes, so both streams are flushed before the strings are copied
    // out; without this the captured text could be empty or cut short.
    o.flush();
    e.flush();
    return {status, out, err};
}

class DatasetCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("CODRE_TCE_QZ.XML"));
        // The &#013;&#010; references put a carriage return and a line feed inside NOMRE. The
        // table is expected to flatten them and the JSON to keep them.
        write(path,
              plainPacket(
                  "<FIELD attrname=\"CODRE\" fieldtype=\"string\" WIDTH=\"8\"/>"
                  "<FIELD attrname=\"NOMRE\" fieldtype=\"string\" WIDTH=\"80\"/>"
                  "<FIELD attrname=\"VALOR\" fieldtype=\"fixed\" DECIMALS=\"2\" WIDTH=\"15\"/>"
                  "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
                  "<FIELD attrname=\"N\" fieldtype=\"i4\"/>",
                  "<ROW CODRE=\"11120000\" NOMRE=\"Impostos sobre a renda &#013;&#010;e "
                  "propriedade\" "
                  "VALOR=\"646.00\" DATA=\"20120229\" N=\"7\"/>"
                  "<ROW CODRE=\"91110000\" NOMRE=\"Dedu\xE7\xE3o\"/>"));
    }

    // ASSERT_TRUE inside a void helper returns from the helper only, not from the test that called
    // it.
    static void write(const QString& file, const QByteArray& bytes) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QString path;
};

// Field lines must match exactly: two leading spaces, then name, type and declared width. Row
// lines are only checked for what they contain, so column padding may change.
TEST_F(DatasetCommand, PrintsFieldsAndRowsAsATable) {
    const Outcome r = run({path});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.isEmpty());
    const QStringList lines = r.out.split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("  CODRE  string  8")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  VALOR  fixed  15")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Registros (2):")));
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const QString& l) { return l.startsWith("11120000"); });
    ASSERT_NE(first, lines.end()) << r.out.toStdString();
    // The original space stays and the CR LF pair becomes one more space, so "renda &#013;&#010;e"
    // prints as "renda", two spaces, "e".
    EXPECT_TRUE(first->contains(QStringLiteral("Impostos sobre a renda  e propriedade")))
        << "line breaks flattened";
    EXPECT_TRUE(first->contains(QStringLiteral("646.00")));
    EXPECT_TRUE(first->contains(QStringLiteral("2012-02-29")));
    // Columns are joined by " | ". The packet's non-ASCII bytes must come out as the UTF-8 text
    // Dedução.
    EXPECT_TRUE(r.out.contains(QString::fromUtf8("91110000 | Dedução")));
}

TEST_F(DatasetCommand, PrintsAJsonDocument) {
    const Outcome r = run({path, QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0);
    const QJsonObject doc = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(doc[QStringLiteral("file")].toString(), path);
    const QJsonArray fields = doc[QStringLiteral("fields")].toArray();
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[2].toObject()[QStringLiteral("type")].toString(), QStringLiteral("fixed"));
    EXPECT_EQ(fields[1].toObject()[QStringLiteral("size")].toInt(), 80);
    const QJsonArray rows = doc[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject row = rows[0].toObject();
    EXPECT_EQ(row[QStringLiteral("VALOR")].toString(), QStringLiteral("646.00"));
    // N comes out as a JSON number. VALOR stays a string with both decimals, and DATA is an ISO
    // date string.
    EXPECT_EQ(row[QStringLiteral("N")].toInteger(), 7);
    EXPECT_EQ(row[QStringLiteral("DATA")].toString(), QStringLiteral("2012-02-29"));
    EXPECT_EQ(row[QStringLiteral("NOMRE")].toString(),
              QStringLiteral("Impostos sobre a renda \r\ne propriedade"));
    EXPECT_EQ(rows[1].toObject()[QStringLiteral("NOMRE")].toString(), QString::fromUtf8("Dedução"));
    // A field missing from a ROW element comes out as JSON null, not as zero or an empty string.
    EXPECT_TRUE(rows[1].toObject()[QStringLiteral("VALOR")].isNull());
}

// Status 2 covers usage errors: no file, an unknown option, or two files. Status 3 covers a file
// that is missing or cannot be parsed. In every case the message goes to the error stream and
// standard output stays empty.
TEST_F(DatasetCommand, ExitStatusesForUsageAndForFiles) {
    write(dir.filePath(QStringLiteral("bad.xml")), "<DATAPACKET Version=\"2.0\"><METADATA>");
    const std::pair<QStringList, int> cases[] = {
        {{}, 2},
        {{path, QStringLiteral("--xml")}, 2},
        {{path, path}, 2},
        {{dir.filePath(QStringLiteral("missing.xml"))}, 3},
        {{dir.filePath(QStringLiteral("bad.xml")), QStringLiteral("--json")}, 3},
    };
    for (const auto& [args, status] : cases) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, status) << args.join(u' ').toStdString();
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    // bad.xml stops inside METADATA. The message starts with the file's path and then gives the
    // reader's text for a truncated packet.
    EXPECT_TRUE(run({dir.filePath(QStringLiteral("bad.xml"))})
                    .err.contains(QStringLiteral("bad.xml: o pacote de dados está truncado")));
}

TEST_F(DatasetCommand, JsonListsTheVisibleRowsAndNothingOfARefusedPacket) {
    const QString changed = dir.filePath(QStringLiteral("changed.xml"));
    // Row 1 deleted, row 2 superseded by row 3, row 4 inserted.
    write(changed, plainPacket("<FIELD attrname=\"N\" fieldtype=\"i4\"/>",
                               "<ROW RowState=\"2\" N=\"1\"/><ROW RowState=\"1\" N=\"2\"/>"
                               "<ROW RowState=\"8\" N=\"20\"/><ROW RowState=\"4\" N=\"4\"/>",
                               "<PARAMS CHANGE_LOG=\"1 0 2 3 2 8 4 0 4\"/>"));
    const Outcome r = run({changed, QStringLiteral("--json")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QJsonArray rows =
        QJsonDocument::fromJson(r.out.toUtf8()).object()[QStringLiteral("rows")].toArray();
    ASSERT_EQ(rows.size(), 2) << r.out.toStdString();
    EXPECT_EQ(rows[0].toObject()[QStringLiteral("N")].toInteger(), 20);
    EXPECT_EQ(rows[1].toObject()[QStringLiteral("N")].toInteger(), 4);

    // The first two rows read fine, but 70000 is refused for an i2 field, so the failure happens
    // only after earlier rows were accepted.
    const QString late = dir.filePath(QStringLiteral("late.xml"));
    write(late, plainPacket("<FIELD attrname=\"N\" fieldtype=\"i2\"/>",
                            "<ROW N=\"1\"/><ROW N=\"2\"/><ROW N=\"70000\"/>"));
    const Outcome refused = run({late, QStringLiteral("--json")});
    EXPECT_EQ(refused.status, 3);
    // Nothing may be printed for the two rows read before the failure, so no partial JSON reaches
    // standard output.
    EXPECT_TRUE(refused.out.isEmpty()) << refused.out.toStdString();
    EXPECT_TRUE(refused.err.contains(QString::fromUtf8("campo 'N', registro 3: valor inválido")))
        << refused.err.toStdString();
}

}  // namespace
