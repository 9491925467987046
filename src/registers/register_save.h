#pragma once

#include <QStringList>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"
#include "platform/ui/message_service.h"

namespace albor {

// How a save ended: committed, or not and then why the database refused each row it refused.
struct SaveResult {
    bool committed = false;
    QStringList refusals;

    // The engine's texts, one a line, for the "Detalhes" of the error box.
    QString reasons() const { return refusals.join(u'\n'); }
};

// The box telling that a save failed, with the engine's reasons under its "Detalhes".
ui::Message withReasons(ui::Message box, const SaveResult& result);

// The save of every register window: the row being edited is posted and every pending
// change is written in the program-wide transaction, which is committed only when the
// database took them all. The number of refused rows goes to ErrosGravacao; with nothing
// pending it keeps its last value, and the outcome follows it. Whatever ends the save (a
// refused row, an error thrown half-way) rolls the transaction back; refused changes stay
// pending. Each refusal is also handed to explain, when given, as it happens.
SaveResult applyPendingChanges(ClientDataset& rows, fb::Connection& conexao,
                               const RefusalHandler& explain = {});

}  // namespace albor
