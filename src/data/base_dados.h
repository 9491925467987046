#pragma once

#include <QByteArray>
#include <QString>
#include <map>

#include "platform/dataset/client_dataset.h"
#include "platform/firebird/firebird.h"

namespace albor {

// The shared data module: the store of dataset files kept in the year's database (table
// XMLFORFILES, one row per file name) and the signatory lookup. Created before the year's
// connection is opened; nothing touches the connection until an operation is called.
class TDM {
  public:
    explicit TDM(fb::Connection& conexao);
    TDM(const TDM&) = delete;
    TDM& operator=(const TDM&) = delete;

    // Every store operation takes the path a file would have in the data folder; the row is
    // found by the path's key (storeKey). A file lying at the path is taken into the store
    // first and then renamed "_IMPORTADO_" + its name; a file the database refuses keeps its
    // name, so that it can still be read from the folder.

    // Stores the dataset's data packet under the path's key; a dataset without records
    // stores nothing.
    void SAVE_XML_DB(ClientDataset& dataset, const QString& path);
    // Deletes the stored row; false when the database refused the delete.
    bool XML_DB_DELETE(const QString& path);
    // Whether the store holds the file once a file lying at the path has been taken in.
    bool XML_DB_EXISTE(const QString& path);
    // Loads the stored copy into the dataset; with no stored copy the dataset is untouched.
    void LOAD_XML_DB(ClientDataset& dataset, const QString& path);

    // The name, post or CPF (Campo "NOME", "CARGO" or "CPF") of the person who signs for the
    // budget unit or the entity on the date (dd/mm/yyyy): the entity's authorisation period,
    // then the unit's authoriser, then the entity's own, then the product's default. Empty
    // when no source has it.
    QString Retorna_Autorizador(const QString& campo, const QString& data, const QString& codLo,
                                int entidade);

  private:
    void takeInFileAt(const QString& path);
    bool store(const QString& key, const QByteArray& bytes);
    bool applyStored();
    void openStored(const QString& key);

    fb::Connection& conexao_;
    ClientDataset cdsXML_DB_;
    // The signatory lookup's statements, prepared once: the lookup is asked per unit.
    std::map<QString, fb::Statement> lookups_;
};

}  // namespace albor
