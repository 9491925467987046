// Annex files checked against their layouts: a clean file, then one fault at a time, each
// named by its line, record, field and columns.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "annexes/standard_catalogue.h"
#include "generation/annex_verification.h"

namespace albor {
namespace {

// Run of n spaces for the padding fields of the fixture lines.
QByteArray blanks(int n) {
    return QByteArray(n, ' ');
}

// REC of bimester 02 of 2012, written field by field from the court's layout.
const QByteArray kHeader = "0RECEITA   201202O14:03:0907/05/20120101" +
                           QByteArray("PREFEITURA MUNICIPAL").leftJustified(100, ' ') + blanks(10) +
                           "0000000001";
// Record 1 is 280 characters, unlike the 160 of the other records: 4 of type and code, 255 of
// description, 11 blanks and the 10-digit sequence.
const QByteArray kSource = "1001" + QByteArray("Recursos Ordin\xE1rios").leftJustified(255, ' ') +
                           blanks(11) + "0000000002";
// Record 2 is 160 characters: 11 of type and code, four 14-digit amounts, a 3-digit field, 80
// blanks and the sequence. Its second amount sits at columns 26-39.
const QByteArray kRevenue =
    "2 112250100" + QByteArray("00000000150000").repeated(4) + "001" + blanks(80) + "0000000003";
// Trailer: type 9, 149 blanks and sequence 4, the same 160 characters as the header.
const QByteArray kTrailer = "9" + blanks(149) + "0000000004";

// Ends every line with CR LF, the last line included, as a clean annex file needs.
QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray all;
    for (const QByteArray& l : lines)
        all += l + "\r\n";
    return all;
}

class AnnexVerification : public ::testing::Test {
  protected:
    // Writes the bytes under the given name in the temporary folder, replacing the previous call's
    // file, and returns each problem as "line: text" in the verifier's order. A name the catalogue
    // does not recognise fails the has_value expectation and returns an empty list.
    QStringList verify(const QByteArray& bytes, const QString& name = "REC0212S.TXT") {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const std::optional<FileVerdict> verdict = verifyAnnexFile(catalogue, path);
        EXPECT_TRUE(verdict.has_value());
        QStringList out;
        if (verdict)
            for (const LineProblem& p : verdict->problems)
                out << QString::number(p.line) + ": " + p.text;
        return out;
    }

    QTemporaryDir dir;
    AnnexCatalogue catalogue = standardCatalogue();
};

// The lower-case name must be recognised as the same annex and checked the same way.
TEST_F(AnnexVerification, ACleanFileHasNoProblemWhateverTheCaseOfItsName) {
    const QByteArray clean = crlf({kHeader, kSource, kRevenue, kTrailer});
    EXPECT_EQ(verify(clean), QStringList());
    EXPECT_EQ(verify(clean, "rec0212s.txt"), QStringList());
}

TEST_F(AnnexVerification, EachFaultIsNamedWithItsLineFieldAndColumns) {
    struct Case {
        const char* fault;
        std::function<QByteArray()> bytes;
        QStringList problems;
    };
    // Replaces one line, counted from 1, in an otherwise clean file.
    auto with = [](int line, QByteArray text) {
        QList<QByteArray> lines{kHeader, kSource, kRevenue, kTrailer};
        lines[line - 1] = std::move(text);
        return crlf(lines);
    };
    // Each faulty line below changes one field in place. A 0-based offset o of length n is
    // reported as columns o+1 to o+n, so offset 25 with length 14 gives columns 26-39.
    QByteArray letter = kRevenue;
    letter.replace(25, 14, "0000000015A000");
    QByteArray date = kHeader;
    // 31 February has the right shape but is not a calendar date.
    date.replace(26, 10, "31/02/2012");
    QByteArray gap = kRevenue;
    // Puts 4 where the third line's sequence 3 belongs.
    gap.replace(150, 10, "0000000004");
    QByteArray year = kHeader;
    // The header's year no longer matches the 12 in the file name.
    year.replace(11, 4, "2011");
    QByteArray kind = kHeader;
    kind.replace(1, 10, "DESPESA   ");
    QByteArray alien = kSource;
    // Column 10 of the source line, inside its description.
    alien[9] = '\x81';
    const QByteArray clean = crlf({kHeader, kSource, kRevenue, kTrailer});
    const Case cases[] = {
        {"letter in an amount",
         [&] { return with(3, letter); },
         {"3: registro 2, campo PREV_ATUAL (colunas 26-39): \"0000000015A000\" não é um número"}},
        {"impossible date",
         [&] { return with(1, date); },
         {"1: registro 0, campo DATA (colunas 27-36): \"31/02/2012\" não é uma data dd/mm/aaaa "
          "válida"}},
        {"missing CR",
         [&] {
             QByteArray b = clean;
             // Only the source line loses its CR; the other lines keep CR LF.
             b.replace(kSource + "\r\n", kSource + "\n");
             return b;
         },
         {"2: a linha termina só com LF, sem CR"}},
        {"no line end at the end",
         [&] { return clean.chopped(2); },
         {"4: a última linha não termina com CR LF"}},
        {"bare LF inside a line",
         [&] { return with(2, kSource.left(100) + "\n" + kSource.mid(100)); },
         {"2: registro 1: a linha tem 100 caracteres em vez de 280",
          "2: a linha termina só com LF, sem CR",
          "3: registro de tipo \" \", que o leiaute do arquivo não tem",
          "4: registro 2, campo SEQUENCIA (colunas 151-160): número 0000000003 onde se esperava "
          "0000000004",
          "5: registro 9, campo SEQUENCIA (colunas 151-160): número 0000000004 onde se esperava "
          "0000000005"}},
        {"gap in the sequence",
         [&] { return with(3, gap); },
         {"3: registro 2, campo SEQUENCIA (colunas 151-160): número 0000000004 onde se esperava "
          "0000000003"}},
        {"header of another year",
         [&] { return with(1, year); },
         {"1: registro 0, campo ANO (colunas 12-15): ano 2011, o nome do arquivo diz 12"}},
        {"header of another kind",
         [&] { return with(1, kind); },
         {"1: registro 0, campo FIXO (colunas 2-11): \"DESPESA   \" onde o leiaute pede "
          "\"RECEITA   \""}},
        {"second trailer",
         [&] { return clean + "9" + blanks(149) + "0000000005\r\n"; },
         {"5: um segundo rodapé (registro 9)"}},
        {"text after the trailer",
         [&] { return clean + "XYZ\r\n"; },
         {"5: texto depois do rodapé (registro 9)"}},
        {"short line",
         [&] { return with(2, kSource.left(265) + kSource.right(10)); },
         {"2: registro 1: a linha tem 275 caracteres em vez de 280"}},
        {"long line",
         [&] { return with(2, "1001" + QByteArray(260, 'X') + blanks(11) + "0000000002"); },
         {"2: registro 1, campo FONCODIGODESCR (colunas 5-259): texto com 260 caracteres, o "
          "leiaute admite 255; a linha tem 285 caracteres em vez de 280"}},
        {"unknown record type",
         [&] { return with(3, "7" + kRevenue.mid(1)); },
         {"3: registro de tipo \"7\", que o leiaute do arquivo não tem"}},
        {"byte outside Windows-1252",
         [&] { return with(2, alien); },
         {"2: byte 0x81 na coluna 10 não é um caractere do Windows-1252"}},
        {"no trailer",
         [&] {
             // Three lines with the trailer dropped; the fault is reported on the last line
             // present.
             return crlf({kHeader, kSource, kRevenue});
         },
         {"3: o arquivo não termina com o rodapé (registro 9)"}},
    };
    // Joining both sides into one string makes a mismatch show the whole problem list at once, and
    // SCOPED_TRACE names the fault being tested.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(verify(c.bytes()).join('\n').toStdString(), c.problems.join('\n').toStdString());
    }
}

// Empty files under names that are not annex files: 07 is not a bimester, REC0212 lacks its S, and
// the log and NOTAS match no entry, so nothing is verified.
TEST_F(AnnexVerification, NamesThatAreNoAnnexFileAreNotChecked) {
    for (const char* name : {"REC0712S.TXT", "REC0212.TXT", "log_erro_REC0212S.dat", "NOTAS.TXT"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_FALSE(verifyAnnexFile(catalogue, path).has_value()) << name;
    }
    // Recognition splits a name into its catalogue key, bimester and two-digit year, whatever the
    // case of the name.
    const auto recognised = recogniseAnnexFile(catalogue, "a420212.txt");
    ASSERT_TRUE(recognised.has_value());
    EXPECT_EQ(recognised->entry->key, "A42");
    EXPECT_EQ(recognised->bim, "02");
    EXPECT_EQ(recognised->yy, "12");
    // Names without a period, such as ANEXO29 and OBRAS, still map to their entries.
    EXPECT_EQ(recogniseAnnexFile(catalogue, "ANEXO29.TXT")->entry->key, "29");
    EXPECT_EQ(recogniseAnnexFile(catalogue, "obras.txt")->entry->key, "OBRAS");
}

}  // namespace
}  // namespace albor
