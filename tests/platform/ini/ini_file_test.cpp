/*
 * Tests IniFile reads and writes against files put in a temporary folder that each fixture
 * instance owns. Reads match sections and keys without regard to case, and the first match wins: a
 * later repeated key and any repeated section are never consulted. Reads also trim and unquote
 * values, and they skip comments, orphan keys and lines without "=", the same way for LF and CR LF
 * files. Writes are compared byte for byte, so only the value text may change, and new keys and
 * sections follow the file's own line ending and layout. A line break in any part raises
 * LineBreakError and leaves the file untouched, and an unwritable path raises FileError.
 */
#include "platform/ini/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/ansi/ansi.h"
#include "platform/errors/error.h"

namespace {

using albor::IniFile;

// A settings file as found on workstations: comments, blank lines, a repeated key, a
// repeated section, a line without "=", quoted and accented values (bytes in Windows-1252).
const QByteArray kSettingsLf =
    "Orfa=antes de qualquer se\xE7\xE3o\n"
    "; Configura\xE7\xE3o do VORM\n"
    "\n"
    "[VORM]\n"
    "Servidor=\n"
    "  Ano = 2012 \t\n"
    "SO_Servidor=LINUX\n"
    "Caminho_Base_Dados=\"C:\\VORM_8\\\"\n"
    "Diretorio_Servidor='F:\\VORM_8\\'\n"
    "Municipio=S\xE3o Jo\xE3o d'Oeste\n"
    "ano=1999\n"
    ";Usuario_BD=comentado\n"
    "   ; Senha_BD=comentada\n"
    "LinhaSemIgual\n"
    "Misturadas=\"abc'\n"
    "UmaAspa=\"\n"
    "Formula = a=b \n"
    "\n"
    "[ORVA2012 12.345.678/0001-90]\n"
    "Caminho=C:\\ORVA\\ORVA2012.mdb\n"
    "\n"
    "[vorm]\n"
    "Extra=segunda se\xE7\xE3o\n";

// The argument is taken by value, so replace works on a copy and kSettingsLf stays LF. Every "\n"
// becomes "\r\n", so each line of the sample, including the last, ends in CR LF.
QByteArray withCrLf(QByteArray lf) {
    return lf.replace("\n", "\r\n");
}

class IniFileTest : public ::testing::Test {
  protected:
    // Every helper resolves names inside dir_, so each test works in its own folder, which
    // QTemporaryDir removes along with the fixture.
    QString path(const QString& name = QStringLiteral("VORM.INI")) const {
        return dir_.filePath(name);
    }
    // Truncate makes a second write to the same name replace the file rather than extend it. The
    // QFile closes when it leaves scope, before the returned path is used. A failed open is
    // recorded by EXPECT_TRUE but the test goes on.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("VORM.INI")) {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path(name);
    }
    // Returns raw bytes, so comparisons see line endings and the single-byte encoding exactly as
    // stored.
    QByteArray contents(const QString& name = QStringLiteral("VORM.INI")) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

  private:
    QTemporaryDir dir_;
};

// One lookup against the sample; it is read with kDefault as the default, so an expected value of
// kDefault means the key must not be found.
struct ReadCase {
    const char* section;
    const char* key;
    QString expected;  // "<default>" when the default must come back
};

const QString kDefault = QStringLiteral("<default>");

// "vorm"/"ANO" shows case-insensitive matching. "  Ano = 2012 \t" trims to "2012", and the later
// "ano=1999" loses to it. Quotes are stripped only when the same quote closes the value, so
// Misturadas and UmaAspa keep theirs. Formula splits at the first "=" and trims " a=b " to "a=b".
// Extra lives in the second [vorm] and is never reached. Caminho and Orfa are not in [VORM].
// "ORVA2012" must match a section name whole.
const std::vector<ReadCase> kReadCases = {
    {"VORM", "Ano", QStringLiteral("2012")},
    {"vorm", "ANO", QStringLiteral("2012")},
    {"VORM", "Servidor", QString()},
    {"VORM", "SO_Servidor", QStringLiteral("LINUX")},
    {"VORM", "Caminho_Base_Dados", QStringLiteral("C:\\VORM_8\\")},
    {"VORM", "Diretorio_Servidor", QStringLiteral("F:\\VORM_8\\")},
    {"VORM", "Municipio", QString::fromUtf8("São João d'Oeste")},
    {"VORM", "Usuario_BD", kDefault},
    {"VORM", "Senha_BD", kDefault},
    {"VORM", "LinhaSemIgual", kDefault},
    {"VORM", "Misturadas", QStringLiteral("\"abc'")},
    {"VORM", "UmaAspa", QStringLiteral("\"")},
    {"VORM", "Formula", QStringLiteral("a=b")},
    {"VORM", "Extra", kDefault},
    {"VORM", "Caminho", kDefault},
    {"VORM", "Orfa", kDefault},
    {"ORVA2012 12.345.678/0001-90", "Caminho", QStringLiteral("C:\\ORVA\\ORVA2012.mdb")},
    {"orva2012 12.345.678/0001-90", "CAMINHO", QStringLiteral("C:\\ORVA\\ORVA2012.mdb")},
    {"ORVA2012", "Caminho", kDefault},
    {"DLL", "Ano", kDefault},
};

TEST_F(IniFileTest, ReadsWithProfileRulesWhateverTheLineEnds) {
    // Both line-ending forms run through the same cases; the trace tells them apart by whether the
    // bytes contain '\r'.
    for (const QByteArray& bytes : {kSettingsLf, withCrLf(kSettingsLf)}) {
        const IniFile ini(write(bytes));
        for (const ReadCase& c : kReadCases) {
            SCOPED_TRACE(QStringLiteral("[%1] %2, CR LF: %3")
                             .arg(QLatin1String(c.section), QLatin1String(c.key))
                             .arg(bytes.contains('\r'))
                             .toStdString());
            EXPECT_EQ(ini.readString(QLatin1String(c.section), QLatin1String(c.key), kDefault),
                      c.expected);
        }
    }
}

// A missing file is not an error for reads: the given default comes back, or an empty string when
// no default is passed.
TEST_F(IniFileTest, MissingFileGivesTheDefault) {
    const IniFile ini(path(QStringLiteral("NAOEXISTE.INI")));
    EXPECT_EQ(ini.readString(QStringLiteral("VORM"), QStringLiteral("SO_Servidor"),
                             QStringLiteral("WINDOWS")),
              QStringLiteral("WINDOWS"));
    EXPECT_EQ(ini.readString(QStringLiteral("VORM"), QStringLiteral("Ano")), QString());
}

// The file is rewritten under the same IniFile; reading 2013 shows that nothing from the first
// read is kept between calls.
TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
    const IniFile ini(write("[VORM]\r\nAno=2012\r\n"));
    EXPECT_EQ(ini.readString(QStringLiteral("VORM"), QStringLiteral("Ano")),
              QStringLiteral("2012"));
    write("[VORM]\r\nAno=2013\r\n");
    EXPECT_EQ(ini.readString(QStringLiteral("VORM"), QStringLiteral("Ano")),
              QStringLiteral("2013"));
}

// One write scenario. Each case gets its own file, named after the case with spaces turned into
// underscores.
struct WriteCase {
    const char* name;
    QByteArray before;  // empty: no file yet
    const char* section;
    const char* key;
    QString value;
    QByteArray after;
};

// Notes on the cases: the write lookup ignores case too ("vorm", "ANO"). A quoted value is
// replaced and written bare. A new key goes right after the section's last key=value line, before
// a line without "=", blank lines and any comment leading into the next section. A missing section
// is appended after exactly one blank line. The file's LF or CR LF is reused, and a last line
// without a line end gets one first.
const std::vector<WriteCase> kWriteCases = {
    {"replaces only the value, keeping key, blanks and line end",
     "; c\r\n[VORM]\r\n  Ano = 2011 \t\r\nServidor=\r\n", "vorm", "ANO", QStringLiteral("2012"),
     "; c\r\n[VORM]\r\n  Ano = 2012 \t\r\nServidor=\r\n"},
    {"fills an empty value", "[VORM]\r\nServidor=\r\nAno=2012\r\n", "VORM", "Servidor",
     QStringLiteral("srv"), "[VORM]\r\nServidor=srv\r\nAno=2012\r\n"},
    {"replaces a quoted value whole", "[VORM]\nCaminho_Base_Dados=\"C:\\A\\\"\n", "VORM",
     "Caminho_Base_Dados", QStringLiteral("D:\\B\\"), "[VORM]\nCaminho_Base_Dados=D:\\B\\\n"},
    {"changes the first of repeated keys and sections",
     "[VORM]\r\nAno=2011\r\nano=1999\r\n[vorm]\r\nAno=1998\r\n", "VORM", "Ano",
     QStringLiteral("2012"), "[VORM]\r\nAno=2012\r\nano=1999\r\n[vorm]\r\nAno=1998\r\n"},
    {"writes accented text in Windows-1252", "[VORM]\r\nMunicipio=S\xE3o Jos\xE9\r\n", "VORM",
     "Municipio", QString::fromUtf8("Conceição"), "[VORM]\r\nMunicipio=Concei\xE7\xE3o\r\n"},
    {"adds a key after the section's last key, keeping LF",
     "[VORM]\nAno=2012\nLinhaSemIgual\n\n; da seguinte\n[ORVA2012 12.345.678/0001-90]\nX=1\n",
     "VORM", "Servidor", QStringLiteral("srv"),
     "[VORM]\nAno=2012\nServidor=srv\nLinhaSemIgual\n\n; da seguinte\n"
     "[ORVA2012 12.345.678/0001-90]\nX=1\n"},
    {"adds a key to a section that has none", "[VORM]\r\n[OUTRA]\r\n", "VORM", "Ano",
     QStringLiteral("2012"), "[VORM]\r\nAno=2012\r\n[OUTRA]\r\n"},
    {"adds a key to a last line without line end", "[VORM]\r\nAno=2012", "VORM", "Servidor",
     QStringLiteral("srv"), "[VORM]\r\nAno=2012\r\nServidor=srv\r\n"},
    {"appends a missing section after a blank line", "[VORM]\nAno=2012", "ORVA2012 1.2/3",
     "Caminho", QStringLiteral("C:\\ORVA\\"),
     "[VORM]\nAno=2012\n\n[ORVA2012 1.2/3]\nCaminho=C:\\ORVA\\\n"},
    {"appends a missing section without doubling a blank line", "[VORM]\r\nAno=2012\r\n\r\n",
     "ORVA", "Caminho", QStringLiteral("x"), "[VORM]\r\nAno=2012\r\n\r\n[ORVA]\r\nCaminho=x\r\n"},
    {"creates a missing file with CR LF",
     {},
     "VORM",
     "Ano",
     QStringLiteral("2012"),
     "[VORM]\r\nAno=2012\r\n"},
};

TEST_F(IniFileTest, WritingChangesOnlyWhatItMust) {
    for (const WriteCase& c : kWriteCases) {
        SCOPED_TRACE(c.name);
        const QString name =
            QString::fromLatin1(c.name).replace(u' ', u'_') + QStringLiteral(".ini");
        // isNull rather than isEmpty: only the `{}` of the last case is a null QByteArray and
        // means that no file exists yet.
        if (!c.before.isNull())
            write(c.before, name);
        IniFile ini(path(name));
        ini.writeString(QLatin1String(c.section), QLatin1String(c.key), c.value);
        EXPECT_EQ(contents(name), c.after);
        EXPECT_EQ(ini.readString(QLatin1String(c.section), QLatin1String(c.key)), c.value);
    }
}

// Writing 2013 and then 2012 over the full sample must restore it exactly. So no other line may be
// rewritten: comments, quotes, accented bytes and the repeated [vorm] all stay as they are.
TEST_F(IniFileTest, RewritingAValueKeepsARealFileByteForByte) {
    const QByteArray original = withCrLf(kSettingsLf);
    IniFile ini(write(original));
    ini.writeString(QStringLiteral("VORM"), QStringLiteral("Ano"), QStringLiteral("2013"));
    QByteArray expected = original;
    // Only the text between "= " and " \t" changes; the indent and the trailing tab stay.
    expected.replace("  Ano = 2012 \t", "  Ano = 2013 \t");
    EXPECT_EQ(contents(), expected);
    ini.writeString(QStringLiteral("VORM"), QStringLiteral("Ano"), QStringLiteral("2012"));
    EXPECT_EQ(contents(), original);
}

// A line break would add lines, even sections, to the file: refused, and nothing written.
TEST_F(IniFileTest, ALineBreakInSectionKeyOrValueIsRefusedAndNothingWritten) {
    const QByteArray original = withCrLf(kSettingsLf);
    IniFile ini(write(original));
    // The cases put a line break in different places: a CR LF in the value, a bare LF, a trailing
    // lone CR, then the section name and the key. message is a substring the error text must
    // contain, and the first case gives the whole sentence.
    const struct {
        const char* section;
        const char* key;
        const char* value;
        QString message;
    } cases[] = {
        {"ORVA2012 1", "Caminho", "C:\\orva.db\r\n[VORM]\r\nAno=1999",
         "Nada foi gravado: o valor de Caminho contém uma quebra de linha, que não cabe no "
         "arquivo de configuração."},
        {"ORVA2012 1", "Caminho", "C:\\orva.db\nAno=1999", "o valor de Caminho"},
        {"ORVA2012 1", "Caminho", "C:\\orva.db\r", "o valor de Caminho"},
        {"VORM]\n[OUTRA", "Caminho", "x", "o nome da seção"},
        {"VORM", "Ano=1999\nCaminho", "x", "o nome da chave"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // writeString must throw; reaching ADD_FAILURE means a value with a line break was
        // accepted.
        try {
            ini.writeString(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                            QString::fromUtf8(c.value));
            ADD_FAILURE() << "written";
        } catch (const albor::LineBreakError& e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.message().toStdString();
        }
        // Checked after every case, so even a refused write to the absent section "ORVA2012 1",
        // which would otherwise be appended, must leave the file byte-identical.
        EXPECT_EQ(contents(), original);
    }
}

TEST_F(IniFileTest, AFileThatCannotBeWrittenRaisesAFileError) {
    // The parent folder does not exist, so the file cannot be created; constructing IniFile must
    // still succeed, and the FileError is expected only from writeString.
    IniFile ini(path(QStringLiteral("pasta-inexistente/VORM.INI")));
    EXPECT_THROW(
        ini.writeString(QStringLiteral("VORM"), QStringLiteral("Ano"), QStringLiteral("2012")),
        albor::FileError);
}

}  // namespace
