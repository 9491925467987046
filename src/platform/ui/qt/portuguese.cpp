/*
 * Makes Brazilian Portuguese the default locale and installs Qt's own qtbase translation for it
 * from Qt's translations folder.
 */
#include "platform/ui/qt/portuguese.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace albor::ui {

void installPortugueseTranslations(QCoreApplication& application) {
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(brazil);
    // Parented to the application so it lives as long as the application does; deleted when no
    // translation file loads.
    auto* translator = new QTranslator(&application);
    if (translator->load(brazil, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace albor::ui
