/*
 * Checks which message box TfrmAppException shows for each kind of error it is handed. Each check
 * builds a ScriptedMessages that expects at most one box with a given title, text and icon and the
 * application as owner. It then hands one exception_ptr to a new handler that uses those messages
 * and a debugger probe returning a fixed answer. Texts naming the download site or the support
 * contact take them from the settings the ProgramFolder fixture writes, and the last test shows
 * the texts used when no such settings exist.
 */
#include "errors/app_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "errors/access_violation.h"
#include "errors/client_library_error.h"
#include "platform/errors/error.h"
#include "platform/firebird/firebird.h"
#include "program_folder_fixture.h"
#include "support/scripted_messages.h"

namespace ui = albor::ui;
using albor::test::ScriptedMessages;

namespace {

// The box a case expects, as passed to ScriptedMessages; line breaks in its text are \r.
struct Box {
    QString title;
    QString text;
    ui::Icon icon;
};

// One message to raise through the chosen error class and the box it should bring; nullopt means
// messages gets no expectation at all.
struct Case {
    QString message;
    std::optional<Box> box;  // nothing: no box at all
};

// Title of the boxes about fields or tables missing from or changed in the database structure.
const QString kStructure = "ERRO DE ESTRUTURA";

// Most explained errors show this box, with the attention title and the information icon; warnings
// and structure errors build their Box by hand.
Box information(const QString& text) {
    return {"Atenção", text, ui::Icon::Information};
}

class AppExceptionTest : public ::testing::Test {
  protected:
    // Shows the error through a handler of its own and checks the only box it shows.
    void expectBox(const std::exception_ptr& error, const std::optional<Box>& box,
                   bool debuggerAttached = false) {
        // A new ScriptedMessages and handler for each call, so expectations never carry over from
        // one case to the next.
        ScriptedMessages messages;
        if (box) {
            messages.expect({.title = box->title,
                             .text = box->text,
                             .icon = box->icon,
                             .owner = ui::Owner::Application});
        }
        // The debugger probe captures debuggerAttached by value, so each handler sees only the
        // answer given for its own call.
        albor::TfrmAppException handler(
            {.messages = messages, .debuggerAttached = [=] { return debuggerAttached; }});
        handler.AppException(error);
    }

    template <class ErrorClass>
    void expectBoxes(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message.toStdString());
            // Each message is raised as ErrorClass, so the same text rules are checked for
            // DatasetError and, further on, for ConversionError.
            expectBox(std::make_exception_ptr(ErrorClass(c.message)), c.box);
        }
    }

    // Site_Downloads appears in the structure texts, and Suporte_Contato and Suporte_Email in the
    // text for a damaged database; every test of the fixture runs with these settings.
    albor::test::ProgramFolder folder{{"Site_Downloads=www.exemplo.gov.br",
                                       "Suporte_Contato=Central VORM",
                                       "Suporte_Email=ajuda@exemplo.gov.br"}};
};

// The handler recognises dataset errors by phrases in their text and pulls names out of it: the
// field and dataset of a missing field, the field of a required value, the file of a missing
// table. Key violation alone is the one warning, while a key violation with more text gets a box
// that repeats the whole text, as network failures do. Unrecognised text is shown as it is, and an
// empty message shows no box.
TEST_F(AppExceptionTest, DatasetErrorsAreExplainedByTheirText) {
    expectBoxes<albor::DatasetError>({
        {"QrAux1: Field 'MOV' not found",
         Box{kStructure,
             "O Campo \"MOV\" não foi encontrado na tabela QrAux1!! \rAtualize a estrutura dos "
             "arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
             "de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição "
             "das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site "
             "\"www.exemplo.gov.br\" - \"Downloads\".",
             ui::Icon::Information}},
        {"CdsXML: Field 'VALOR' is not of the expected type",
         Box{kStructure,
             "O Tipo do Campo \"VALOR\" foi modificado !!  \rAtualize a estrutura dos "
             "arquivos!!!\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base "
             "de Dados\" - \"Correção da Estrutura\"!!!\r\rCaso a atualização não resolver o "
             "problema, atualize a \"Definição das tabelas\" pela internet no site "
             "\"www.exemplo.gov.br\" - \"Downloads\".",
             ui::Icon::Information}},
        {"Key violation",
         Box{"Atenção", "Não foi possível inserir este Registro. Violação de Chave!!",
             ui::Icon::Warning}},
        {"Master has detail records. Cannot delete or modify.",
         information("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) "
                     "cadastro(s).\r\rVerifique e tente novamente...")},
        {"'31/02/2012' is not a valid date", information("Data inválida, favor redigitá-la.")},
        {"Field 'NOME' must have a value", information("O Campo 'NOME' deve ser preenchido!!")},
        {"Record locked by another user. Table: RECTAB",
         information("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                     "usuário.\r\rVerifique, ou tente mais tarde.")},
        {"Record/Key deleted", information("Este registro foi excluído por outro usuário!!")},
        {"Field value required. Field: CODIGO_DA_RECEITA_TCE_QZ",
         information("O Campo CODIGO_DA_RECEITA_TC deve ser preenchido!!")},
        {"Cannot perform this operation on a closed dataset",
         information("Um Arquivo utilizado por esta janela não está Aberto!!")},
        {"There is no default printer currently selected",
         information("ATENÇÃO! Não existe impressora instala ou definida como padrão.")},
        {"Table does not exist. File: C:\\VORM_8\\ORVA.DB",
         information("O Arquivo não existe. -> C:\\VORM_8\\ORVA.DB")},
        {"Dataset not in edit or insert mode",
         information("O Arquivo não está em modo edição ou inserção!!")},
        {"Cannot focus a disabled or invisible window",
         information("Não é possível focar uma janela invisível ou inexistente!!")},
        {"Cannot perform this operation on an empty dataset",
         information("Operação inválida em uma tabela vazia!!")},
        {"Circular datalinks are not allowed", information("Ocorreu um Circular Datalink!!")},
        {"'1,2,3' is not a valid floating point value",
         information("Número inválido favor redigitá-lo!")},
        {"Key violation.\nViolation of PRIMARY or UNIQUE KEY constraint",
         information("Violação de chave primária! Código já existe! Verifique! \rKey violation.\n"
                     "Violation of PRIMARY or UNIQUE KEY constraint")},
        {"Invalid input value.  Use escape key to abandon changes",
         information("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                     "retornar o conteúdo anterior")},
        {"Unable to complete network request to host \"srv\"",
         information("FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to "
                     "host \"srv\"")},
        {"Algo inesperado aconteceu", information("Algo inesperado aconteceu")},
        {"", std::nullopt},
    });
}

// Without the dataset prefix before the colon, the table slot in the text stays empty, leaving
// "tabela !!".
TEST_F(AppExceptionTest, FieldNotFoundWithoutADatasetNameNamesNoTable) {
    expectBoxes<albor::DatasetError>({
        {"Field 'MOV' not found",
         Box{kStructure,
             "O Campo \"MOV\" não foi encontrado na tabela !! \rAtualize a estrutura dos "
             "arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base "
             "de Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição "
             "das tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site "
             "\"www.exemplo.gov.br\" - \"Downloads\".",
             ui::Icon::Information}},
    });
}

// PercConsumo and PercPerda are shown by a label while ValorCusto is shown as it is. The value and
// the upper limit are both followed by a percent sign whatever the field, and the limits keep
// their decimal comma, as in 99,99.
TEST_F(AppExceptionTest, RangeErrorsNameTheValueTheFieldAndItsLimits) {
    expectBoxes<albor::DatasetError>({
        {"'150' is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100",
         information("O Valor Informado de: <'150'%> é Inválido!!  O Valor do Campo  <Percentual "
                     "de Consumo>  deve estar entre  <0>  e  <100%>")},
        {"'-3' is not a valid value for field 'PercPerda'. The allowed range is 0 to 99,99",
         information("O Valor Informado de: <'-3'%> é Inválido!!  O Valor do Campo  <Percentual "
                     "da Perda>  deve estar entre  <0>  e  <99,99%>")},
        {"'12' is not a valid value for field 'ValorCusto'. The allowed range is -1 to 10",
         information("O Valor Informado de: <'12'%> é Inválido!!  O Valor do Campo  "
                     "<ValorCusto>  deve estar entre  <-1>  e  <10%>")},
    });
}

// Conversion errors get a fixed lead text followed by the message exactly as raised.
TEST_F(AppExceptionTest, ConversionErrorsShowThePlatformText) {
    expectBoxes<albor::ConversionError>({
        {"'abc' is not a valid integer value",
         information("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da "
                     "faixa permitida! O seguinte Erro Ocorreu:'abc' is not a valid integer "
                     "value")},
    });
}

// The same violation shows nothing when no debugger is reported; with the probe returning true, it
// shows a box that ends with the original message.
TEST_F(AppExceptionTest, AccessViolationsAreShownOnlyUnderADebugger) {
    const auto violation = std::make_exception_ptr(
        albor::AccessViolation("Access violation at address 00000000. Read of address 00000000"));
    expectBox(violation, std::nullopt, false);
    expectBox(violation,
              information("Erro de violação de compartilhamento de Memória.\rErro interno da "
                          "aplicação.Anote o módulo que você está operando\r e contate seu "
                          "representante...\r\rAccess violation at address 00000000. Read of "
                          "address 00000000"),
              true);
}

// Server errors carry several lines, and the name looked up is the line right after Column unknown
// or Table unknown with its leading dash dropped, so NADA and CADX. The column box words the
// update step differently from the dataset field-not-found box, and the table text ends with a
// space.
TEST_F(AppExceptionTest, ServerErrorsAndAnyOtherErrorFallToTheGeneralRules) {
    const QString columnUnknown =
        "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NADA\n-At line 1, column 8";
    const QString tableUnknown =
        "Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-CADX\n-At line 1, column 15";
    const Box columnBox{
        kStructure,
        "O Campo \"NADA\" não foi encontrado na tabela !! \rAtualize a estrutura dos "
        "arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de "
        "Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
        "tabelas\"-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo "
        "site \"www.exemplo.gov.br\" - \"Downloads\".",
        ui::Icon::Information};
    const QString tableBoxText =
        "A Tabela \"CADX\" não foi encontrada no banco de dados !! \rAtualize a estrutura dos "
        "arquivos!!!\rComo: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de "
        "Dados\" !!!\r\rCaso a atualização não resolver o problema, atualize a \"Definição das "
        "tabelas\"-\"TABDEF\" pelo atualizador automático ou pela internet no site "
        "\"www.exemplo.gov.br\" - \"Downloads\". ";

    expectBox(std::make_exception_ptr(albor::fb::DatabaseError(columnUnknown, 335544569, -206)),
              columnBox);
    expectBox(std::make_exception_ptr(albor::fb::DatabaseError(tableUnknown, 335544569, -204)),
              Box{kStructure, tableBoxText, ui::Icon::Information});
    // The name right after the words, on the same line, as older drivers wrote it.
    expectBox(std::make_exception_ptr(albor::Error("Table unknown CADX")),
              Box{kStructure, tableBoxText, ui::Icon::Information});
    // Plain standard exceptions are still matched by their text: a network request failure gets
    // the connection failure box.
    expectBox(std::make_exception_ptr(std::runtime_error("unable to complete network request")),
              information("FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete network request"));
    // Errors that no rule recognises fall to the general box, which appends their message after
    // its lead text.
    expectBox(
        std::make_exception_ptr(albor::FileError("Não é possível criar o diretório: /x/")),
        information("O seguinte erro ocorreu...\rErro:Não é possível criar o diretório: /x/"));
    // A thrown value that is not an exception still gets the general box, with nothing after
    // "Erro:".
    expectBox(std::make_exception_ptr(42), information("O seguinte erro ocorreu...\rErro:"));
}

// Each listed code brings its own text whatever the message says. The message is the marker [msg],
// so each expected text shows where, if anywhere, the handler inserts the message. 335544404
// instead names the support contact and email from the settings.
TEST_F(AppExceptionTest, ClientLibraryErrorsAreExplainedByTheirCodeAlone) {
    const std::vector<std::pair<long, QString>> codes{
        {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa[msg]"},
        {335544346, "Tabelas de Sistema Corrompidas"},
        {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
        {335544375,
         "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não "
         "foi instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do "
         "Interbase Server não está sendo ativado na inicalização do Windows\rdigite CTRL+ALT+DEL "
         "Verifique se o serviço INTERBASE SERVER está ativo"},
        {335544402, "Internal ERROR. [msg]"},
        {335544415, "Internal ERROR. [msg]"},
        {335544404,
         "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate "
         "Central VORM\rou email ajuda@exemplo.gov.br"},
        {335544451,
         "A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
         "atualizado por outro Usuário"},
        {335544466,
         "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não "
         "foram excluídos"},
        {335544472,
         "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador[msg]"},
        {335544517, "Exceção encontrata no banco de dados. [msg]"},
        {335544531, "Voce não pode entrar com um Registro NULO."},
        {335544665, "Chave Primária já existente. Regitro não pode ser duplicado"},
        {335544676, "Falta de Memória no Servidor Interbase"},
        {335544706, "O Nome do Servidor não foi Encontrado [msg]"},
        {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado [msg]"},
        {335544722, "Erro na Conexão de Rede Local [msg]"},
        {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        {335544741,
         "Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
         "\rlocalidade selecionada ou tente mais tarde."},
        {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
        {335544753, "Usuário Já Existente no Interbase"},
        {335544754, "Erro Adicionando Usuário"},
        {335544755, "Erro Modificando dados do Usuário"},
        {335544756, "Erro deletando Usuário do Servidor Interbase"},
    };
    for (const auto& [code, text] : codes) {
        SCOPED_TRACE(code);
        expectBox(std::make_exception_ptr(albor::ClientLibraryError("[msg]", code)),
                  information(text));
    }
    // A code without an explanation shows nothing, whatever its text says.
    expectBox(std::make_exception_ptr(albor::ClientLibraryError("Key violation", 335544569)),
              std::nullopt);
}

// With no settings in the program folder, the damaged database text and the structure text fall
// back to a built-in contact, email and site. Both boxes are expected in order from one handler.
TEST(AppExceptionSettings, ContactAndSiteDefaultToTheProductMakers) {
    albor::test::ProgramFolder folder;
    ScriptedMessages messages;
    messages.expect({.title = "Atenção",
                     .text = "Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está "
                             "operando e contate Suporte Varneck\rou email suporte@varneck.com.br",
                     .icon = ui::Icon::Information});
    messages.expect({.title = "ERRO DE ESTRUTURA",
                     .text =
                         "O Tipo do Campo \"X\" foi modificado !!  \rAtualize a estrutura dos "
                         "arquivos!!!\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-"
                         "\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\r\rCaso a "
                         "atualização não resolver o problema, atualize a \"Definição das "
                         "tabelas\" pela internet no site \"www.varneck.com.br\" - "
                         "\"Downloads\".",
                     .icon = ui::Icon::Information});
    albor::TfrmAppException handler({.messages = messages});
    // The empty message does not matter here, since this code's text is chosen by the code alone.
    handler.AppException(std::make_exception_ptr(albor::ClientLibraryError("", 335544404)));
    handler.AppException(
        std::make_exception_ptr(albor::DatasetError("Q: Field 'X' is not of the expected type")));
}

}  // namespace
