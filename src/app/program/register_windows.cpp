#include "app/program/register_windows.h"

#include "app/funcoes.h"
#include "app/windows/principal.h"
#include "courtdb/window/frm_imp_orva.h"
#include "registers/class_rec.h"
#include "reports/window/frm_modelo23.h"
#include "reports/window/report_preview.h"

namespace albor {

RegisterWindows programRegisterWindows(ui::MessageService& messages) {
    RegisterWindows windows;
    windows.classRec = [&messages](TFrmPrincipalalbor& owner) {
        TFrmClassRec window({owner.installation().Conexao, messages,
                             [](const QString& code) { return CaminhoSistema(code); }},
                            &owner);
        window.exec();
    };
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
