/*
 * Runs the checks that come before any generation when a run has imports ticked.
 * checkBeforeImports asks the user to confirm the statements were generated, then reads the court
 * database key and path into the run's inputs. It then hands each ticked import's precheck a
 * StoredStatements, which loads stored statements from the data folder and shows their notices as
 * warnings. The first refusal ends the checks and is shown once. importPrechecks wraps all of this
 * as the run's hook.
 */
#include "courtdb/import_prechecks.h"

#include <QFileInfo>
#include <algorithm>
#include <map>
#include <memory>

#include "data/base_dados.h"
#include "installation/installation.h"
#include "platform/dataset/client_dataset.h"
#include "platform/ui/message_service.h"

namespace albor::courtdb {

namespace {

using ui::Button;
using ui::Icon;

// A warning box with a single OK button, used for every refusal and every notice.
ui::Message warning(const QString& text) {
    return {QStringLiteral("Atenção"), text, Icon::Warning, {Button::Ok}, Button::Ok};
}

// Only an explicit Yes continues; No or any other answer stops the run.
bool statementsConfirmed(ui::MessageService& messages) {
    return messages.show({QStringLiteral("Aviso"),
                          QStringLiteral("Para efetuar a importação dos anexos para o Orva é "
                                         "necessário gerar os anexos da RGF e RREO!!!\r"
                                         "Caso já tenha efetuado continue, caso contrário, "
                                         "efetue a geração!!!\rDeseja Continuar?"),
                          Icon::Question,
                          {Button::Yes, Button::No},
                          Button::Yes}) == Button::Yes;
}

// The court database path of the run, or the refusal's text.
QString readCourtPath(const PrecheckServices& s, RunInputs& inputs, QString& refusal) {
    // The working year is stored in the inputs even when the path is then refused.
    const OrvaKey key = readOrvaKey(s.installation.Conexao);
    inputs.ANO = key.MEXER;
    const QString path = readOrvaPath(s.settingsFile(), key);
    // The trimmed path decides the refusal, but the path is returned and kept as it was read.
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty())
        refusal = QStringLiteral(
            "Caminho do banco do Orva não informado!!!Clique no botão "
            "\"Import.Orva\" e informe!!!");
    else if (!QFileInfo(trimmed).isFile())
        refusal = QStringLiteral(
            "Caminho do banco do Orva Inválido!!!Clique no botão "
            "\"Import.Orva\" e informe!!!");
    return path;
}

// The stored copies of the statements, each loaded once for the checks.
class StoredStatements final : public PrecheckSources {
  public:
    explicit StoredStatements(const PrecheckServices& s) : s_(s) {}

    // Loads the stored statement from the "D" folder path, opens it and moves to its first row;
    // returns nullptr when XML_DB_EXISTE reports no such file.
    ClientDataset* stored(const QString& fileName) override {
        const QString path = s_.installation.caminho(QStringLiteral("D")) + fileName;
        if (!s_.dm.XML_DB_EXISTE(path))
            return nullptr;
        auto& dataset = loaded_[fileName];
        dataset = std::make_unique<ClientDataset>(QStringLiteral("CdsXML"));
        s_.dm.LOAD_XML_DB(*dataset, path);
        dataset->open();
        dataset->first();
        return dataset.get();
    }

    void notice(const QString& text) override { s_.messages.show(warning(text)); }

  private:
    const PrecheckServices& s_;
    std::map<QString, std::unique_ptr<ClientDataset>> loaded_;
};

// The ticked imports that have a check of their own, in the catalogue's (annex) order.
std::vector<const ImportEntry*> checkedImports(const PrecheckServices& s,
                                               const GeneratorChoices& c) {
    // An entry is checked only when it has a precheck, is ticked, and runs in the chosen bimester.
    std::vector<const ImportEntry*> checked;
    for (const ImportEntry& entry : s.imports.entries())
        if (entry.precheck && c.imports.contains(entry.key) && entry.runsIn(c.bimestre))
            checked.push_back(&entry);
    return checked;
}

}  // namespace

bool checkBeforeImports(const PrecheckServices& s, const GeneratorChoices& c, RunInputs& inputs) {
    if (!statementsConfirmed(s.messages))
        return false;
    QString refusal;
    inputs.caminhoOrva = readCourtPath(s, inputs, refusal);
    StoredStatements statements(s);
    // A refusal from the path stops the loop before any import's own check runs.
    for (const ImportEntry* entry : checkedImports(s, c)) {
        if (!refusal.isEmpty())
            break;
        refusal = entry->precheck(statements, c.bimestre);
    }
    if (refusal.isEmpty())
        return true;
    s.messages.show(warning(refusal));
    return false;
}

// The services are moved into the hook, which keeps its own copy for every later run.
std::function<bool(const GeneratorChoices&, RunInputs&)> importPrechecks(PrecheckServices s) {
    return [s = std::move(s)](const GeneratorChoices& c, RunInputs& inputs) {
        return checkBeforeImports(s, c, inputs);
    };
}

}  // namespace albor::courtdb
