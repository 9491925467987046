#include "app/program/register_windows.h"

#include "app/funcoes.h"
#include "app/windows/principal.h"
#include "registers/acomp_obra.h"
#include "registers/adit_obra.h"
#include "registers/cad_obra.h"
#include "registers/class_rec.h"
#include "registers/contrato_obra.h"
#include "reports/window/frm_modelo23.h"
#include "reports/window/report_preview.h"

namespace albor {
namespace {

// Opens a works register window, owned by the main window, until the user closes it.
template <class Window>
WindowOpener worksWindow(ui::MessageService& messages) {
    return [&messages](TFrmPrincipalalbor& owner) {
        Window window({owner.installation().Conexao, messages,
                       [](const QString& code) { return CaminhoSistema(code); }},
                      &owner);
        window.exec();
    };
}

}  // namespace

RegisterWindows programRegisterWindows(ui::MessageService& messages) {
    RegisterWindows windows;
    windows.classRec = [&messages](TFrmPrincipalalbor& owner) {
        TFrmClassRec window({owner.installation().Conexao, messages,
                             [](const QString& code) { return CaminhoSistema(code); }},
                            &owner);
        window.exec();
    };
    windows.cadObra = worksWindow<TFrmCadObra>(messages);
    windows.contratoObra = worksWindow<TFrmContratoObra>(messages);
    windows.acompObra = worksWindow<TFrmAcompObra>(messages);
    windows.aditObra = worksWindow<TFrmAditObra>(messages);
    windows.modelo23 = [&messages](TFrmPrincipalalbor& owner) {
        TFrmModelo23 window({owner.installation().Conexao, messages, reports::showPrintPreview},
                            &owner);
        window.exec();
    };
    return windows;
}

}  // namespace albor
