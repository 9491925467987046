#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"
#include "platform/ui/message_service.h"

namespace albor {

// A field that must be filled before a row is saved, and the warning shown when it is not.
struct MandatoryField {
    QString field;
    QString message;
};

// What a filled field's value must be for the files to carry it: the refusal's text, or
// nothing when the value can be saved. An empty field is the mandatory list's business.
struct FieldCheck {
    QString field;
    std::function<QString(const Field& field)> refusal;
};

// The boxes of the cycle; the works registers' by default. The mandatory-field box takes its
// text from the field.
struct RegisterTexts {
    ui::Message noneToChange{QStringLiteral("Informação"),
                             QStringLiteral("Não existem registros para alterar!!!"),
                             ui::Icon::Information};
    ui::Message noneToDelete{QStringLiteral("Informação"),
                             QStringLiteral("Não existem registros para excluir!!!"),
                             ui::Icon::Information};
    ui::Message deleteQuestion{QStringLiteral("Atenção"),
                               QStringLiteral("Deseja realmente Excluir o Registro?"),
                               ui::Icon::Question,
                               {ui::Button::Yes, ui::Button::No},
                               ui::Button::No};
    ui::Message mandatory{QStringLiteral("Atenção"), {}, ui::Icon::Warning};
    ui::Message saved{QStringLiteral("Informação"),
                      QStringLiteral("Registro Gravado com Sucesso!!!"), ui::Icon::Information};
    ui::Message notSaved{QStringLiteral("Erro"), QStringLiteral("Erro ao Gravar o Regitro!!!"),
                         ui::Icon::Error};
    ui::Message deleted{QStringLiteral("Informação"),
                        QStringLiteral("Registro Excluído com Sucesso!!!"), ui::Icon::Information};
    ui::Message notDeleted{QStringLiteral("Erro"), QStringLiteral("Erro ao Excluir o Regitro!!!"),
                           ui::Icon::Error};
};

// What sets one register apart from the others.
struct RegisterDefinition {
    QString datasetName;  // names the working copy in error texts ("CdsObra")
    QString rowsSql;      // the whole table, as the grid lists it
    QString table;        // where the changes are written back
    QString keyField = QStringLiteral("CODIGO");  // 0 in a new row: the database gives the key
    QString codeField;  // the column of the code edit; empty when the register has none
    // A statement with one parameter, the code as typed: a row back means the code exists.
    QString codeCheckSql;
    std::vector<MandatoryField> mandatory;  // in checking order
    std::vector<FieldCheck> checks;         // after the mandatory fields, in this order
    // Why the current row may not be deleted (rows of other registers name it), or nothing.
    std::function<QString(fb::Connection& conexao, ClientDataset& row)> deletionRefusal = {};
    // Values a new row starts with besides its key.
    std::function<void(ClientDataset& row)> newRowValues = {};
    RegisterTexts texts = {};
};

// How a "Confirmar" ended: saved, or not, and then the field to fix (a mandatory one found
// empty, or one whose value was refused), if any.
struct SaveOutcome {
    bool saved = false;
    QString fieldToFix;
};

// The cycle of a register window without its widgets: a working copy of the whole table with
// a change log, browsing or editing one row, saved in the program-wide transaction and read
// again once saved. Rows are updated and deleted where every column still holds the value
// first read, so a row someone else changed meanwhile is refused, not overwritten.
class RegisterCycle {
  public:
    RegisterCycle(RegisterDefinition definition, fb::Connection& conexao,
                  ui::MessageService& messages);

    const RegisterDefinition& definition() const { return definition_; }
    ClientDataset& rows() { return rows_; }
    bool editing() const { return editing_; }

    // Reads the table again and browses.
    void show();
    // "Incluir": a new row with key 0 (and the register's starting values), being edited.
    void include();
    // "Alterar": edits the current row; false, after its message, when there is none.
    bool alter();
    // "Confirmar": checks the mandatory fields in order, then the values, then saves. Saved, it
    // browses again with the table read anew (the new row with its key); otherwise it keeps
    // editing.
    SaveOutcome confirm();
    // "Cancelar": drops what was not saved, reads the table again and browses.
    void cancel();
    // "Excluir": refuses a row that others still name, otherwise asks, then deletes the current
    // row at once; the mode stays as it was.
    void remove();

    // Whether the code typed in the code edit exists (the code is bound, never spliced).
    bool codeExists(const QString& typed);
    // Stores a code chosen in the pick list into the row being edited.
    void takeCode(const Value& code);

  private:
    ui::Button tell(const ui::Message& message) { return messages_.show(message); }
    // The first field that stops the save, after its warning; empty when none does.
    QString fieldToFix();
    void reread();

    RegisterDefinition definition_;
    fb::Connection& conexao_;
    ui::MessageService& messages_;
    ClientDataset rows_;
    bool editing_ = false;
};

}  // namespace albor
