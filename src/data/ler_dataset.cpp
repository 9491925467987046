#include "data/ler_dataset.h"

#include "data/stored_file.h"

namespace albor {

void lerDataset(TDM& dm, ClientDataset& dataset, const QString& path) {
    const bool stored = dm.XML_DB_EXISTE(path);
    dataset.close();
    // A file still lying at the path kept its name because the store refused it (or its
    // marked name is taken): it is at least as new as any stored copy.
    const QString file = fileAtPath(path);
    if (stored && file.isEmpty()) {
        dm.LOAD_XML_DB(dataset, path);
        dataset.open();  // does nothing once the stored copy is loaded
        return;
    }
    dataset.loadFromFile(file.isEmpty() ? path : file);
}

}  // namespace albor
