#include "toolkit/system_services.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

bool question_qt(QWidget* fenetre, const QString& texte) {
    QMessageBox boite(QMessageBox::NoIcon, QString(), texte, QMessageBox::Yes | QMessageBox::No,
                      fenetre);
    boite.setTextFormat(Qt::PlainText);
    boite.setDefaultButton(QMessageBox::Yes);
    return boite.exec() == QMessageBox::Yes;
}

}  // namespace

void termine_le_programme() {
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(0);
}

services_systeme services_par_defaut() {
    return {
        question_qt,
        [](QDialog& fenetre) { fenetre.exec(); },
        [] { QCoreApplication::processEvents(); },
        termine_le_programme,
        [](const QString& adresse) { return QDesktopServices::openUrl(QUrl(adresse)); },
    };
}
