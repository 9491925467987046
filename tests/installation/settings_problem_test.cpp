/*
 * Checks settingsProblem, which returns an empty string for a usable VORM.INI. Otherwise it
 * returns a short message that starts with the file name and its absolute folder and names what is
 * wrong. The causes covered are: not text, no [VORM] section, no Ano, an Ano outside four digits
 * or before 1900, no file, and a folder in its place.
 */
#include "installation/settings_problem.h"

#include <gtest/gtest.h>

#include <QDir>

#include "settings_folder.h"

namespace {

// Each settings file that cannot give the databases' paths, with the part of its message
// that names what is wrong; a usable file has no problem, whatever optional key it lacks.
TEST(SettingsProblem, UnusableSettingsFilesAreNamedWithTheirKey) {
    // 512 bytes from a fixed formula, so the content is not text and every run writes the same
    // bytes.
    QByteArray garbage;
    for (int i = 0; i < 512; ++i)
        garbage.append(static_cast<char>((i * 131) % 256));
    // The long Ano row checks that the message stays under the cap and still shows the value's
    // start. In the usable rows, the section name matches in any case and a missing final line
    // break is accepted. A quoted 1900 with spaces is accepted where 1899 is not.
    const struct {
        const char* what;
        QByteArray text;
        const char* problem;  // empty: usable
    } cases[] = {
        {"binary garbage", garbage, "não é um arquivo de configurações de texto"},
        {"UTF-16", QByteArray("\xFF\xFE[\0V\0O\0R\0M\0]\0", 12),
         "não é um arquivo de configurações de texto"},
        {"empty", "", "não tem a seção [VORM]"},
        {"no section", "Ano=2012\r\n[OUTRA]\r\nAno=2012\r\n", "não tem a seção [VORM]"},
        {"no year", "[VORM]\r\nServidor=\r\n", "falta a chave Ano"},
        {"Ano=abcd", "[VORM]\r\nAno=abcd\r\n", "Ano=abcd não é um exercício de quatro dígitos"},
        {"Ano=1899", "[VORM]\r\nAno=1899\r\n", "Ano=1899 não é um exercício de quatro dígitos"},
        {"Ano=-1", "[VORM]\r\nAno=-1\r\n", "Ano=-1 não é um exercício de quatro dígitos"},
        {"Ano=20120", "[VORM]\r\nAno=20120\r\n", "Ano=20120 não é um exercício"},
        {"Ano=+201", "[VORM]\r\nAno=+201\r\n", "Ano=+201 não é um exercício"},
        {"long Ano", "[VORM]\r\nAno=" + QByteArray(100000, '7') + "\r\n", "Ano=7777"},
        {"only the year", "[vorm]\nAno=2012", ""},
        {"year quoted, comments", "; feito à mão\r\n[VORM]\r\nAno = \"1900\" \r\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder for each row, so no file is left over from the previous case.
        SettingsFolder folder;
        folder.write(c.text);
        const QString problem = albor::settingsProblem(folder.path() + "VORM.INI");
        if (!*c.problem) {
            EXPECT_EQ(problem, QString());
            continue;
        }
        EXPECT_TRUE(problem.startsWith("VORM.INI em " + QDir(folder.path()).absolutePath()))
            << problem.toStdString();
        EXPECT_TRUE(problem.contains(QString::fromUtf8(c.problem))) << problem.toStdString();
        // The length is capped even when Ano has 100000 digits.
        EXPECT_LT(problem.size(), 300);
    }
}

TEST(SettingsProblem, AFolderOrNoFileIsNamedToo) {
    SettingsFolder folder;
    const QString path = folder.path() + "VORM.INI";
    EXPECT_TRUE(
        albor::settingsProblem(path).contains(QString::fromUtf8("VORM.INI não encontrado")));
    // mkpath makes VORM.INI a folder, which must be reported differently from a missing file.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_TRUE(albor::settingsProblem(path).contains(
        QString::fromUtf8("é uma pasta, não um arquivo de configurações")));
}

}  // namespace
