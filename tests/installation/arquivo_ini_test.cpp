/*
 * Tests where the settings file is read from. ArquivoIni returns the program's folder unless the
 * program's copy sets TERMINAL_SERVICES to an upper-case S. In that case it copies the file once
 * into a per-user folder under APPDATA and returns that folder from then on. The fixture gives
 * each test a temporary program folder and a temporary APPDATA set in the environment. The last
 * test checks that a folder set through setProgramFolder outranks ALBOR8_HOME, and that setting an
 * empty one goes back to the variable's folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include "installation/funcoes.h"
#include "installation/per_user_settings.h"
#include "installation/program_folder.h"
#include "settings_folder.h"

namespace {

using albor::ArquivoIni;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The two sub-folders are appended with the separator the given path already uses. Empty or
// whitespace-only input gives an empty string.
TEST(PerUserSettingsFolder, TakesTheSeparatorTheAppDataFolderUses) {
    EXPECT_EQ(albor::perUserSettingsFolder(R"(C:\Users\ana\AppData\Roaming)"),
              R"(C:\Users\ana\AppData\Roaming\Varneck\VORM_8\)");
    EXPECT_EQ(albor::perUserSettingsFolder("/home/ana/.config"),
              "/home/ana/.config/Varneck/VORM_8/");
    EXPECT_EQ(albor::perUserSettingsFolder(""), "");
    EXPECT_EQ(albor::perUserSettingsFolder("   "), "");
}

// The program's folder and an APPDATA folder, both temporary.
class PrivateCopy : public ::testing::Test {
  protected:
    QString userFolder() const { return appData_.path() + "/Varneck/VORM_8/"; }
    QString arquivoIni() const { return ArquivoIni("VORM.INI", program_.posix()); }

    SettingsFolder program_;
    QTemporaryDir appData_;
    // Declared after appData_, so the temporary folder exists when its path goes into APPDATA.
    // Members are destroyed in reverse order, so the variable is restored before the folder is
    // removed.
    ScopedEnvironment appDataVariable_{"APPDATA", appData_.path().toUtf8()};
};

TEST_F(PrivateCopy, IsOffUnlessTheProgramsCopySaysAnUpperCaseS) {
    // Each value leaves the mode off: no key, N, a lower-case s, and SIM, which is more than the
    // single letter.
    for (const char* value :
         {"", "TERMINAL_SERVICES=N\n", "TERMINAL_SERVICES=s\n", "TERMINAL_SERVICES=SIM\n"}) {
        SCOPED_TRACE(value);
        program_.write(QByteArray("[VORM]\n") + value);
        EXPECT_EQ(arquivoIni(), program_.path());
        EXPECT_FALSE(QFileInfo::exists(userFolder()));
    }
}

TEST_F(PrivateCopy, CopiesTheProgramsFileOnceAndKeepsUsingTheCopy) {
    // Spaces around the key and value are tolerated, and the copy must match these bytes exactly,
    // CRLF line ends included.
    const QByteArray original = "[VORM]\r\nTERMINAL_SERVICES = S \r\nAno=2012\r\n";
    program_.write(original);
    EXPECT_EQ(arquivoIni(), userFolder());
    EXPECT_EQ(contents(userFolder() + "VORM.INI"), original);

    // Rewriting the program's file once the copy exists leaves the copy untouched, so
    // CaminhoSistema below still reads Ano=2012 from the copy.
    program_.write("[VORM]\r\nTERMINAL_SERVICES=S\r\nAno=2013\r\n");
    EXPECT_EQ(arquivoIni(), userFolder());
    EXPECT_EQ(contents(userFolder() + "VORM.INI"), original);
    EXPECT_EQ(albor::CaminhoSistema("D", program_.posix()), program_.path() + "ARQ2012/");
}

TEST_F(PrivateCopy, TheModeIsReadOnlyBesideTheProgram) {
    program_.write("[VORM]\nTERMINAL_SERVICES=S\n");
    ASSERT_EQ(arquivoIni(), userFolder());
    QFile copy(userFolder() + "VORM.INI");
    // Writing N into the copy does not turn the mode off, since the mode is decided by the
    // program's file. Other keys, here Ano=2020, are still read from the copy.
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly | QIODevice::Truncate));
    copy.write("[VORM]\nTERMINAL_SERVICES=N\nAno=2020\n");
    copy.close();
    EXPECT_EQ(arquivoIni(), userFolder());
    EXPECT_EQ(albor::CaminhoSistema("D", program_.posix()), program_.path() + "ARQ2020/");
}

TEST_F(PrivateCopy, FallsBackToTheProgramsFolderWhenNoCopyCanBeMade) {
    program_.write("[VORM]\nTERMINAL_SERVICES=S\n");
    {
        // A blank APPDATA gives no per-user folder, so the program's folder is returned.
        const ScopedEnvironment blank("APPDATA", " ");
        EXPECT_EQ(arquivoIni(), program_.path());
    }
    // A plain file where the first sub-folder must go stops the per-user folder from being
    // created.
    QFile blocker(appData_.path() + "/Varneck");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(arquivoIni(), program_.path());
    ASSERT_TRUE(blocker.remove());

    // For a file name other than VORM.INI the program's folder is returned.
    EXPECT_EQ(ArquivoIni("OUTRO.INI", program_.posix()), program_.path());
}

TEST(ProgramFolder, TheCommandLineOverridesTheEnvironment) {
    const QTemporaryDir home;
    const QTemporaryDir chosen;
    const ScopedEnvironment variable("ALBOR8_HOME", home.path().toUtf8());
    EXPECT_EQ(albor::programFolder(), home.path() + '/');
    albor::setProgramFolder(chosen.path() + '/');
    EXPECT_EQ(albor::programFolder(), chosen.path() + '/');
    EXPECT_EQ(albor::PathConventions::native().programFolder, chosen.path() + '/');
    // An empty folder clears the override.
    albor::setProgramFolder({});
    EXPECT_EQ(albor::programFolder(), home.path() + '/');
}

}  // namespace
