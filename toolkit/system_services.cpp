#include "toolkit/system_services.h"

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMessageBox>
#include <QUrl>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>

// Blocks that system libraries keep while the program runs and that the leak
// check before the end below takes for leaks (a normal exit reports none of
// them): what fontconfig allocates while it loads its configuration, and the
// buffer that D-Bus reads into in Qt's D-Bus thread. Each is matched by the
// library's own function on the block's stack; those libraries have no frame
// pointers, so their names show only in full stacks (fast_unwind_on_malloc=0).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:FcInitLoadConfigAndFonts\n"
           "leak:_dbus_read\n";
}
#endif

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
#if defined(__SANITIZE_ADDRESS__)
    // _Exit skips the leak check that LeakSanitizer runs at a normal exit: run
    // it here, while every live object is still reachable, and fail on a leak
    // with LeakSanitizer's own exit status.
    if (__lsan_do_recoverable_leak_check() != 0) std::_Exit(23);
#endif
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
