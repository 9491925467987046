/*
 * Holds the command table of the command-line tool, built once on first use and shared by the help
 * and the dispatcher. Each entry pairs a name and synopsis with a summary and an entry function.
 * Only modelo23 sets draws. findCommand scans the table in order, matching the name exactly and
 * case-sensitively.
 */
#include "cli/commands.h"

#include "annexes/standard_catalogue.h"
#include "cli/caminho_command.h"
#include "cli/dataset_command.h"
#include "cli/demo_command.h"
#include "cli/gerar_command.h"
#include "cli/gerar_options.h"
#include "cli/modelo23_command.h"
#include "cli/orva_command.h"
#include "cli/verificar_command.h"
#include "courtdb/import_catalogue.h"

namespace albor::cli {

const std::vector<Command>& commands() {
    // A function-local static, so it is built on the first call only, and gerarSummary runs once.
    // The returned reference stays valid for the rest of the program.
    static const std::vector<Command> table = {
        {"caminho", "CODIGO",
         QStringLiteral(
             "mostra o caminho a que leva um código de caminho (D, B, BA, TD, EXE, ...)"),
         runCaminhoCommand},
        {"dataset", "ARQUIVO [--json]",
         QStringLiteral(
             "mostra os campos e as linhas de um arquivo de dataset (XML de pacote de dados)"),
         runDatasetCommand},
        {"gerar",
         "--bimestre N (--entidade E | --fundo F) [--regeracao] --pasta DIR [--arquivos LISTA] "
         "[--importar LISTA] [--sim] [--pacote | --pacote-com-problemas]",
         gerarSummary(standardCatalogue(), courtdb::standardImports()), runGerarCommand},
        {"demo", "PASTA",
         QStringLiteral("cria uma instalação de demonstração completa na pasta (configuração, "
                        "bases 2012 e 2011, tabelas do Tribunal, banco do Orva)"),
         runDemoCommand},
        {"orva", "[--caminho CAMINHO]",
         QString::fromUtf8("mostra ou grava o caminho do banco de dados do Orva da entidade do "
                           "exercício, como o botão \"Import. Orva\""),
         runOrvaCommand},
        {"modelo23", "--entidade E --ate DD/MM/AAAA [--todos] --pdf ARQUIVO",
         QString::fromUtf8("grava em PDF o Modelo 23 (restos a pagar inscritos, pagos e "
                           "cancelados) da entidade E, ou de todas com 0; --todos mantém os "
                           "empenhos sem valores"),
         runModelo23Command, true},
        {"verificar", "CAMINHO...",
         QString::fromUtf8("confere arquivos de anexo (ou as pastas que os contêm), de qualquer "
                           "origem, com o leiaute do TCE/QZ: uma linha por problema"),
         runVerificarCommand},
    };
    return table;
}

// Returns a pointer into the static table, so it does not dangle. An unknown name, or one in other
// letter case such as "Gerar", gives nullptr.
const Command* findCommand(const QString& name) {
    for (const Command& command : commands())
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

}  // namespace albor::cli
