/*
 * Paints the file list's state icons at run time instead of loading images. Each icon is a
 * transparent 16-pixel pixmap with an antialiased disc in the state's colour and a white mark
 * drawn over it. colourOf, drawMark and stateCaption each switch over the same four states.
 * legendStates fixes the legend's order separately from those switches.
 */
#include "app/windows/state_images.h"

#include <QPainter>
#include <QPixmap>

namespace albor {
namespace {

constexpr int kSize = 16;

QColor colourOf(FileState state) {
    switch (state) {
        case FileState::CreatedWithErrors:
            return QColor(0xC6, 0x28, 0x28);
        case FileState::Generated:
            return QColor(0x2E, 0x7D, 0x32);
        case FileState::DataProblems:
            return QColor(0xEF, 0x8F, 0x00);
        case FileState::BeingFilled:
            return QColor(0x15, 0x65, 0xC0);
    }
    // Reached only for a value outside the four named states. Such a value gets a grey disc, no
    // mark and an empty caption.
    return Qt::gray;
}

// A coloured disc with a white mark: a cross, a tick, an exclamation mark or a dot.
void drawMark(QPainter& painter, FileState state) {
    // Mark coordinates use the 16-pixel grid, with the centre at (8, 8). Round caps and joins keep
    // the 2-pixel strokes from ending in square corners.
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (state) {
        case FileState::CreatedWithErrors:
            painter.drawLine(5, 5, 11, 11);
            painter.drawLine(11, 5, 5, 11);
            break;
        case FileState::Generated:
            painter.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 5)}));
            break;
        case FileState::DataProblems:
            painter.drawLine(8, 4, 8, 9);
            painter.drawPoint(8, 12);
            break;
        case FileState::BeingFilled:
            painter.drawEllipse(QPoint(8, 8), 2, 2);
            break;
    }
}

}  // namespace

QIcon stateImage(FileState state) {
    QPixmap image(kSize, kSize);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colourOf(state));
    // The disc is inset by half a pixel and sized kSize - 1 (15), so its antialiased edge stays
    // inside the pixmap rather than being clipped.
    painter.drawEllipse(QRectF(0.5, 0.5, kSize - 1, kSize - 1));
    drawMark(painter, state);
    // The painter is ended before the pixmap is wrapped in the icon, so all drawing is finished
    // first.
    painter.end();
    return QIcon(image);
}

QString stateCaption(FileState state) {
    switch (state) {
        case FileState::CreatedWithErrors:
            return QStringLiteral("Arquivo Criado com Erros");
        case FileState::Generated:
            return QStringLiteral("Arquivo Gerado com Sucesso");
        case FileState::DataProblems:
            return QStringLiteral("Problemas ao Recuperar os Dados");
        case FileState::BeingFilled:
            return QStringLiteral("Arquivo sendo Preenchido");
    }
    return {};
}

const std::vector<FileState>& legendStates() {
    static const std::vector<FileState> states{FileState::BeingFilled, FileState::Generated,
                                               FileState::CreatedWithErrors,
                                               FileState::DataProblems};
    return states;
}

}  // namespace albor
