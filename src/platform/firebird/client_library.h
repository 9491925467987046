#pragma once

#include <firebird/Interface.h>

#include <QString>

namespace albor::fb {

// The Firebird client library, loaded at run time. Only the entry point of its
// object interface is resolved (plus the SQLCODE mapper, which the interface lacks);
// everything else goes through the interface.
struct ClientLibrary {
    using SqlCodeFunction = ISC_LONG (*)(const ISC_STATUS*);

    Firebird::IMaster* master = nullptr;
    Firebird::IUtil* util = nullptr;
    Firebird::IProvider* provider = nullptr;
    SqlCodeFunction sqlCode = nullptr;  // null when the library does not export it

    // The library of that file name (empty: the platform's client library), loaded on
    // first use and kept for the life of the process. Throws ClientLibraryMissing.
    static const ClientLibrary& load(const QString& fileName);
};

}  // namespace albor::fb
