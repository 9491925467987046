#pragma once

#include "generation/generator_registry.h"
#include "generation/sql_text.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// Closes the dataset, gives it the statement and its parameters, and opens it on the
// year's database.
inline void openQuery(ClientDataset& dataset, const GenerationContext& ctx, const SqlText& sql) {
    dataset.close();
    dataset.setProvider(ctx.provider);
    dataset.setCommandText(sql.text());
    dataset.setParams(sql.params());
    dataset.open();
}

}  // namespace albor
