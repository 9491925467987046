#pragma once

#include <functional>

namespace albor {

class TFrmPrincipalalbor;

// Opens a register window modally, owned by the main window, and frees it when it closes.
using WindowOpener = std::function<void(TFrmPrincipalalbor& owner)>;

// The windows the main window's buttons open. A button whose window is not given stays
// disabled; "Cad. Obras" is enabled when any of its four menu entries has a window.
struct RegisterWindows {
    WindowOpener classRec;      // "Classif. Receita" (TFrmClassRec; the table is reloaded first)
    WindowOpener deducao;       // "Rec. Dedução" (TFrmDeducao)
    WindowOpener impOrva;       // "Import. Orva" (TFrmImpOrva)
    WindowOpener unidadeOrcam;  // "Unidade Orçam." (TFrmUnidadeOrcam)
    WindowOpener fundos;        // "Fundos" (TFrmFundos)
    WindowOpener entidade;      // "Entidades          " (TFrmEntidade)
    WindowOpener cadObra;       // "01 - Cadastro da Obra" (TFrmCadObra)
    WindowOpener contratoObra;  // "02 - Contrato de Obras" (TFrmContratoObra)
    WindowOpener acompObra;     // "03 - Acompanhamento das Obras" (TFrmAcompObra)
    WindowOpener aditObra;      // "04 - Aditivos da Obra" (TFrmAditObra)
    WindowOpener modelo23;      // " Modelo 23" (TFrmModelo23)
};

}  // namespace albor
