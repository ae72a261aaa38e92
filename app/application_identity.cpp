#include "app/application_identity.h"

#include <QCoreApplication>

void identifie_application() {
    QCoreApplication::setApplicationName(QStringLiteral("Tarvel"));
    // The project's version, from the build (CMake's project()).
    QCoreApplication::setApplicationVersion(QStringLiteral(TARVEL_VERSION));
}
