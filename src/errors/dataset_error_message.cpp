/*
 * Maps the English text of a dataset error to a Portuguese message box. rules builds an ordered
 * list of test/explain pairs; two of them put the download site into their text.
 * datasetErrorMessage returns the box of the first pair whose test matches. Otherwise it returns
 * the raw text as an information box, or nothing for an empty text. Tests compare the text as
 * written, except fieldAndUpper and upperContains, which match asciiUpper's form. The helpers
 * quotedText, fieldOf, datasetOf and textAfter pull a name out of the text and give an empty
 * string when their marker is absent.
 */
#include "errors/dataset_error_message.h"

#include <functional>
#include <vector>

#include "errors/ascii_upper.h"
#include "errors/error_boxes.h"
#include "errors/fill_in.h"
#include "errors/range_message.h"

namespace albor {

namespace {

using Test = std::function<bool(const QString& message)>;
using Explain = std::function<ui::Message(const QString& message)>;

// explain is called only after test returned true, and with the same text.
struct Rule {
    Test test;
    Explain explain;
};

// Case-sensitive substring test.
Test contains(const QString& part) {
    return [part](const QString& message) { return message.contains(part); };
}

Test equals(const QString& whole) {
    return [whole](const QString& message) { return message == whole; };
}

// Only the message is upper-cased, so part must already be written in upper-case ASCII.
Test upperContains(const QString& part) {
    return [part](const QString& message) { return asciiUpper(message).contains(part); };
}

// "Field" in the text as written and `part` in the upper-cased text.
Test fieldAndUpper(const QString& part) {
    // "Field" must appear with that exact case, while part matches in any ASCII case; a message
    // with only lower-case "field" fails.
    return [part](const QString& message) {
        return message.contains(QStringLiteral("Field")) && asciiUpper(message).contains(part);
    };
}

// The box text is fixed; the error text is ignored.
Explain inform(const QString& text) {
    return [text](const QString&) { return error_boxes::information(text); };
}

// The text between the first pair of single quotes at or after `from` (the quotes included
// when asked); empty without such a pair.
QString quotedText(const QString& message, qsizetype from, bool withQuotes) {
    // For "QrAux1: Field 'MOV' not found" from 0: open is 14 and close is 18. That gives "MOV", or
    // "'MOV'" with quotes. A lone quote leaves close at -1 and the result empty.
    const qsizetype open = message.indexOf(u'\'', from);
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'\'', open + 1);
    if (close < 0)
        return {};
    return withQuotes ? message.mid(open, close - open + 1)
                      : message.mid(open + 1, close - open - 1);
}

// "QrAux1: Field 'MOV' not found": MOV.
QString fieldOf(const QString& message) {
    // When "Field " is absent, indexOf's -1 is raised to 0, so the first quoted text anywhere in
    // the message is taken.
    return quotedText(message, qMax<qsizetype>(message.indexOf(QStringLiteral("Field ")), 0),
                      false);
}

// "QrAux1: Field 'MOV' not found": QrAux1.
QString datasetOf(const QString& message) {
    // Everything before ": Field", empty when that marker is missing.
    const qsizetype at = message.indexOf(QStringLiteral(": Field"));
    return at < 0 ? QString() : message.left(at);
}

// The text after `marker` and one blank, at most `length` characters (-1: to the end).
QString textAfter(const QString& message, const QString& marker, qsizetype length = -1) {
    // The character right after the marker is skipped unread. "Field: NOME" with marker "Field:"
    // gives "NOME".
    const qsizetype at = message.indexOf(marker);
    return at < 0 ? QString() : message.mid(at + marker.size() + 1, length);
}

QString fieldMustBeFilled(const QString& field) {
    return fillIn(QStringLiteral("O Campo {campo} deve ser preenchido!!"),
                  {{QStringLiteral("{campo}"), field}});
}

// Matches any message with "Field" and "not found" in any ASCII case. It fills in the quoted
// field, the dataset prefix and the site.
Rule fieldNotFound(const QString& site) {
    return {fieldAndUpper(QStringLiteral("NOT FOUND")), [site](const QString& message) {
                return error_boxes::structure(fillIn(
                    QStringLiteral(
                        "O Campo \"{campo}\" não foi encontrado na tabela {tabela}!! \rAtualize a "
                        "estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
                        "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a "
                        "atualização não resolver o problema, atualize a \"Definição das "
                        "tabelas\"-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no "
                        "site \"{site}\" - \"Downloads\"."),
                    {{QStringLiteral("{campo}"), fieldOf(message)},
                     {QStringLiteral("{tabela}"), datasetOf(message)},
                     {QStringLiteral("{site}"), site}}));
            }};
}

// Same test shape as fieldNotFound, but only the field and the site are filled in.
Rule fieldTypeChanged(const QString& site) {
    return {
        fieldAndUpper(QStringLiteral("IS NOT OF THE EXPECTED TYPE")),
        [site](const QString& message) {
            return error_boxes::structure(fillIn(
                QStringLiteral(
                    "O Tipo do Campo \"{campo}\" foi modificado !!  \rAtualize a estrutura dos "
                    "arquivos!!!\rEntre no \"Módulo Principal\"- Menu \"Utilitarios\"-"
                    "\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!\r\rCaso a "
                    "atualização não resolver o problema, atualize a \"Definição das "
                    "tabelas\" pela internet no site \"{site}\" - \"Downloads\"."),
                {{QStringLiteral("{campo}"), fieldOf(message)}, {QStringLiteral("{site}"), site}}));
        }};
}

// First matching rule wins.
std::vector<Rule> rules(const QString& site) {
    // Order matters. The exact "Key violation" text gets the warning, while longer texts
    // containing it reach the later rule that echoes the whole message. The field rules come first
    // so their texts are not caught by broader substrings.
    return {
        fieldNotFound(site),
        fieldTypeChanged(site),
        {equals(QStringLiteral("Key violation")),
         [](const QString&) {
             return error_boxes::warning(
                 QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"));
         }},
        {equals(QStringLiteral("Master has detail records. Cannot delete or modify.")),
         inform(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em "
                               "outro(s) cadastro(s).\r\rVerifique e tente novamente..."))},
        {contains(QStringLiteral("a valid date")),
         inform(QStringLiteral("Data inválida, favor redigitá-la."))},
        {contains(QStringLiteral("must have a value")),
         [](const QString& message) {
             // The quotes are kept: "Field 'NOME' must have a value" gives "O Campo 'NOME' deve
             // ser preenchido!!".
             return error_boxes::information(fieldMustBeFilled(quotedText(message, 0, true)));
         }},
        {contains(QStringLiteral("Record locked by another user")),
         inform(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro "
                               "usuário.\r\rVerifique, ou tente mais tarde."))},
        {equals(QStringLiteral("Record/Key deleted")),
         inform(QStringLiteral("Este registro foi excluído por outro usuário!!"))},
        {contains(QStringLiteral("Field value required")),
         [](const QString& message) {
             // At most 20 characters after "Field:" and one blank become the field name; an absent
             // marker gives an empty name.
             return error_boxes::information(
                 fieldMustBeFilled(textAfter(message, QStringLiteral("Field:"), 20)));
         }},
        {equals(QStringLiteral("Cannot perform this operation on a closed dataset")),
         inform(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"))},
        {contains(QStringLiteral("There is no default printer currently selected")),
         inform(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."))},
        {contains(QStringLiteral("Table does not exist")),
         [](const QString& message) {
             // The rest of the text after "File:" and one blank is appended; without the marker
             // only the prefix is shown.
             return error_boxes::information(QStringLiteral("O Arquivo não existe. -> ") +
                                             textAfter(message, QStringLiteral("File:")));
         }},
        {contains(QStringLiteral("Dataset not in edit or insert mode")),
         inform(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"))},
        {contains(QStringLiteral("Cannot focus a disable")),
         inform(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"))},
        {contains(QStringLiteral("empty dataset")),
         inform(QStringLiteral("Operação inválida em uma tabela vazia!!"))},
        {contains(QStringLiteral("Circular datalinks are not")),
         inform(QStringLiteral("Ocorreu um Circular Datalink!!"))},
        {contains(QStringLiteral("is not a valid floating point")),
         inform(QStringLiteral("Número inválido favor redigitá-lo!"))},
        {contains(QStringLiteral("Key violation")),
         [](const QString& message) {
             // The original message follows the Portuguese text, after a line break.
             return error_boxes::information(
                 QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") +
                 message);
         }},
        {contains(QStringLiteral("Invalid input value.")),
         inform(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] "
                               "para retornar o conteúdo anterior"))},
        {contains(QStringLiteral("is not a valid value for field")),
         [](const QString& message) { return error_boxes::information(rangeMessage(message)); }},
        {upperContains(QStringLiteral("UNABLE TO COMPLETE")),
         [](const QString& message) {
             // The original text is appended right after the Portuguese prefix, with no separator.
             return error_boxes::information(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") +
                                             message);
         }},
    };
}

}  // namespace

std::optional<ui::Message> datasetErrorMessage(const QString& message, const QString& site) {
    // The list is rebuilt on each call with the given site.
    for (const Rule& rule : rules(site)) {
        if (rule.test(message))
            return rule.explain(message);
    }
    // Each test needs a non-empty substring or exact text, so an empty message never matches a
    // rule and ends here.
    if (message.isEmpty())
        return std::nullopt;
    // Unmatched text is shown unchanged in an information box.
    return error_boxes::information(message);
}

}  // namespace albor
