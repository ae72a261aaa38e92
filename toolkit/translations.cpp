/*
 * Loads Qt's qtbase translation for a locale from Qt's translations folder and installs it in the
 * application.
 */
#include "toolkit/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

std::unique_ptr<QTranslator> installe_traductions_qt(const QLocale& langue) {
    auto traducteur = std::make_unique<QTranslator>();
    if (!traducteur->load(langue, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    // Installed before ownership passes to the caller, who must keep it alive.
    QCoreApplication::installTranslator(traducteur.get());
    return traducteur;
}
