// Data packets come from other programs and from copies edited by hand. Whatever the bytes,
// loading ends in a dataset or a DatasetError; a loaded packet saves to one that loads again
// and saves to the same bytes.

#include <cstdint>
#include <cstdlib>

#include "platform/dataset/client_dataset.h"
#include "platform/errors/error.h"

using namespace albor;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ClientDataset ds;
    try {
        ds.loadFromBytes(bytes, QStringLiteral("fuzz.xml"));
    } catch (const DatasetError&) {
        return 0;
    }
    for (ds.first(); !ds.eof(); ds.next())
        for (int i = 0; i < ds.fieldCount(); ++i)
            (void)ds.field(i).asString();
    const QByteArray saved = ds.saveToBytes();
    ClientDataset again;
    again.loadFromBytes(saved, QStringLiteral("saved.xml"));  // a refusal here is a finding
    if (again.saveToBytes() != saved)
        std::abort();
    return 0;
}
