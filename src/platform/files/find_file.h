#pragma once

#include <QString>
#include <QStringList>

namespace albor::files {

// The path of a file in the folder whose name equals `name` without regard to case
// (the product's files were named on a case-blind system), or empty when there is none.
QString findIgnoringCase(const QString& folder, const QString& name);
// Every file in the folder whose name equals `name` without regard to case.
QStringList findAllIgnoringCase(const QString& folder, const QString& name);

}  // namespace albor::files
