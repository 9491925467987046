#pragma once

#include <QString>

#include "data/base_dados.h"
#include "platform/dataset/client_dataset.h"

namespace albor {

// How every reader gets a dataset file of the data folder: the file lying at the path is
// taken into the store first; the dataset is then loaded from the stored copy, or from the
// folder when the file is still there (the store refused it) or was never stored. With
// neither a stored copy nor a file the load fails with the platform's file error.
void lerDataset(TDM& dm, ClientDataset& dataset, const QString& path);

}  // namespace albor
