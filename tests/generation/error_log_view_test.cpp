#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "generation/error_log_view.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each entry is followed by the line its sequence names, found in the annex file beside the
// log whatever the case of its name; Windows-1252 text comes out as typed.
TEST(ErrorLogView, EachEntryStandsBesideTheLineItNames) {
    QTemporaryDir dir;
    write(dir.filePath("emp0212.txt"),
          "0EMPENHO   ...\r\n1022012100         P100\r\n1022012110         Jo\xE3o\r\n9   \r\n");
    write(dir.filePath("log_erro_EMP0212.dat"),
          "Registro:1 Sequ\xEAncia:3 Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio(Campo:FONTE)\r\n"
          "Registro:1 Sequ\xEAncia:2 Erro:  CNPJ N\xBA 1 Inv\xE1lido\r\n"
          "Registro:1 Sequ\xEAncia:40 Erro:1 Descri\xE7\xE3o do Erro: Campo Vazio(Campo:X)\r\n");
    EXPECT_EQ(
        errorLogBesideLines(dir.filePath("log_erro_EMP0212.dat")).toStdString(),
        std::string("Registro:1 Sequência:3 Erro:1 Descrição do Erro: Campo Vazio(Campo:FONTE)\n"
                    "    linha 3: 1022012110         João\n"
                    "Registro:1 Sequência:2 Erro:  CNPJ Nº 1 Inválido\n"
                    "    linha 2: 1022012100         P100\n"
                    "Registro:1 Sequência:40 Erro:1 Descrição do Erro: Campo Vazio(Campo:X)\n"));

    QFile::remove(dir.filePath("emp0212.txt"));
    EXPECT_EQ(errorLogBesideLines(dir.filePath("log_erro_EMP0212.dat")).count("linha"), 0);
    EXPECT_THROW(errorLogBesideLines(dir.filePath("log_erro_REC0212S.dat")), FileError);
}

}  // namespace
}  // namespace albor
