/*
 * Loads a Firebird client library by file name and resolves its object-interface entry point. It
 * then keeps the master, util and provider interfaces that library yields, one ClientLibrary per
 * name, so that repeated load calls share them.
 */
#include "platform/firebird/client_library.h"

#include <QLibrary>
#include <map>

#include "platform/firebird/firebird.h"

namespace albor::fb {
namespace {

QString platformLibraryName() {
#ifdef Q_OS_WIN
    return QStringLiteral("fbclient.dll");
#else
    return QStringLiteral("libfbclient.so.2");
#endif
}

using MasterFunction = Firebird::IMaster* (*)();

// Throws ClientLibraryMissing when the file does not load or lacks the entry point. A library
// without isc_sqlcode is still accepted and leaves sqlCode null.
ClientLibrary resolve(const QString& fileName) {
    // A loaded library stays in memory after QLibrary goes: the engine and the interfaces
    // it hands out live as long as the process.
    QLibrary library(fileName);
    if (!library.load()) {
        throw ClientLibraryMissing(
            QStringLiteral("The Firebird client library \"%1\" could not be loaded: %2")
                .arg(fileName, library.errorString()));
    }
    const auto entry = reinterpret_cast<MasterFunction>(library.resolve("fb_get_master_interface"));
    if (!entry) {
        library.unload();
        throw ClientLibraryMissing(
            QStringLiteral("\"%1\" is not a Firebird 3 client library: it has no "
                           "fb_get_master_interface")
                .arg(fileName));
    }
    ClientLibrary client;
    client.master = entry();
    client.util = client.master->getUtilInterface();
    client.provider = client.master->getDispatcher();
    client.sqlCode =
        reinterpret_cast<ClientLibrary::SqlCodeFunction>(library.resolve("isc_sqlcode"));
    return client;
}

}  // namespace

const ClientLibrary& ClientLibrary::load(const QString& fileName) {
    // Map nodes never move as others are added, so references handed out earlier stay valid. The
    // key is the name after the empty name is replaced, so "" and the platform's file name share
    // one entry.
    static std::map<QString, const ClientLibrary> loaded;  // references stay valid
    const QString name = fileName.isEmpty() ? platformLibraryName() : fileName;
    auto found = loaded.find(name);
    if (found == loaded.end())
        found = loaded.emplace(name, resolve(name)).first;
    return found->second;
}

}  // namespace albor::fb
