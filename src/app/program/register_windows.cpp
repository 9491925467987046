/*
 * Builds the openers that the main window's buttons call. Each opener takes the main window,
 * builds one window on the stack with that window as owner, and runs it modally until the user
 * closes it. Nine windows get the same four settings through the template: the connection, the
 * shared message service, the path lookup and the working year. The ORVA import window and the
 * model 23 window take shorter settings of their own; model 23 also takes the print-preview
 * function.
 */
#include "app/program/register_windows.h"

#include "app/windows/principal.h"
#include "courtdb/window/frm_imp_orva.h"
#include "installation/funcoes.h"
#include "registers/acomp_obra.h"
#include "registers/adit_obra.h"
#include "registers/cad_obra.h"
#include "registers/class_rec.h"
#include "registers/contrato_obra.h"
#include "registers/deducao.h"
#include "registers/entidade.h"
#include "registers/fundos.h"
#include "registers/unidade_orcam.h"
#include "reports/window/frm_modelo23.h"
#include "reports/window/report_preview.h"

namespace albor {
namespace {

// Opens a register window, owned by the main window, until the user closes it.
template <class Window>
WindowOpener registerWindow(ui::MessageService& messages) {
    // Captures `messages` by reference, so the service passed in must outlive every opener built
    // here.
    return [&messages](TFrmPrincipalalbor& owner) {
        // The year is the installation's ANO text; `toInt` gives 0 when that text is not a number.
        Window window({.Conexao = owner.installation().Conexao,
                       .messages = messages,
                       .CaminhoSistema = [](const QString& code) { return CaminhoSistema(code); },
                       .workingYear = owner.installation().ANO().toInt()},
                      &owner);
        // `exec` blocks in the window's modal loop, and the window is destroyed when the lambda
        // returns.
        window.exec();
    };
}

}  // namespace

RegisterWindows programRegisterWindows(ui::MessageService& messages) {
    RegisterWindows windows;
    windows.classRec = registerWindow<TFrmClassRec>(messages);
    windows.deducao = registerWindow<TFrmDeducao>(messages);
    windows.unidadeOrcam = registerWindow<TFrmUnidadeOrcam>(messages);
    windows.fundos = registerWindow<TFrmFundos>(messages);
    windows.entidade = registerWindow<TFrmEntidade>(messages);
    windows.cadObra = registerWindow<TFrmCadObra>(messages);
    windows.contratoObra = registerWindow<TFrmContratoObra>(messages);
    windows.acompObra = registerWindow<TFrmAcompObra>(messages);
    windows.aditObra = registerWindow<TFrmAditObra>(messages);
    windows.impOrva = [&messages](TFrmPrincipalalbor& owner) {
        TFrmImpOrva window({owner.installation().Conexao, messages}, &owner);
        window.exec();
    };
    windows.modelo23 = [&messages](TFrmPrincipalalbor& owner) {
        TFrmModelo23 window({owner.installation().Conexao, messages, reports::showPrintPreview},
                            &owner);
        window.exec();
    };
    return windows;
}

}  // namespace albor
