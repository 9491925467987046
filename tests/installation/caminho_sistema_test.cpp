/*
 * Tests CaminhoSistema, which resolves a path code against the VORM.INI in the given program
 * folder. It covers server and local examples, defaults when the file is missing, rereading the
 * file on each call, and installing the exception handler on each call. The FolderCreation fixture
 * points Caminho_Base_Dados at a temporary folder. With it the tests check that codes naming a
 * sub-folder create that one level on the workstation's side. When the parent is missing they
 * expect a FileError naming the folder.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "installation/exception_handler_hook.h"
#include "installation/funcoes.h"
#include "platform/errors/error.h"
#include "settings_folder.h"

namespace {

using albor::CaminhoSistema;

TEST(CaminhoSistema, GivesTheProductsExamplesOnWindows) {
    const SettingsFolder folder;
    folder.write(
        "[VORM]\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/vorm_8/\r\n"
        "Diretorio_Servidor=F:\\VORM_8\\\r\nAno=2012\r\n");
    // With a server, D is the workstation's view through Diretorio_Servidor. B prefixes the server
    // name to Caminho_Base_Dados and keeps its '/' because SO_Servidor is LINUX.
    EXPECT_EQ(CaminhoSistema("D", folder.windows()), R"(F:\VORM_8\ARQ2012\)");
    EXPECT_EQ(CaminhoSistema("B", folder.windows()), "srv:/dados/vorm_8/ARQ2012/");
    // The A suffix steps back one year, so 2012 gives ARQ2011.
    EXPECT_EQ(CaminhoSistema("BA", folder.windows()), "srv:/dados/vorm_8/ARQ2011/");
    EXPECT_EQ(CaminhoSistema("TD", folder.windows()), R"(F:\VORM_8\TABDEF\)");

    // Without Servidor, B and D both resolve to the local Caminho_Base_Dados.
    folder.write("[VORM]\r\nCaminho_Base_Dados=C:\\VORM_8\\\r\nAno=2012\r\n");
    EXPECT_EQ(CaminhoSistema("B", folder.windows()), R"(C:\VORM_8\ARQ2012\)");
    EXPECT_EQ(CaminhoSistema("D", folder.windows()), R"(C:\VORM_8\ARQ2012\)");
    EXPECT_EQ(CaminhoSistema("TD", folder.windows()), R"(C:\VORM_8\TABDEF\)");
}

TEST(CaminhoSistema, AMissingSettingsFileReadsAsDefaults) {
    const SettingsFolder folder;
    // A folder the settings leave relative is the program's, not the current one.
    EXPECT_EQ(CaminhoSistema("D", folder.windows()), folder.path() + R"(ARQ\)");
    // TD with no settings gives a bare \TABDEF\, with no program folder in front.
    EXPECT_EQ(CaminhoSistema("TD", folder.windows()), R"(\TABDEF\)");
    EXPECT_EQ(CaminhoSistema("D", folder.posix()), folder.path() + "ARQ/");
    // DA must subtract from a numeric year, and an absent Ano cannot be converted, so
    // ConversionError is thrown.
    EXPECT_THROW(CaminhoSistema("DA", folder.posix()), albor::ConversionError);
}

TEST(CaminhoSistema, EveryCallReadsTheSettingsFileAgain) {
    const SettingsFolder folder;
    folder.write("[VORM]\nCaminho_Base_Dados=/dados/\nAno=2012\n");
    // Nothing is cached, so rewriting the file between calls changes the year in the next result.
    EXPECT_EQ(CaminhoSistema("D", folder.posix()), "/dados/ARQ2012/");
    folder.write("[VORM]\nCaminho_Base_Dados=/dados/\nAno=2013\n");
    EXPECT_EQ(CaminhoSistema("D", folder.posix()), "/dados/ARQ2013/");
}

TEST(CaminhoSistema, InstallsTheExceptionHandlerOnEveryCall) {
    const SettingsFolder folder;
    int installs = 0;
    // Counts installs through the hook; the three calls, ArquivoIni among them, must each install
    // once.
    albor::setExceptionHandlerInstaller([&installs] { ++installs; });
    CaminhoSistema("D", folder.posix());
    CaminhoSistema("TD", folder.posix());
    albor::ArquivoIni("VORM.INI", folder.posix());
    // Set back to empty so the lambda, which holds a reference to a local, is not called after
    // this test returns.
    albor::setExceptionHandlerInstaller({});
    EXPECT_EQ(installs, 3);
}

// A data folder on disk that the settings point at.
class FolderCreation : public ::testing::Test {
  protected:
    QString data(const QString& relative = {}) const { return data_.path() + u'/' + relative; }
    // ASSERT_TRUE inside a helper returns only from the helper, so the calling test keeps running.
    void makeFolder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(data(relative))); }
    void useLocalBase() const {
        // Points Caminho_Base_Dados at base/ under the temporary folder without creating it.
        folder_.write("[VORM]\nCaminho_Base_Dados=" + data("base/").toUtf8() + "\nAno=2012\n");
    }
    QString resolve(const char* code) const { return CaminhoSistema(code, folder_.posix()); }

    SettingsFolder folder_;

  private:
    QTemporaryDir data_;
};

TEST_F(FolderCreation, CreatesTheFolderTheCodeNamesWhenMissing) {
    useLocalBase();
    // Only the year's folder is made; each code must create its own last level.
    makeFolder("base/ARQ2012");
    // Both BKA codes share BCK, TPB and tpd share TEMP, and RTM hangs off the base folder rather
    // than the year's folder.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"BKAD", "base/ARQ2012/BCK/"},
        {"BKAB", "base/ARQ2012/BCK/"},
        {"TPB", "base/ARQ2012/TEMP/"},
        {"tpd", "base/ARQ2012/TEMP/"},
        {"DE", "base/ARQ2012/EXPORTA/"},
        {"DI", "base/ARQ2012/IMPORTA/"},
        {"RTM", "base/RTM/"},
    };
    for (const auto& [code, expected] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(resolve(code), data(expected));
        // The folder must exist on disk after resolving, not merely be named.
        EXPECT_TRUE(QFileInfo(data(expected)).isDir());
    }
}

TEST_F(FolderCreation, WithAServerCreatesTheWorkstationsViewAndReturnsTheServers) {
    // Diretorio_Servidor points at a real temporary folder, so the workstation's view can be
    // created even though the returned path is the server's /dados/.
    folder_.write(
        "[VORM]\nServidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/\n"
        "Diretorio_Servidor=" +
        data("ws/").toUtf8() + "\nAno=2012\n");
    makeFolder("ws/ARQ2012");
    EXPECT_EQ(resolve("BKAB"), "/dados/ARQ2012/BCK/");
    EXPECT_TRUE(QFileInfo(data("ws/ARQ2012/BCK")).isDir());
    EXPECT_EQ(resolve("TPB"), "/dados/ARQ2012/TEMP/");
    EXPECT_TRUE(QFileInfo(data("ws/ARQ2012/TEMP")).isDir());
    // BK returns the year's folder itself and creates nothing beneath it.
    EXPECT_EQ(resolve("BK"), "/dados/ARQ2012/");
    EXPECT_FALSE(QFileInfo::exists(data("ws/ARQ2012/ARQ2012")));
}

TEST_F(FolderCreation, ACodeWithoutAFolderToCreateCreatesNothing) {
    useLocalBase();
    EXPECT_EQ(resolve("D"), data("base/ARQ2012/"));
    EXPECT_EQ(resolve("TD"), data("base/TABDEF/"));
    // D and TD only name folders, so base is never created.
    EXPECT_FALSE(QFileInfo::exists(data("base")));
}

TEST_F(FolderCreation, CreatesOneLevelOnlyAndReportsTheFolderItCouldNotCreate) {
    useLocalBase();
    // Neither base nor base/ARQ2012 exists, so creating the single last level fails for each code.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"DE", "base/ARQ2012/EXPORTA/"}, {"BKAD", "base/ARQ2012/BCK/"}, {"RTM", "base/RTM/"}};
    for (const auto& [code, folder] : cases) {
        SCOPED_TRACE(code);
        try {
            resolve(code);
            ADD_FAILURE() << "no error";
        } catch (const albor::FileError& e) {
            // The message ends with the full folder path, trailing slash included.
            EXPECT_EQ(e.message(),
                      QString::fromUtf8("Não é possível criar o diretório: ") + data(folder));
        }
    }
    // No parent folder was made along the way.
    EXPECT_FALSE(QFileInfo::exists(data("base")));
}

}  // namespace
