#pragma once

#include "reports/report_page.h"

class QWidget;

namespace albor::reports {

// Shows the report in a maximised print preview at 100 % zoom, with page navigation, zoom,
// printing and export to PDF; returns when the preview is closed.
void showPrintPreview(const ReportPages& report, QWidget* parent);

}  // namespace albor::reports
