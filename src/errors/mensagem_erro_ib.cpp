/*
 * Maps client-library status codes to Portuguese explanations and shows them. The table lives in a
 * function-local static built on the first lookup. textoErroIB looks a code up and fills its
 * placeholders, and MensagemErroIB feeds it the error's code and message plus the support contact,
 * then shows the result in an information box.
 */
#include "errors/mensagem_erro_ib.h"

#include <map>

#include "errors/error_boxes.h"
#include "errors/fill_in.h"
#include "errors/product_contacts.h"

namespace albor {

namespace {

// Keys are compared with ClientLibraryError::code() exactly; only a listed code gets a text.
// Several entries take {mensagem}, some with no blank before it, and only one takes {contato};
// entries without placeholders ignore both values. Two codes share the same "Internal ERROR."
// text.
const std::map<long, QString>& explanations() {
    static const std::map<long, QString> table{
        {335544321,
         QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")},
        {335544324, QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está "
                                   "Ativa{mensagem}")},
        {335544346, QStringLiteral("Tabelas de Sistema Corrompidas")},
        {335544363, QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o "
                                   "Computador ")},
        {335544375,
         QStringLiteral(
             "O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase "
             "Server não foi instalado\r(*) O Interbase Server foi desinstalado do "
             "Servidor\r(*) O Serviço do Interbase Server não está sendo ativado na "
             "inicalização do Windows\rdigite CTRL+ALT+DEL Verifique se o serviço "
             "INTERBASE SERVER está ativo")},
        {335544402, QStringLiteral("Internal ERROR. {mensagem}")},
        {335544415, QStringLiteral("Internal ERROR. {mensagem}")},
        {335544404, QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que "
                                   "está operando e contate {contato}")},
        {335544451, QStringLiteral("A atualização atual conflita com outro processo na rede\rO "
                                   "Registro pode estar sendo atualizado por outro Usuário")},
        {335544466, QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que "
                                   "dependem dele e que não foram excluídos")},
        {335544472, QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate "
                                   "o Administrador{mensagem}")},
        {335544517, QStringLiteral("Exceção encontrata no banco de dados. {mensagem}")},
        {335544531, QStringLiteral("Voce não pode entrar com um Registro NULO.")},
        {335544665, QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")},
        {335544676, QStringLiteral("Falta de Memória no Servidor Interbase")},
        {335544706, QStringLiteral("O Nome do Servidor não foi Encontrado {mensagem}")},
        {335544721, QStringLiteral("O servidor de rede selecionado no SetupServer não foi "
                                   "encontrado {mensagem}")},
        {335544722, QStringLiteral("Erro na Conexão de Rede Local {mensagem}")},
        {335544726, QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")},
        {335544741,
         QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o "
                        "responsável pela rede na \rlocalidade selecionada ou tente mais "
                        "tarde.")},
        {335544751, QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor "
                                   "Interbase é Inválido")},
        {335544753, QStringLiteral("Usuário Já Existente no Interbase")},
        {335544754, QStringLiteral("Erro Adicionando Usuário")},
        {335544755, QStringLiteral("Erro Modificando dados do Usuário")},
        {335544756, QStringLiteral("Erro deletando Usuário do Servidor Interbase")},
    };
    return table;
}

}  // namespace

std::optional<QString> textoErroIB(long code, const QString& message, const QString& contact) {
    const auto found = explanations().find(code);
    // An unknown code returns before any text is built, leaving the caller to decide what to show.
    if (found == explanations().end())
        return std::nullopt;
    // Both values are offered to every entry; fillIn replaces only the placeholders the entry
    // holds and keeps any braces inside the server message as they are.
    return fillIn(found->second, {{QStringLiteral("{mensagem}"), message},
                                  {QStringLiteral("{contato}"), contact}});
}

void MensagemErroIB(ui::MessageService& messages, const ClientLibraryError& error) {
    // The arguments are evaluated before the lookup, so the support contact is read from the
    // settings even for a code without an explanation.
    const std::optional<QString> text =
        textoErroIB(error.code(), error.message(), supportContact());
    // With no explanation no box is shown and nothing else is reported here.
    if (text)
        messages.show(error_boxes::information(*text));
}

}  // namespace albor
