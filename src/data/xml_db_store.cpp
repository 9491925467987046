// The store of dataset files: TDM's operations on the table XMLFORFILES.
#include <QFile>

#include "data/base_dados.h"
#include "data/stored_file.h"
#include "platform/errors/error.h"

namespace albor {
namespace {

const QString kKeyField = QStringLiteral("NOMEARQUIVO");
const QString kFileField = QStringLiteral("ARQUIVO");

QByteArray wholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return file.readAll();
}

}  // namespace

void TDM::SAVE_XML_DB(ClientDataset& dataset, const QString& path) {
    if (!dataset.isActive() || dataset.isEmpty())
        return;
    dataset.mergeChangeLog();
    if (!store(storeKey(path), dataset.saveToBytes()))
        return;
    // The saved data supersedes a file of that name still lying in the folder.
    const QString file = fileAtPath(path);
    if (!file.isEmpty())
        markTakenIn(file, path);
}

bool TDM::XML_DB_DELETE(const QString& path) {
    try {
        conexao_.execute(QStringLiteral("delete from XMLFORFILES where NOMEARQUIVO = ?"),
                         {storeKey(path)});
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TDM::XML_DB_EXISTE(const QString& path) {
    takeInFileAt(path);
    openStored(storeKey(path));
    return !cdsXML_DB_.isEmpty() && !cdsXML_DB_.fieldByName(kKeyField).asString().isEmpty();
}

void TDM::LOAD_XML_DB(ClientDataset& dataset, const QString& path) {
    takeInFileAt(path);
    openStored(storeKey(path));
    if (!cdsXML_DB_.isEmpty())
        dataset.loadFromBytes(cdsXML_DB_.fieldByName(kFileField).asBytes());
    cdsXML_DB_.close();
}

// The file is renamed only once its row is committed: a file whose row the database refused
// stays under its name, the one copy of its data that a reader can still find.
void TDM::takeInFileAt(const QString& path) {
    const QString file = fileAtPath(path);
    if (file.isEmpty())
        return;
    if (store(storeKey(path), wholeFile(file)))
        markTakenIn(file, path);
}

// Writes the row of the key (inserted or overwritten); true once it is committed.
bool TDM::store(const QString& key, const QByteArray& bytes) {
    openStored(key);
    if (cdsXML_DB_.isEmpty()) {
        cdsXML_DB_.append();
        cdsXML_DB_.fieldByName(kKeyField).setValue(key);
    } else {
        cdsXML_DB_.edit();
    }
    cdsXML_DB_.fieldByName(kFileField).setValue(bytes);
    cdsXML_DB_.post();
    return applyStored();
}

// Applies the pending row in the connection's transaction (one of its own when none is
// running) and ends it: rolled back, without a message, when the row is refused.
bool TDM::applyStored() {
    if (!conexao_.inTransaction())
        conexao_.startTransaction();
    int refused = 0;
    try {
        refused = cdsXML_DB_.applyUpdates(-1);
    } catch (...) {
        conexao_.rollback();
        throw;
    }
    if (refused > 0) {
        conexao_.rollback();
        return false;
    }
    conexao_.commit();
    cdsXML_DB_.close();
    cdsXML_DB_.open();
    return true;
}

void TDM::openStored(const QString& key) {
    cdsXML_DB_.close();
    cdsXML_DB_.setParam(QStringLiteral("NOME"), key);
    cdsXML_DB_.open();
}

}  // namespace albor
