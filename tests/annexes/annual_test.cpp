#include <gtest/gtest.h>

#include "annex_fixture.h"
#include "expected_text.h"
#include "platform/firebird/firebird.h"

using namespace albor;
using namespace albor::test;

namespace {

// The statement of one budget-guidelines file: its columns and rows, each value as text
// (nullptr: null). Amounts (columns beginning with V) are written to a dataset file as
// currency floats and to an LDO table as NUMERIC; COD as a whole number unless told.
struct Statement {
    std::vector<const char*> columns;
    std::vector<std::vector<const char*>> rows;
};

// Text (50): blank-padded, never cut; Windows-1252 in the file.
QByteArray text50(const char* utf8) {
    return QString::fromUtf8(utf8).toLatin1().leftJustified(50, ' ');
}

const QByteArray Z = "00000000000000";  // an amount of zero (or null)

QByteArray attribute(const char* utf8) {
    QString v = QString::fromUtf8(utf8);
    v.replace(u'&', QStringLiteral("&amp;")).replace(u'"', QStringLiteral("&quot;"));
    return v.toLatin1();
}

// The data-packet file the planning module saves (plain variant, Windows-1252).
QByteArray packet(const Statement& s, const char* codType = "i4") {
    QByteArray xml =
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\">"
        "<METADATA><FIELDS>";
    for (const char* c : s.columns) {
        const QByteArray name(c);
        xml += "<FIELD attrname=\"" + name + "\" ";
        if (name == "COD")
            xml += QByteArray("fieldtype=\"") + codType + "\"" +
                   (QByteArray(codType) == "string" ? " WIDTH=\"4\"" : "") + "/>";
        else if (name.startsWith('V'))
            xml += "fieldtype=\"r8\" SUBTYPE=\"Money\"/>";
        else
            xml += "fieldtype=\"string\" WIDTH=\"100\"/>";
    }
    xml += "</FIELDS><PARAMS/></METADATA><ROWDATA>";
    for (const auto& row : s.rows) {
        xml += "<ROW";
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i])
                xml += QByteArray(" ") + s.columns[i] + "=\"" + attribute(row[i]) + "\"";
        xml += "/>";
    }
    return xml + "</ROWDATA></DATAPACKET>";
}

Value tableValue(const QByteArray& column, const char* text) {
    if (!text)
        return Value();
    if (column == "COD")
        return QByteArray(text).toInt();
    if (column.startsWith('V'))
        return dbbuild::money(text);
    return QString::fromUtf8(text);
}

// One member of the family: its file, its table, whether its header puts the date first,
// its statement (stored in no particular order) and the detail lines expected, in the sort
// key's order, up to the sequence number.
struct MemberCase {
    const char* key;
    const char* datasetFile;
    const char* table;
    bool dateFirst;
    int detailLength;  // of the last line, whose texts fit their width
    Statement statement;
    std::vector<QByteArray> details;
};

// Codes of one and two digits, renumbering, negative, zero and null amounts, amounts past
// 10^9 with cents, accented texts shorter and longer than 50.
std::vector<MemberCase> memberCases() {
    return {
        {"29",
         "LDOMETAS.XML",
         "LDO_META",
         false,
         200,
         {{"COD", "VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB", "VPIBB", "VCRRC", "VCSTC", "VPIBC"},
          {{"12", "1234567890.12", "-1500.25", "0", nullptr, "1234.5", "-7", "0.01", "99.99",
            "100"},
           {"3", "10", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}},
         {"1 03" + blanks(35) + "00000000001000" + Z + Z + Z + Z + Z + Z + Z + Z + blanks(25),
          "1 12" + blanks(35) + "00123456789012" + "-0000000150025" + Z + Z + "00000000123450" +
              "-0000000000700" + "00000000000001" + "00000000009999" + "00000000010000" +
              blanks(25)}},
        {"30",
         "LDOAVA.XML",
         "LDO_AVALIACAO",
         false,
         200,
         {{"COD", "VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"},
          {{"10", "2500000000.5", "0.35", "-0.5", "1", "2", "3"},
           {"1", "1", "2", "3", "4", "5", "6"}}},
         {"1 01" + blanks(35) + "00000000000100" + "00000000000200" + "00000000000300" +
              "00000000000400" + "00000000000500" + "00000000000600" + blanks(67),
          "1 10" + blanks(35) + "00250000000050" + "00000000000035" + "-0000000000050" +
              "00000000000100" + "00000000000200" + "00000000000300" + blanks(67)}},
        {"31",
         "LDOCOMPARA.XML",
         "LDO_COMPARADA",
         true,
         210,
         {{"COD", "VANO1", "VANO2", "VPER1", "VANO3", "VPER2", "VANO4", "VPER3", "VANO5", "VPER4",
           "VANO6", "VPER5"},
          {{"2", "1000", "2000", "1.5", "3000", "-2.25", "4000", "0", "5000", nullptr, "6000",
            "12.34"},
           {"1", "0.5", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
            nullptr, nullptr}}},
         {"1 01" + blanks(35) + "00000000000050" + Z + Z + Z + Z + Z + Z + Z + Z + Z + Z +
              blanks(7),
          "1 02" + blanks(35) + "00000000100000" + "00000000200000" + "00000000000150" +
              "00000000300000" + "-0000000000225" + "00000000400000" + Z + "00000000500000" + Z +
              "00000000600000" + "00000000001234" + blanks(7)}},
        // Stored 5, 6, 7 are written 4, 5, 6: a stored 4 and a stored 5 both as 04.
        {"32",
         "LDOPATR.XML",
         "LDO_PATRIMONIO",
         false,
         200,
         {{"COD", "VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"},
          {{"7", "700", nullptr, nullptr, nullptr, nullptr, nullptr},
           {"4", "400", nullptr, nullptr, nullptr, nullptr, nullptr},
           {"5", "500", nullptr, nullptr, nullptr, nullptr, nullptr},
           {"1", "100", "1", "2", "3", "4", "5"}}},
         {"1 01" + blanks(35) + "00000000010000" + "00000000000100" + "00000000000200" +
              "00000000000300" + "00000000000400" + "00000000000500" + blanks(67),
          "1 04" + blanks(35) + "00000000040000" + Z + Z + Z + Z + Z + blanks(67),
          "1 04" + blanks(35) + "00000000050000" + Z + Z + Z + Z + Z + blanks(67),
          "1 06" + blanks(35) + "00000000070000" + Z + Z + Z + Z + Z + blanks(67)}},
        // Stored 7 to 13 are written 5 to 11; 14 stays.
        {"33",
         "LDOATIVOS.XML",
         "LDO_ALIENACAO",
         false,
         200,
         {{"COD", "VANO1", "VANO2", "VANO3"},
          {{"13", "1300", "-1300", "0"},
           {"5", "500", nullptr, nullptr},
           {"7", "700", nullptr, nullptr},
           {"14", "1400", nullptr, nullptr}}},
         {"1 05" + blanks(35) + "00000000050000" + Z + Z + blanks(109),
          "1 05" + blanks(35) + "00000000070000" + Z + Z + blanks(109),
          "1 11" + blanks(35) + "00000000130000" + "-0000000130000" + Z + blanks(109),
          "1 14" + blanks(35) + "00000000140000" + Z + Z + blanks(109)}},
        // Ordered by the tax; amounts in the order VANO3, VANO2, VANO1, then a zero.
        {"35",
         "LDORENUNCIA.XML",
         "LDO_RENUNCIA",
         true,
         252,
         {{"TRIBUTO", "SETOR", "VANO1", "VANO2", "VANO3"},
          {{"ISS", "Comércio e serviços", "100", "200", "300"},
           {"IPTU", "Indústria da construção civil e incorporação imobiliária do município", "1.5",
            nullptr, "-3"}}},
         {"1 " +
              QString::fromUtf8("Indústria da construção civil e incorporação imobiliária "
                                "do município")
                  .toLatin1() +
              text50("IPTU") + blanks(50) + "-0000000000300" + Z + "00000000000150" + Z +
              blanks(34),
          "1 " + text50("Comércio e serviços") + text50("ISS") + blanks(50) + "00000000030000" +
              "00000000020000" + "00000000010000" + Z + blanks(34)}},
        // Stored 9 is written 10, as is a stored 10.
        {"36",
         "LDOMARGEM.XML",
         "LDO_MARGEM",
         false,
         200,
         {{"COD", "VANO1"}, {{"9", "900"}, {"10", "1000"}, {"1", "-1"}}},
         {"1 01" + blanks(35) + "-0000000000100" + blanks(137),
          "1 10" + blanks(35) + "00000000090000" + blanks(137),
          "1 10" + blanks(35) + "00000000100000" + blanks(137)}},
        // Ordered by a code it does not write.
        {"37",
         "LDORISCO.XML",
         "LDO_RISCOS",
         false,
         200,
         {{"COD", "DESC1", "VANO1", "DESC2", "VANO2"},
          {{"2", "Demandas judiciais", "1500000", "Reserva de contingência", "1500000"},
           {"1", "Frustração de arrecadação decorrente da crise econômica e da queda do FPM",
            "1234567890.12", "Limitação de empenho", "-0.01"}}},
         {"1 " +
              QString::fromUtf8("Frustração de arrecadação decorrente da crise econômica e "
                                "da queda do FPM")
                  .toLatin1() +
              "00123456789012" + text50("Limitação de empenho") + "-0000000000001" + blanks(60),
          "1 " + text50("Demandas judiciais") + "00000150000000" +
              text50("Reserva de contingência") + "00000150000000" + blanks(60)}},
    };
}

QByteArray trailer(int n) {
    return "9" + blanks(149) + seq(n) + "\r\n";
}

struct AnnualTest : AnnexFixture {
    AnnualTest() { inputs.bim = QStringLiteral("06"); }

    // The annual header: "0", "ANEXOnn   ", ANO, bim, tipo, time and date (date first in
    // annexes 31 and 35), the court code, the name (100), 10 blanks, "0000000001".
    QByteArray annualHeader(const char* key, bool dateFirst) const {
        const QByteArray when = dateFirst ? "07/05/201214:03:09" : "14:03:0907/05/2012";
        return "0" + ("ANEXO" + QByteArray(key)).leftJustified(10, ' ') + inputs.ANO.toLatin1() +
               "06O" + when + "0101" +
               QByteArray("PREFEITURA MUNICIPAL DE S\xC3O JO\xC3O").leftJustified(100, ' ') +
               blanks(10) + "0000000001\r\n";
    }

    QByteArray expectedFile(const MemberCase& c) const {
        QByteArray text = annualHeader(c.key, c.dateFirst);
        int n = 2;
        for (const QByteArray& d : c.details)
            text += d + seq(n++) + "\r\n";
        return text + trailer(n);
    }

    void writeDatasetFile(const char* name, const QByteArray& bytes) {
        QFile f(dir.path() + u'/' + QString::fromLatin1(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void insertRows(const char* table, const Statement& s, int ano) {
        QStringList columns{QStringLiteral("ANO")};
        for (const char* c : s.columns)
            columns << QString::fromLatin1(c);
        std::vector<std::vector<Value>> rows;
        for (const auto& row : s.rows) {
            std::vector<Value> values{ano};
            for (std::size_t i = 0; i < row.size(); ++i)
                values.push_back(tableValue(s.columns[i], row[i]));
            rows.push_back(values);
        }
        db.rows(QString::fromLatin1(table), columns, rows);
    }

    // Generates the file and returns the message of the error that ended it.
    QString failure(const char* key) {
        try {
            generate(QString::fromLatin1(key));
        } catch (const Error& e) {
            return e.message();
        }
        return QStringLiteral("<no error>");
    }

    QString path(const char* name) const {
        return QDir::toNativeSeparators(dir.path() + u'/' + QString::fromLatin1(name));
    }

    void expectNoFileListedAsGood(const char* name) {
        EXPECT_EQ(file(QString::fromLatin1(name)), "<missing " + QByteArray(name) + ">");
        ASSERT_EQ(list.rows().size(), 1u);
        EXPECT_EQ(list.rows()[0].state, FileState::DataProblems);
    }
};

}  // namespace

// Up to 2013 each file is made from the planning module's dataset file in the data folder,
// which is neither taken into the store nor renamed: a second run reads it again.
TEST_F(AnnualTest, EveryFileFromItsDatasetFileIn2012) {
    for (const MemberCase& c : memberCases()) {
        SCOPED_TRACE(c.key);
        writeDatasetFile(c.datasetFile, packet(c.statement));
        for (int run = 0; run < 2; ++run) {
            list.clear();
            generate(QString::fromLatin1(c.key));
            const QByteArray written = file("ANEXO" + QString::fromLatin1(c.key) + ".TXT");
            EXPECT_EQ(written, expectedFile(c));
            const QList<QByteArray> lines = written.split('\n');
            ASSERT_GE(lines.size(), 3);
            EXPECT_EQ(lines[0].size(), 160 + 1);
            EXPECT_EQ(lines[lines.size() - 3].size(), c.detailLength + 1);
            ASSERT_EQ(list.rows().size(), 1u);
            EXPECT_EQ(list.rows()[0].state, FileState::Generated);
        }
        EXPECT_TRUE(QFile::exists(dir.path() + u'/' + QString::fromLatin1(c.datasetFile)));
    }
    EXPECT_FALSE(anyFileHadErrors);
    EXPECT_EQ(file("log_erro_ANEXO29.dat"), "<missing log_erro_ANEXO29.dat>");
    fb::ResultSet stored = db.connection().query(QStringLiteral("SELECT * FROM XMLFORFILES"));
    EXPECT_FALSE(stored.next());
}

// After 2013 the rows of the year come from the LDO tables; other years' rows stay out.
TEST_F(AnnualTest, EveryFileFromItsTableIn2014) {
    inputs.ANO = QStringLiteral("2014");
    for (const MemberCase& c : memberCases()) {
        SCOPED_TRACE(c.key);
        insertRows(c.table, c.statement, 2014);
        insertRows(c.table, {c.statement.columns, {c.statement.rows.front()}}, 2013);
        generate(QString::fromLatin1(c.key));
        EXPECT_EQ(file("ANEXO" + QString::fromLatin1(c.key) + ".TXT"), expectedFile(c));
    }
}

TEST_F(AnnualTest, Year2013ReadsTheFileAnd2014TheTable) {
    const Statement fromFile{{"COD", "VANO1"}, {{"1", "1"}}};
    writeDatasetFile("LDOMARGEM.XML", packet(fromFile));
    insertRows("LDO_MARGEM", {{"COD", "VANO1"}, {{"2", "2"}}}, 2013);

    inputs.ANO = QStringLiteral("2013");
    generate(QStringLiteral("36"));
    EXPECT_EQ(file("ANEXO36.TXT"), annualHeader("36", false) + "1 01" + blanks(35) +
                                       "00000000000100" + blanks(137) + seq(2) + "\r\n" +
                                       trailer(3));

    // No row of 2014 in the table: the header and the trailer only.
    inputs.ANO = QStringLiteral("2014");
    generate(QStringLiteral("36"));
    EXPECT_EQ(file("ANEXO36.TXT"), annualHeader("36", false) + trailer(2));
}

// A dataset file's name is matched without regard to case, and a code kept as text sorts
// as text: "10" before "2".
TEST_F(AnnualTest, CodeKeptAsTextSortsAsText) {
    writeDatasetFile("ldoava.xml",
                     packet({{"COD", "VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"},
                             {{"2", "2", "0", "0", "0", "0", "0"},
                              {"10", "10", "0", "0", "0", "0", "0"},
                              {"1", "1", "0", "0", "0", "0", "0"}}},
                            "string"));
    generate(QStringLiteral("30"));
    const QByteArray rest = Z + Z + Z + Z + Z + blanks(67);
    EXPECT_EQ(file("ANEXO30.TXT"),
              annualHeader("30", false) + "1 01" + blanks(35) + "00000000000100" + rest + seq(2) +
                  "\r\n" + "1 10" + blanks(35) + "00000000001000" + rest + seq(3) + "\r\n" +
                  "1 02" + blanks(35) + "00000000000200" + rest + seq(4) + "\r\n" + trailer(5));
}

// A source the generator cannot copy ends the file with a message that names the file or
// table and the column; no file is left, and its row is not listed as good.
TEST_F(AnnualTest, UnusableSourcesNameTheFileAndTheColumn) {
    struct Case {
        const char* name;
        std::function<void(AnnualTest&)> arrange;
        const char* key;
        const char* output;
        std::function<QString(AnnualTest&)> message;
    } cases[] = {
        {"missing column",
         [](AnnualTest& t) {
             t.writeDatasetFile("LDOMETAS.XML",
                                packet({{"COD", "VCRRA", "VCSTA", "VPIBA", "VCRRB", "VCSTB",
                                         "VPIBB", "VCRRC", "VCSTC"},
                                        {{"1", "1", "1", "1", "1", "1", "1", "1", "1"}}}));
         },
         "29", "ANEXO29.TXT",
         [](AnnualTest& t) {
             return "A coluna \"VPIBC\" não foi encontrada no arquivo \"" + t.path("LDOMETAS.XML") +
                    "\".";
         }},
        {"amount that is not a number",
         [](AnnualTest& t) {
             QByteArray xml = packet(
                 {{"COD", "VPREA", "VPIBA", "VMREB", "VPIBB", "VCBAC", "VCA1C"},
                  {{"1", "1", "2", "3", "4", "5", "6"}, {"2", "1", "2", "abc", "4", "5", "6"}}});
             xml.replace("attrname=\"VMREB\" fieldtype=\"r8\" SUBTYPE=\"Money\"",
                         "attrname=\"VMREB\" fieldtype=\"string\" WIDTH=\"20\"");
             t.writeDatasetFile("LDOAVA.XML", xml);
         },
         "30", "ANEXO30.TXT",
         [](AnnualTest& t) {
             return "O valor \"abc\" da coluna \"VMREB\" no arquivo \"" + t.path("LDOAVA.XML") +
                    "\" não é um número.";
         }},
        {"code that is not a whole number",
         [](AnnualTest& t) {
             t.writeDatasetFile(
                 "LDOPATR.XML",
                 packet({{"COD", "VANO1", "VPER1", "VANO2", "VPER2", "VANO3", "VPER3"},
                         {{"5a", "1", "1", "1", "1", "1", "1"}}},
                        "string"));
         },
         "32", "ANEXO32.TXT",
         [](AnnualTest& t) {
             return "O valor \"5a\" da coluna \"COD\" no arquivo \"" + t.path("LDOPATR.XML") +
                    "\" não é um número inteiro.";
         }},
        {"table without a column",
         [](AnnualTest& t) {
             t.inputs.ANO = QStringLiteral("2014");
             t.db.connection().execute(QStringLiteral("ALTER TABLE LDO_RISCOS DROP DESC2"));
             t.db.close();
         },
         "37", "ANEXO37.TXT",
         [](AnnualTest&) {
             return QStringLiteral(
                 "A coluna \"DESC2\" não foi encontrada na tabela \"LDO_RISCOS\".");
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.clear();
        inputs.ANO = QStringLiteral("2012");
        c.arrange(*this);
        EXPECT_EQ(failure(c.key), c.message(*this));
        expectNoFileListedAsGood(c.output);
    }
}
