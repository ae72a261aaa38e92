#include "toolkit/system_services.h"

#include <cstdio>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers the next question with the given button, after looking at it.
void repond(QMessageBox::StandardButton reponse) {
    QTimer::singleShot(0, [reponse] {
        auto* vue = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(vue, nullptr);
        EXPECT_EQ(static_cast<QAbstractButton*>(vue->defaultButton()),
                  vue->button(QMessageBox::Yes));
        EXPECT_EQ(vue->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(vue->windowTitle(), QString());
        EXPECT_EQ(vue->textFormat(), Qt::PlainText);
        EXPECT_EQ(vue->text(), QStringLiteral("Etes vous sûre de vouloir quitter?"));
        EXPECT_EQ(vue->buttons().size(), 2);
        vue->button(reponse)->click();
    });
}

TEST(ServicesParDefaut, QuestionYesNoWithYesTheDefaultNoIconNoTitle) {
    const services_systeme s = services_par_defaut();
    QWidget fenetre;
    const QString texte = QStringLiteral("Etes vous sûre de vouloir quitter?");
    repond(QMessageBox::Yes);
    EXPECT_TRUE(s.question_oui_non(&fenetre, texte));
    repond(QMessageBox::No);
    EXPECT_FALSE(s.question_oui_non(&fenetre, texte));
}

TEST(ServicesParDefautDeathTest, EndOfProgramExitsAtOnceWithOutputFlushed) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The error stream is buffered here, as standard output is: what was
    // written before the end must come out, nothing after it.
    EXPECT_EXIT(
        {
            std::setvbuf(stderr, nullptr, _IOFBF, 4096);
            std::fputs("avant la fin", stderr);
            services_par_defaut().fin_immediate();
            std::fputs(" et apres", stderr);
        },
        ::testing::ExitedWithCode(0), "avant la fin$");
}

#if defined(__SANITIZE_ADDRESS__)
// Allocates a block and drops it: once this returns, nothing points to it.
[[gnu::noinline]] void perd_un_bloc() {
    int* volatile bloc = new int[10];
    bloc[0] = 1;
}

TEST(ServicesParDefautDeathTest, EndOfProgramFailsOnALeakInTheSanitizerBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            perd_un_bloc();
            services_par_defaut().fin_immediate();
        },
        ::testing::ExitedWithCode(23), "LeakSanitizer: detected memory leaks");
}
#endif

}  // namespace
