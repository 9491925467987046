#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "installation/path_conventions.h"

// A temporary folder standing for the program's folder, with the settings files a test
// writes into it.
class SettingsFolder {
  public:
    // Ends with "/".
    QString path() const { return dir_.path() + u'/'; }

    void write(const QByteArray& text, const QString& name = QStringLiteral("VORM.INI")) const {
        QFile file(path() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // Windows' conventions, to check paths exactly as the product writes them.
    albor::PathConventions windows() const { return albor::PathConventions::windows(path()); }
    // The conventions of a workstation with "/" paths and a case-sensitive file system.
    albor::PathConventions posix() const { return {u'/', false, path()}; }

  private:
    QTemporaryDir dir_;
};

// Sets an environment variable for the life of the object, restoring it afterwards.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), hadValue_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~ScopedEnvironment() {
        if (hadValue_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    bool hadValue_;
    QByteArray old_;
};
