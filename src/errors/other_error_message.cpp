/*
 * Classifies a server error text by substrings of its upper-case copy and builds the matching box.
 * An unknown table or column gives a structure box naming it through nameAfter and the download
 * site. A database held by another program gives an error box, and a lost connection an
 * information box. Any other text goes raw into an information box.
 */
#include "errors/other_error_message.h"

#include "errors/ascii_upper.h"
#include "errors/error_boxes.h"
#include "errors/fill_in.h"
#include "platform/firebird/database_error.h"

namespace albor {

namespace {

const QString kTableUnknown = QStringLiteral("TABLE UNKNOWN");
const QString kColumnUnknown = QStringLiteral("COLUMN UNKNOWN");
// Upper bound on the characters nameAfter takes for a name, so a text with no line break after the
// name is cut at this length.
constexpr qsizetype kLongestName = 19999;

// Skips at most one separator after the word: a CR LF pair, a line feed or one blank; otherwise
// `at` is returned unchanged.
qsizetype skipLineBreak(const QString& text, qsizetype at) {
    if (text.mid(at, 2) == QStringLiteral("\r\n"))
        return at + 2;
    if (at < text.size() && (text[at] == u'\n' || text[at] == u' '))
        return at + 1;
    return at;
}

ui::Message tableUnknown(const QString& message, const QString& site) {
    return error_boxes::structure(fillIn(
        QStringLiteral("A Tabela \"{tabela}\" não foi encontrada no banco de dados !! \rAtualize a "
                       "estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
                       "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização "
                       "não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                       "pelo atualizador automático ou pela internet no site \"{site}\" - "
                       "\"Downloads\". "),
        {{QStringLiteral("{tabela}"), nameAfter(message, kTableUnknown)},
         {QStringLiteral("{site}"), site}}));
}

ui::Message columnUnknown(const QString& message, const QString& site) {
    return error_boxes::structure(fillIn(
        QStringLiteral("O Campo \"{campo}\" não foi encontrado na tabela !! \rAtualize a "
                       "estrutura dos arquivos!!!\rComo: \"Módulo Principal\"- Menu "
                       "\"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\rCaso a atualização "
                       "não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" "
                       "através do módulo \"atualizador automático via internet\" ou pelo site "
                       "\"{site}\" - \"Downloads\"."),
        {{QStringLiteral("{campo}"), nameAfter(message, kColumnUnknown)},
         {QStringLiteral("{site}"), site}}));
}

ui::Message inUse(const QString& message) {
    static const QString kFile = QStringLiteral("for file \"");
    // The file name is the text between `for file "` and the next double quote, matched with its
    // case; without both, the name is empty.
    const qsizetype start = message.indexOf(kFile);
    const qsizetype end = start < 0 ? -1 : message.indexOf(u'"', start + kFile.size());
    const QString file =
        end < 0 ? QString() : message.mid(start + kFile.size(), end - start - kFile.size());
    // %1 takes the quoted name followed by a blank, so the sentence reads right with or without a
    // name; the server text itself goes to the details.
    ui::Message box = error_boxes::error(
        QStringLiteral("A base de dados %1está em uso por outro programa.\rFeche o programa que "
                       "a mantém aberta e tente de novo.")
            .arg(file.isEmpty() ? QString() : u'"' + file + QStringLiteral("\" ")));
    box.details = message;
    return box;
}

// The year's database went away under an open window (closed, server down, network lost).
bool connectionGone(const QString& upper) {
    return upper.contains(QStringLiteral("INVALID DATABASE HANDLE")) ||
           upper.contains(QStringLiteral("CONNECTION LOST")) ||
           upper.contains(QStringLiteral("CONNECTION SHUTDOWN")) ||
           upper.contains(QStringLiteral("ERROR WRITING DATA TO THE CONNECTION")) ||
           upper.contains(QStringLiteral("ERROR READING DATA FROM THE CONNECTION"));
}

ui::Message connectionLost(const QString& message) {
    ui::Message box = error_boxes::information(
        QStringLiteral("A conexão com a base de dados não está ativa.\rO que não foi gravado "
                       "se perdeu: feche a janela, abra o programa de novo e refaça a operação."));
    box.details = message;
    return box;
}

}  // namespace

QString nameAfter(const QString& message, const QString& word) {
    const qsizetype at = asciiUpper(message).indexOf(word);
    if (at < 0)
        return {};
    qsizetype start = skipLineBreak(message, at + word.size());
    if (start < message.size() && message[start] == u'-')
        ++start;
    qsizetype end = start;
    // The name ends at a CR or LF, at the end of the text or after kLongestName characters,
    // whichever comes first.
    while (end < message.size() && end - start < kLongestName && message[end] != u'\n' &&
           message[end] != u'\r') {
        ++end;
    }
    return message.mid(start, end - start);
}

ui::Message otherErrorMessage(const QString& message, const QString& site) {
    const QString upper = asciiUpper(message);
    // The first matching rule wins, and tables are checked before columns, so a text naming both
    // gets the table box.
    if (upper.contains(kTableUnknown))
        return tableUnknown(message, site);
    if (upper.contains(kColumnUnknown))
        return columnUnknown(message, site);
    if (fb::heldByAnotherProgram(message))
        return inUse(message);
    if (connectionGone(upper))
        return connectionLost(message);
    // In this rule and the last one the server text follows the sentence directly, with no
    // separator.
    if (upper.contains(QStringLiteral("UNABLE TO COMPLETE"))) {
        return error_boxes::information(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") +
                                        message);
    }
    return error_boxes::information(QStringLiteral("O seguinte erro ocorreu...\rErro:") + message);
}

}  // namespace albor
