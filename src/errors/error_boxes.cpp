/*
 * Builds the four kinds of box as ui::Message values that differ only in title, icon and owner;
 * the information and warning boxes share the "Atenção" title.
 */
#include "errors/error_boxes.h"

namespace albor::error_boxes {

namespace {

const QString kAtencao = QStringLiteral("Atenção");

}  // namespace

ui::Message information(const QString& text) {
    return {.title = kAtencao, .text = text, .icon = ui::Icon::Information};
}

ui::Message warning(const QString& text) {
    return {.title = kAtencao, .text = text, .icon = ui::Icon::Warning};
}

ui::Message error(const QString& text) {
    // Only this box sets an owner, to None; the other three leave the owner at ui::Message's
    // default.
    return {.title = QStringLiteral("Erro"),
            .text = text,
            .icon = ui::Icon::Error,
            .owner = ui::Owner::None};
}

ui::Message structure(const QString& text) {
    return {
        .title = QStringLiteral("ERRO DE ESTRUTURA"), .text = text, .icon = ui::Icon::Information};
}

}  // namespace albor::error_boxes
