/*
 * Checks conexaoParams. The database path passes through unchanged, and user, password and client
 * library come from the [VORM] section. When keys are missing, built-in credentials and an empty
 * library name are used.
 */
#include "installation/conexao_params.h"

#include <gtest/gtest.h>

#include "settings_folder.h"

namespace {

TEST(ConexaoParams, TakesUserPasswordAndClientLibraryFromTheSettings) {
    const SettingsFolder folder;
    folder.write(
        "[VORM]\r\nUsuario_BD=CONTADOR\r\nSenha_BD= segredo \r\nDLL=/opt/firebird/lib/"
        "libfbclient.so\r\n");
    const auto params = albor::conexaoParams("srv:/dados/ARQ2012/VORM2012.FDB", folder.posix());
    EXPECT_EQ(params.database, "srv:/dados/ARQ2012/VORM2012.FDB");
    EXPECT_EQ(params.user, "CONTADOR");
    // The spaces around the Senha_BD value are trimmed.
    EXPECT_EQ(params.password, "segredo");
    EXPECT_EQ(params.clientLibrary, "/opt/firebird/lib/libfbclient.so");
}

TEST(ConexaoParams, MissingKeysGiveTheProductsUserAndThePlatformsLibrary) {
    const SettingsFolder folder;
    folder.write("[VORM]\r\nAno=2012\r\n");
    const auto params = albor::conexaoParams("/dados/VORM2012.FDB", folder.posix());
    EXPECT_EQ(params.database, "/dados/VORM2012.FDB");
    EXPECT_EQ(params.user, "ZVTVORM8");
    EXPECT_EQ(params.password, "wqlt");
    EXPECT_EQ(params.clientLibrary, "");
}

}  // namespace
