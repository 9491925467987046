#pragma once

#include <QString>
#include <functional>

#include "generation/import_registry.h"

namespace albor::courtdb {

// The stored statement an import needs before a run starts: it must be there, made for the
// chosen bimester, in reais.
struct RreoStatement {
    QString annex;      // the court program's annex: "05"
    QString rreoAnnex;  // the statement's own number in the messages: "05", "8"
    QString file;       // "RREO_ANEXO05.XML"
    QString bimField;   // the bimester the statement was made for; empty when not checked
    QString unitField;  // 1000 when the statement is in thousands of reais
    // Shown when the statement has no bimester field (an older file); the check goes on.
    QString olderFileNotice = {};
};

std::function<QString(PrecheckSources&, int)> rreoStatementCheck(RreoStatement statement);

}  // namespace albor::courtdb
