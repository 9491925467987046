/*
 * Runs a register's browse/edit cycle on a working copy of its table. Incluir and Alterar put a
 * row into editing. Confirmar checks the mandatory fields, then the value checks, then saves
 * through applyPendingChanges. After a successful save, cancel reads the table again. Excluir
 * deletes and saves at once. editing_ records whether the window is between Incluir/Alterar and
 * the end of that edit. All user messages go through the injected message service, and tell
 * returns the button chosen, which only the delete question uses.
 */
#include "registers/register_cycle.h"

#include "platform/dataset/firebird_provider.h"
#include "registers/register_save.h"

namespace albor {

RegisterCycle::RegisterCycle(RegisterDefinition definition, fb::Connection& conexao,
                             ui::MessageService& messages)
    : definition_(std::move(definition)),
      conexao_(conexao),
      messages_(messages),
      rows_(definition_.datasetName) {
    rows_.setProvider(std::make_shared<FirebirdProvider>(conexao_));
    rows_.setCommandText(definition_.rowsSql);
    // Updates and deletes match on every column as first read, so a row changed elsewhere since
    // the last read is refused, not overwritten.
    rows_.setUpdateSettings({definition_.table, UpdateMode::WhereAll, {}});
}

void RegisterCycle::reread() {
    rows_.close();
    rows_.open();
}

void RegisterCycle::show() {
    editing_ = false;
    reread();
}

void RegisterCycle::include() {
    rows_.append();
    editing_ = true;
    // Key 0 marks a new row; the table is read again after the save, so the row then shows its
    // real key.
    rows_.fieldByName(definition_.keyField).setValue(0);
    if (definition_.newRowValues)
        definition_.newRowValues(rows_);
}

bool RegisterCycle::alter() {
    if (rows_.isEmpty()) {
        tell(definition_.texts.noneToChange);
        return false;
    }
    rows_.edit();
    editing_ = true;
    return true;
}

QString RegisterCycle::fieldToFix() {
    // A copy of the register's warning box; each refusal only replaces its text, so every warning
    // keeps the same title and icon.
    ui::Message box = definition_.texts.mandatory;
    for (const MandatoryField& mandatory : definition_.mandatory) {
        // A field holding only spaces counts as empty, so "  " stops the save just as "" does.
        if (!rows_.fieldByName(mandatory.field).asString().trimmed().isEmpty())
            continue;
        box.text = mandatory.message;
        tell(box);
        return mandatory.field;
    }
    for (const FieldCheck& check : definition_.checks) {
        const Field field = rows_.fieldByName(check.field);
        // Checks skip empty fields; an empty mandatory field was already caught above, and an
        // empty optional one is allowed.
        if (field.asString().trimmed().isEmpty())
            continue;
        box.text = check.refusal(field);
        if (box.text.isEmpty())
            continue;
        tell(box);
        return check.field;
    }
    return {};
}

SaveOutcome RegisterCycle::confirm() {
    if (QString field = fieldToFix(); !field.isEmpty())
        return {false, field};
    // A failed save leaves the row posted and its change pending, and editing_ stays true, so the
    // user can fix it and confirm again.
    if (const SaveResult result = applyPendingChanges(rows_, conexao_); !result.committed) {
        tell(withReasons(definition_.texts.notSaved, result));
        return {};
    }
    tell(definition_.texts.saved);
    // cancel after a save drops nothing, since the changes are already applied; it is reused to
    // browse again with the table read anew.
    cancel();
    return {true, {}};
}

void RegisterCycle::cancel() {
    editing_ = false;
    rows_.cancel();
    reread();
    // A transaction still open here (one the save or a refused delete left behind) is rolled back,
    // so the next read starts fresh.
    if (conexao_.inTransaction())
        conexao_.rollback();
}

void RegisterCycle::remove() {
    if (rows_.isEmpty()) {
        tell(definition_.texts.noneToDelete);
        return;
    }
    if (definition_.deletionRefusal) {
        if (QString refusal = definition_.deletionRefusal(conexao_, rows_); !refusal.isEmpty()) {
            ui::Message box = definition_.texts.mandatory;
            box.text = refusal;
            tell(box);
            return;
        }
    }
    // Only an explicit Yes deletes; No is the default answer, and closing the box counts as No.
    if (tell(definition_.texts.deleteQuestion) != ui::Button::Yes)
        return;
    rows_.deleteRecord();
    const SaveResult result = applyPendingChanges(rows_, conexao_);
    if (result.committed) {
        tell(definition_.texts.deleted);
        return;
    }
    // The row is still in the database: browsing, it comes back instead of staying hidden
    // behind a deletion that every later save would try again.
    if (!editing_)
        reread();
    tell(withReasons(definition_.texts.notDeleted, result));
}

bool RegisterCycle::codeExists(const QString& typed) {
    // Any row returned means the code exists; its columns are never read.
    fb::ResultSet found = conexao_.query(definition_.codeCheckSql, {Value(typed)});
    return found.next();
}

void RegisterCycle::takeCode(const Value& code) {
    // edit puts the dataset into editing, so the chosen code lands in the current row like a typed
    // one.
    rows_.edit();
    rows_.fieldByName(definition_.codeField).setValue(code.toString());
}

}  // namespace albor
