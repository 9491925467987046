/*
 * Turns an exception that no code handled into at most one message box. AppException hands the
 * pointer to explain, which rethrows it and lets the first matching catch build a ui::Message for
 * the services' message service. An interruption shows nothing. An access violation shows a box
 * only under a debugger. Any other class falls back to the text messageOf extracts.
 */
#include "errors/app_exception.h"

#include "errors/access_violation.h"
#include "errors/client_library_error.h"
#include "errors/dataset_error_message.h"
#include "errors/error_boxes.h"
#include "errors/mensagem_erro_ib.h"
#include "errors/other_error_message.h"
#include "errors/product_contacts.h"
#include "platform/errors/error.h"
#include "platform/process/termination.h"

namespace albor {

void TfrmAppException::AppException(const std::exception_ptr& error) noexcept {
    try {
        // Anything raised while explaining, the message service included, stops here, which keeps
        // the noexcept promise.
        explain(error);
    } catch (...) {
        // A box that cannot be shown leaves nothing else to tell the user.
    }
}

// First matching class wins; the order matters, the later classes are the more general.
void TfrmAppException::explain(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const process::Interrupted&) {
        // The user asked the program to end: nothing to explain.
    } catch (const ClientLibraryError& e) {
        MensagemErroIB(services_.messages, e);
    } catch (const DatasetError& e) {
        // datasetErrorMessage returns nothing for an empty text, and no box is shown then.
        if (auto message = datasetErrorMessage(e.message(), downloadSite()))
            show(*message);
    } catch (const ConversionError& e) {
        show(error_boxes::information(
            QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão "
                           "dentro da faixa permitida! O seguinte Erro Ocorreu:") +
            e.message()));
    } catch (const AccessViolation& e) {
        // Without a debugger attached the violation is dropped silently.
        if (!services_.debuggerAttached())
            return;
        show(error_boxes::information(
            QStringLiteral("Erro de violação de compartilhamento de Memória.\rErro interno da "
                           "aplicação.Anote o módulo que você está operando\r e contate seu "
                           "representante...\r\r") +
            e.message()));
    } catch (...) {
        // messageOf rethrows the pointer again only to read its text. That text is empty for
        // exceptions not derived from std::exception.
        show(otherErrorMessage(messageOf(error), downloadSite()));
    }
}

void TfrmAppException::show(const ui::Message& message) {
    services_.messages.show(message);
}

QString messageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        // what() is decoded as UTF-8.
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

}  // namespace albor
