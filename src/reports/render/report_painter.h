#pragma once

#include <QString>

#include "reports/report_page.h"

class QPagedPaintDevice;

namespace albor::reports {

// Sets the device's page to the report's paper without margins (the report's boxes
// already keep them) and draws every page on it, one device page each. False when the
// device cannot be painted on (a file that cannot be written).
bool paintReport(const ReportPages& report, QPagedPaintDevice& device);

// Writes the report as a PDF file; false when the file cannot be written.
bool writeReportPdf(const ReportPages& report, const QString& path);

}  // namespace albor::reports
