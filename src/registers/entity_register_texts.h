#pragma once

#include "platform/ui/message_service.h"
#include "platform/ui/qt/register_row_delegate.h"

namespace albor {

// The boxes and row colours the entity and fund registers share (the fund register names
// the entity in its error box too).
inline const ui::Message kEntitySaved{QStringLiteral("Atenção"),
                                      QStringLiteral("Alteração efetuada com Sucesso!"),
                                      ui::Icon::Information};
inline const ui::Message kEntityNotSaved{
    QStringLiteral("Erro"), QStringLiteral("Erro ao Alterar a Entidade!"), ui::Icon::Error};
inline const ui::RowColours kEntityRowColours{{215, 232, 227}, {}, {255, 204, 102}, Qt::black};

}  // namespace albor
