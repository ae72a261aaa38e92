#include "toolkit/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include "toolkit/system_services.h"
#include "tests/support/qt_print.h"

namespace {

// The captions of the Yes and No buttons of the game's question, under the
// desktop language given; the translation installed at start for it is
// removed afterwards.
QStringList boutons_de_la_question(const QLocale& langue) {
    const QLocale avant;
    QLocale::setDefault(langue);
    const auto traductions = installe_traductions_qt();
    QStringList legendes;
    QTimer::singleShot(0, [&] {
        auto* vue = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!vue) return;
        legendes << vue->button(QMessageBox::Yes)->text() << vue->button(QMessageBox::No)->text();
        vue->button(QMessageBox::No)->click();
    });
    QWidget fenetre;
    services_par_defaut().question_oui_non(&fenetre, QStringLiteral("Voulez-vous rejouer?"));
    QLocale::setDefault(avant);
    return legendes;
}

TEST(TraductionsDeQt, QuestionButtonsFollowTheDesktopLanguage) {
    struct cas {
        QLocale langue;
        QStringList legendes;
    };
    const cas table[] = {
        {QLocale(QLocale::French, QLocale::France), {"&Oui", "&Non"}},
        {QLocale(QLocale::French, QLocale::Canada), {"&Oui", "&Non"}},
        {QLocale(QLocale::German, QLocale::Germany), {"&Ja", "&Nein"}},
        // No translation of Qt for it: English.
        {QLocale(QLocale::Welsh, QLocale::UnitedKingdom), {"&Yes", "&No"}},
    };
    for (const cas& c : table)
        EXPECT_EQ(boutons_de_la_question(c.langue), c.legendes) << c.langue.name().toStdString();
    // Nothing stays installed after a language.
    EXPECT_EQ(boutons_de_la_question(QLocale::c()), (QStringList{"&Yes", "&No"}));
}

}  // namespace
