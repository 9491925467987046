#pragma once

#include <QByteArray>
#include <QString>

namespace albor {

// Why the settings file at `iniPath` cannot be worked with, found before any database is
// opened: it is missing, it is not a settings file (a folder, not text, no [VORM] section),
// or its "Ano" is not a four-digit year from 1900 on. Empty when it can be. The
// message names VORM.INI, where it is, and the key. Every other key is optional and keeps
// its default.
QString settingsProblem(const QString& iniPath);

// The checks of the file's content: `bytes` as read from it, `where` its folder as the
// messages name it.
QString settingsContentProblem(const QByteArray& bytes, const QString& where);

}  // namespace albor
