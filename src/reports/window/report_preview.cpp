/*
 * Shows a report in Qt's print preview, which asks for pages through paintRequested and gets the
 * whole report repainted onto its printer each time; the inner preview widget is set to 100 % zoom
 * before the modal run.
 */
#include "reports/window/report_preview.h"

#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "reports/render/report_painter.h"

namespace albor::reports {

void showPrintPreview(const ReportPages& report, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&report](QPrinter* target) { paintReport(report, *target); });
    if (auto* view = preview.findChild<QPrintPreviewWidget*>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    preview.setWindowState(Qt::WindowMaximized);
    preview.exec();
}

}  // namespace albor::reports
