/*
 * Drives readPathSettings and resolvePathCode through tables of settings files and codes,
 * comparing each resolved path and the folder the code asks to be created. The first table uses
 * Windows conventions so expected strings match paths exactly as written there; the second uses
 * '/' and case-sensitive rules for the workstation's side. Codes match in any case, and a number
 * beside the A steps back that many years. The last test checks which codes need Ano to be a
 * number and the exact ConversionError text each gives.
 */
#include "installation/path_codes.h"

#include <gtest/gtest.h>

#include "installation/path_settings.h"
#include "platform/errors/error.h"
#include "settings_folder.h"

namespace {

using albor::PathConventions;
using albor::PathResolution;

// The settings of the examples: a Linux server seen from the workstation as F:.
const QByteArray kLinuxServer =
    "[VORM]\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/vorm_8/\r\n"
    "Diretorio_Servidor=F:\\VORM_8\\\r\nAno=2012\r\n";

// Table definitions on a server of their own; "linux" in lower case is not LINUX.
const QByteArray kTabdefServer =
    "[VORM]\r\nServidor=srv\r\nSO_Servidor=linux\r\nServidorTABDEF=tabsrv\r\n"
    "Caminho_Base_Dados=D:\\Dados\\\r\nCaminho_Base_Dados_TABDEF=E:\\Tab\\\r\n"
    "Diretorio_Servidor=\\\\srv\\dados\\\r\n"
    "Diretorio_Servidor_TABDEF=G:\\Sistemas\\vorm_8\\Tabelas\\\r\nAno=2012\r\n";

// Blank table-definition keys fall back to the server, cut(C) and L.
const QByteArray kTabdefFallbacks =
    "[VORM]\r\nServidor=srv\r\nServidorTABDEF=\r\nCaminho_Base_Dados=D:\\Sistemas\\Vorm_8\\B\\\r\n"
    "Diretorio_Servidor=F:\\Sistemas\\vorm_8\\B\\\r\nDiretorio_Servidor_TABDEF=\"   \"\r\n"
    "Ano=2012\r\n";

// Only Caminho_Base_Dados_TABDEF is set among the table-definition keys, so TB takes it with the
// main server's name and keeps '/' because SO_Servidor is LINUX.
const QByteArray kLinuxTabdef =
    "[VORM]\r\nServidor=srv\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/\r\n"
    "Caminho_Base_Dados_TABDEF=/tabelas/\r\nDiretorio_Servidor=F:\\\r\nAno=2012\r\n";

// No Servidor, so every code resolves under the local folder.
const QByteArray kLocal = "[VORM]\r\nCaminho_Base_Dados=C:\\VORM_8\\\r\nAno=2012\r\n";
// The base sits deep under the product folder. EXE and TD cut back to that folder and upper-case
// its name, while D keeps the full path as written.
const QByteArray kLocalDeep =
    "[VORM]\r\nCaminho_Base_Dados=C:\\Sistemas\\vorm_8\\Cidades\\X\\\r\nAno=2012\r\n";
// No product folder in the path and no trailing backslash. EXE and TD use the whole path with a
// separator added.
const QByteArray kLocalWithoutProduct = "[VORM]\r\nCaminho_Base_Dados=C:\\Contab\r\nAno=2012\r\n";

// One row: settings to write, code, expected path, and the folder expected to be created, empty
// when none.
struct Case {
    const QByteArray* settings;
    const char* code;
    const char* path;
    const char* created = "";
};

// Unknown or empty codes give an empty path with a server, but fall to the TABDEF folder locally,
// as do BKA and BKT. BK codes give the server's path without the server prefix. BKAB returns that
// path yet creates the backup folder on the workstation's side, which is why its two columns
// differ. TB upper-cases the product folder even in the server's path. With the lower-case linux
// server, the server's side keeps backslashes. TD is cut from Diretorio_Servidor_TABDEF, and EXE
// comes from Diretorio_Servidor.
const std::vector<Case> kWindowsCases = {
    {&kLinuxServer, "D", R"(F:\VORM_8\ARQ2012\)"},
    {&kLinuxServer, "d", R"(F:\VORM_8\ARQ2012\)"},
    {&kLinuxServer, "B", "srv:/dados/vorm_8/ARQ2012/"},
    {&kLinuxServer, "DA", R"(F:\VORM_8\ARQ2011\)"},
    {&kLinuxServer, "dA3", R"(F:\VORM_8\ARQ2009\)"},
    {&kLinuxServer, "Da3", R"(F:\VORM_8\ARQ2009\)"},
    {&kLinuxServer, "BA", "srv:/dados/vorm_8/ARQ2011/"},
    {&kLinuxServer, "ba2", "srv:/dados/vorm_8/ARQ2010/"},
    {&kLinuxServer, "B2A", "srv:/dados/vorm_8/ARQ2010/"},
    {&kLinuxServer, "B3A", "srv:/dados/vorm_8/ARQ2009/"},
    {&kLinuxServer, "b4a", "srv:/dados/vorm_8/ARQ2008/"},
    {&kLinuxServer, "TD", R"(F:\VORM_8\TABDEF\)"},
    {&kLinuxServer, "TB", "srv:/dados/VORM_8/TABDEF/"},
    {&kLinuxServer, "BK", "/dados/vorm_8/ARQ2012/"},
    {&kLinuxServer, "BKA", "/dados/vorm_8/ARQ2011/"},
    {&kLinuxServer, "BKT", "/dados/vorm_8/ARQ2012/TEMP/"},
    {&kLinuxServer, "BKAD", R"(F:\VORM_8\ARQ2012\BCK\)", R"(F:\VORM_8\ARQ2012\BCK\)"},
    {&kLinuxServer, "BKAB", "/dados/vorm_8/ARQ2012/BCK/", R"(F:\VORM_8\ARQ2012\BCK\)"},
    {&kLinuxServer, "AP", R"(F:\VORM_8\)"},
    {&kLinuxServer, "TPD", R"(F:\VORM_8\ARQ2012\TEMP\)", R"(F:\VORM_8\ARQ2012\TEMP\)"},
    {&kLinuxServer, "TPB", "/dados/vorm_8/ARQ2012/TEMP/", R"(F:\VORM_8\ARQ2012\TEMP\)"},
    {&kLinuxServer, "DE", R"(F:\VORM_8\ARQ2012\EXPORTA\)", R"(F:\VORM_8\ARQ2012\EXPORTA\)"},
    {&kLinuxServer, "di", R"(F:\VORM_8\ARQ2012\IMPORTA\)", R"(F:\VORM_8\ARQ2012\IMPORTA\)"},
    {&kLinuxServer, "RTM", R"(F:\VORM_8\RTM\)", R"(F:\VORM_8\RTM\)"},
    {&kLinuxServer, "EXE", R"(F:\VORM_8\)"},
    {&kLinuxServer, "XYZ", ""},
    {&kLinuxServer, "", ""},

    {&kTabdefServer, "B", R"(srv:D:\Dados\ARQ2012\)"},
    {&kTabdefServer, "D", R"(\\srv\dados\ARQ2012\)"},
    {&kTabdefServer, "TB", R"(tabsrv:E:\Tab\TABDEF\)"},
    {&kTabdefServer, "TD", R"(G:\Sistemas\VORM_8\TABDEF\)"},
    {&kTabdefServer, "EXE", R"(\\srv\dados\)"},
    {&kTabdefServer, "BKT", R"(D:\Dados\ARQ2012\TEMP\)"},

    {&kTabdefFallbacks, "TB", R"(srv:D:\Sistemas\VORM_8\TABDEF\)"},
    {&kTabdefFallbacks, "TD", R"(F:\Sistemas\VORM_8\TABDEF\)"},
    {&kTabdefFallbacks, "EXE", R"(F:\Sistemas\VORM_8\)"},

    {&kLinuxTabdef, "TB", "srv:/tabelas/TABDEF/"},

    {&kLocal, "B", R"(C:\VORM_8\ARQ2012\)"},
    {&kLocal, "D", R"(C:\VORM_8\ARQ2012\)"},
    {&kLocal, "bk", R"(C:\VORM_8\ARQ2012\)"},
    {&kLocal, "BA", R"(C:\VORM_8\ARQ2011\)"},
    {&kLocal, "da3", R"(C:\VORM_8\ARQ2009\)"},
    {&kLocal, "B2A", R"(C:\VORM_8\ARQ2010\)"},
    {&kLocal, "B3A", R"(C:\VORM_8\ARQ2009\)"},
    {&kLocal, "B4A", R"(C:\VORM_8\ARQ2008\)"},
    {&kLocal, "AP", R"(C:\VORM_8\)"},
    {&kLocal, "BKAD", R"(C:\VORM_8\ARQ2012\BCK\)", R"(C:\VORM_8\ARQ2012\BCK\)"},
    {&kLocal, "BKAB", R"(C:\VORM_8\ARQ2012\BCK\)", R"(C:\VORM_8\ARQ2012\BCK\)"},
    {&kLocal, "TPB", R"(C:\VORM_8\ARQ2012\TEMP\)", R"(C:\VORM_8\ARQ2012\TEMP\)"},
    {&kLocal, "TPD", R"(C:\VORM_8\ARQ2012\TEMP\)", R"(C:\VORM_8\ARQ2012\TEMP\)"},
    {&kLocal, "DE", R"(C:\VORM_8\ARQ2012\EXPORTA\)", R"(C:\VORM_8\ARQ2012\EXPORTA\)"},
    {&kLocal, "DI", R"(C:\VORM_8\ARQ2012\IMPORTA\)", R"(C:\VORM_8\ARQ2012\IMPORTA\)"},
    {&kLocal, "RTM", R"(C:\VORM_8\RTM\)", R"(C:\VORM_8\RTM\)"},
    {&kLocal, "EXE", R"(C:\VORM_8\)"},
    {&kLocal, "TD", R"(C:\VORM_8\TABDEF\)"},
    {&kLocal, "TB", R"(C:\VORM_8\TABDEF\)"},
    {&kLocal, "BKA", R"(C:\VORM_8\TABDEF\)"},
    {&kLocal, "BKT", R"(C:\VORM_8\TABDEF\)"},
    {&kLocal, "XYZ", R"(C:\VORM_8\TABDEF\)"},

    {&kLocalDeep, "EXE", R"(C:\Sistemas\VORM_8\)"},
    {&kLocalDeep, "TD", R"(C:\Sistemas\VORM_8\TABDEF\)"},
    {&kLocalDeep, "D", R"(C:\Sistemas\vorm_8\Cidades\X\ARQ2012\)"},

    {&kLocalWithoutProduct, "EXE", R"(C:\Contab\)"},
    {&kLocalWithoutProduct, "TD", R"(C:\Contab\TABDEF\)"},
};

// Overwrites VORM.INI with the case's settings, so rows in one loop share a folder but never
// settings, then reads and resolves them with the given conventions.
PathResolution resolve(const SettingsFolder& folder, const PathConventions& conventions,
                       const Case& c) {
    folder.write(*c.settings);
    const auto settings = albor::readPathSettings(folder.path() + "VORM.INI", conventions);
    return albor::resolvePathCode(QString::fromLatin1(c.code), settings, conventions);
}

TEST(PathCodes, ResolveAsTheProductWritesThemOnWindows) {
    const SettingsFolder folder;
    for (const Case& c : kWindowsCases) {
        // The trace carries the code and the full settings text, so a failing row can be told
        // apart.
        SCOPED_TRACE(std::string(c.code) + " with " + c.settings->toStdString());
        const PathResolution r = resolve(folder, folder.windows(), c);
        EXPECT_EQ(r.path, QString::fromLatin1(c.path));
        // The folder to create is checked too; empty means the code creates nothing.
        EXPECT_EQ(r.folderToCreate, QString::fromLatin1(c.created));
    }
}

// A Linux server mounted under /mnt on the workstation.
const QByteArray kPosixServer =
    "[VORM]\nServidor=srv\nSO_Servidor=LINUX\nCaminho_Base_Dados=/dados/vorm_8/\n"
    "Diretorio_Servidor=/mnt/vorm_8/\nAno=2012\n";
// EXE and TD cut back to Vorm_8 and keep its case, unlike the Windows table, which upper-cases it.
const QByteArray kPosixLocal = "[VORM]\nCaminho_Base_Dados=/srv/Vorm_8/cidades/x/\nAno=2012\n";
// SO_Servidor is absent, so the server's side keeps backslashes although the workstation uses '/'.
const QByteArray kPosixWindowsServer =
    "[VORM]\nServidor=srv\nCaminho_Base_Dados=D:\\Dados\\\nDiretorio_Servidor=/mnt/dados/\n"
    "Ano=2012\n";

// On a workstation with "/" paths the workstation's side takes "/" and the product folder
// keeps its case; the server's side still follows "SO_Servidor".
const std::vector<Case> kPosixCases = {
    {&kPosixServer, "D", "/mnt/vorm_8/ARQ2012/"},
    {&kPosixServer, "TD", "/mnt/vorm_8/TABDEF/"},
    {&kPosixServer, "TB", "srv:/dados/vorm_8/TABDEF/"},
    {&kPosixServer, "EXE", "/mnt/vorm_8/"},
    {&kPosixServer, "BKAB", "/dados/vorm_8/ARQ2012/BCK/", "/mnt/vorm_8/ARQ2012/BCK/"},
    {&kPosixServer, "RTM", "/mnt/vorm_8/RTM/", "/mnt/vorm_8/RTM/"},
    {&kPosixWindowsServer, "B", R"(srv:D:\Dados\ARQ2012\)"},
    {&kPosixWindowsServer, "TPB", R"(D:\Dados\ARQ2012\TEMP\)", "/mnt/dados/ARQ2012/TEMP/"},
    {&kPosixLocal, "B", "/srv/Vorm_8/cidades/x/ARQ2012/"},
    {&kPosixLocal, "DA2", "/srv/Vorm_8/cidades/x/ARQ2010/"},
    {&kPosixLocal, "EXE", "/srv/Vorm_8/"},
    {&kPosixLocal, "TD", "/srv/Vorm_8/TABDEF/"},
    {&kPosixLocal, "DE", "/srv/Vorm_8/cidades/x/ARQ2012/EXPORTA/",
     "/srv/Vorm_8/cidades/x/ARQ2012/EXPORTA/"},
};

TEST(PathCodes, WorkstationPathsFollowTheRunningSystemsConventions) {
    const SettingsFolder folder;
    for (const Case& c : kPosixCases) {
        SCOPED_TRACE(std::string(c.code) + " with " + c.settings->toStdString());
        const PathResolution r = resolve(folder, folder.posix(), c);
        EXPECT_EQ(r.path, QString::fromLatin1(c.path));
        EXPECT_EQ(r.folderToCreate, QString::fromLatin1(c.created));
    }
}

// One row: settings text, code, and the expected error message.
struct ConversionCase {
    const char* settings;
    const char* code;
    const char* message;  // empty: no error
};

// Only codes that step back a year convert Ano. D and BKAB never read it, and without a server BKA
// and DE do not either. Whatever follows the A is converted as the count, so DAX reports 'X' and
// BA2X reports '2X'. A missing Ano reports an empty value.
const std::vector<ConversionCase> kConversionCases = {
    {"[VORM]\nServidor=srv\nAno=abc\n", "DA", "'abc' is not a valid integer value"},
    {"[VORM]\nServidor=srv\nAno=abc\n", "BA", "'abc' is not a valid integer value"},
    {"[VORM]\nServidor=srv\nAno=abc\n", "B3A", "'abc' is not a valid integer value"},
    {"[VORM]\nServidor=srv\nAno=abc\n", "BKA", "'abc' is not a valid integer value"},
    {"[VORM]\nServidor=srv\nAno=abc\n", "D", ""},
    {"[VORM]\nServidor=srv\nAno=abc\n", "BKAB", ""},
    {"[VORM]\nServidor=srv\n", "BA", "'' is not a valid integer value"},
    {"[VORM]\nServidor=srv\nAno=2012\n", "DAX", "'X' is not a valid integer value"},
    {"[VORM]\nAno=abc\n", "DA", "'abc' is not a valid integer value"},
    {"[VORM]\nAno=abc\n", "B2A", "'abc' is not a valid integer value"},
    {"[VORM]\nAno=2012\n", "BA2X", "'2X' is not a valid integer value"},
    {"[VORM]\nAno=abc\n", "BKA", ""},
    {"[VORM]\nAno=abc\n", "DE", ""},
};

TEST(PathCodes, AYearThatMustBeComputedMustBeANumber) {
    const SettingsFolder folder;
    for (const ConversionCase& c : kConversionCases) {
        SCOPED_TRACE(std::string(c.code) + " with " + c.settings);
        folder.write(c.settings);
        const auto settings = albor::readPathSettings(folder.path() + "VORM.INI", folder.windows());
        const QString code = QString::fromLatin1(c.code);
        // An empty message means the code must resolve without throwing.
        if (*c.message == '\0') {
            EXPECT_NO_THROW(albor::resolvePathCode(code, settings, folder.windows()));
            continue;
        }
        try {
            albor::resolvePathCode(code, settings, folder.windows());
            // Reaching this line means resolvePathCode returned instead of throwing.
            ADD_FAILURE() << "no conversion error";
        } catch (const albor::ConversionError& e) {
            EXPECT_EQ(e.message(), QString::fromLatin1(c.message));
        }
    }
}

}  // namespace
