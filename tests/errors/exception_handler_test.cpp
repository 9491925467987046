/*
 * Tests the application-wide exception handler. prepareExceptionHandler registers the message
 * service, and the handler is installed either by the first ArquivoIni settings lookup or by
 * InstalaTratadorExcecao. guarded runs an action so that whatever it throws ends in the handler
 * instead of escaping. Before installation, or after removeExceptionHandler, errors under guarded
 * are only logged and show no box.
 */
#include "errors/exception_handler.h"

#include <gtest/gtest.h>

#include "errors/trata_erro.h"
#include "installation/funcoes.h"
#include "platform/errors/error.h"
#include "program_folder_fixture.h"
#include "support/scripted_messages.h"

namespace ui = albor::ui;
using albor::test::ScriptedMessages;

namespace {

// The box expected for a DatasetError whose message is "Key violation"; each expectation copies
// its three fields.
const ui::Message kKeyViolationBox{
    .title = "Atenção",
    .text = "Não foi possível inserir este Registro. Violação de Chave!!",
    .icon = ui::Icon::Warning};

// Raises the dataset error that the installed handler turns into kKeyViolationBox.
void raiseKeyViolation() {
    throw albor::DatasetError("Key violation");
}

// A message service that fails at every box.
class BrokenMessages : public ui::MessageService {
  public:
    // Throwing from show checks that a failure while showing a box escapes neither the handler nor
    // TrataErro.
    ui::Button show(const ui::Message&) override { throw std::runtime_error("no screen"); }
    std::optional<QString> pickFolder(const QString&) override { return std::nullopt; }
    std::optional<QString> pickFile(const QString&, const ui::FileFilter&) override {
        return std::nullopt;
    }
};

class ExceptionHandlerTest : public ::testing::Test {
  protected:
    // The destructor body runs before folder and messages are destroyed, so the handler is gone
    // before the service it was given.
    ~ExceptionHandlerTest() override { albor::removeExceptionHandler(); }

    albor::test::ProgramFolder folder;
    ScriptedMessages messages;
};

TEST_F(ExceptionHandlerTest, TheFirstSettingsLookupInstallsTheHandler) {
    albor::prepareExceptionHandler({.messages = messages});
    // No settings lookup has happened yet, so no box may appear.
    albor::guarded(raiseKeyViolation);  // not installed yet: only logged
    EXPECT_TRUE(messages.shown().empty());

    // Reading the settings file is what installs the handler in this test.
    albor::ArquivoIni("VORM.INI");
    messages.expect({.title = kKeyViolationBox.title,
                     .text = kKeyViolationBox.text,
                     .icon = kKeyViolationBox.icon});
    albor::guarded(raiseKeyViolation);
    // A second lookup must not add a second handler, or the next error would show an extra box
    // that the script reports as unexpected.
    albor::ArquivoIni("VORM.INI");  // installing again keeps the same handler
    messages.expect({.title = kKeyViolationBox.title,
                     .text = kKeyViolationBox.text,
                     .icon = kKeyViolationBox.icon});
    albor::guarded(raiseKeyViolation);
}

TEST_F(ExceptionHandlerTest, GuardedRunsTheActionAndKeepsEveryErrorInside) {
    albor::prepareExceptionHandler({.messages = messages});
    albor::InstalaTratadorExcecao();
    int runs = 0;
    albor::guarded([&] { ++runs; });
    EXPECT_EQ(runs, 1);

    // An exception that is not an albor error, an int here, gets the general text with nothing
    // after "Erro:".
    messages.expect({.title = "Atenção",
                     .text = "O seguinte erro ocorreu...\rErro:",
                     .icon = ui::Icon::Information});
    albor::guarded([] { throw 7; });
}

TEST_F(ExceptionHandlerTest, AHandlerThatCannotShowItsBoxRaisesNothing) {
    BrokenMessages broken;
    albor::prepareExceptionHandler({.messages = broken});
    albor::InstalaTratadorExcecao();
    // Neither call lets the exception from show escape, and TrataErro still returns true.
    EXPECT_NO_THROW(albor::guarded(raiseKeyViolation));
    EXPECT_TRUE(albor::TrataErro("PK_X", {.messages = broken}));
}

TEST_F(ExceptionHandlerTest, RemovedHandlerLeavesErrorsToTheLog) {
    albor::prepareExceptionHandler({.messages = messages});
    albor::InstalaTratadorExcecao();
    albor::removeExceptionHandler();
    albor::ArquivoIni("VORM.INI");
    albor::guarded(raiseKeyViolation);
    // Without services, TrataErro falls back to the registered ones; after removal none reach
    // messages, yet it still returns true.
    EXPECT_TRUE(albor::TrataErro("PK_X"));
    EXPECT_TRUE(messages.shown().empty());
}

// The service given to prepareExceptionHandler is used even though no handler was installed. An
// unrecognized text gets "Ocorreram Problemas..." joined to it by "\r".
TEST_F(ExceptionHandlerTest, TrataErroWithoutServicesUsesTheRegisteredOnes) {
    albor::prepareExceptionHandler({.messages = messages});
    messages.expect({.title = "Erro",
                     .text = "Ocorreram Problemas...\rrow refused",
                     .icon = ui::Icon::Error,
                     .owner = ui::Owner::None});
    EXPECT_TRUE(albor::TrataErro("row refused"));
}

}  // namespace
