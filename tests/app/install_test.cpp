// cmake --install of this build into a scratch folder: the program, its
// desktop entry and its icon, and nothing else.
#include <map>
#include <memory>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "resources/pictures.h"
#include "tests/support/qt_print.h"

namespace {

// Paths relative to the install prefix. The first test expects exactly these two files plus
// bin/tarvel.
const QString entree = QStringLiteral("share/applications/tarvel.desktop");
const QString icone = QStringLiteral("share/icons/hicolor/32x32/apps/tarvel.png");

// A single install serves every test of the suite: SetUpTestSuite runs cmake --install once into a
// temporary folder, and TearDownTestSuite removes that folder.
class Installation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dossier_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dossier_->isValid());
        QProcess cmake;
        cmake.setProcessChannelMode(QProcess::MergedChannels);
        // TARVEL_CMAKE and TARVEL_BUILD_DIR must expand to string literals for QStringLiteral.
        // --prefix sends every install destination into the scratch folder.
        cmake.start(QStringLiteral(TARVEL_CMAKE),
                    {QStringLiteral("--install"), QStringLiteral(TARVEL_BUILD_DIR),
                     QStringLiteral("--prefix"), dossier_->path()});
        // Waits at most 60 seconds. The merged output of cmake is printed only when the exit code
        // is not 0.
        ASSERT_TRUE(cmake.waitForFinished(60000));
        ASSERT_EQ(cmake.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(cmake.exitCode(), 0) << cmake.readAll().toStdString();
    }
    static void TearDownTestSuite() { dossier_.reset(); }

    static QString chemin(const QString& relatif) { return dossier_->filePath(relatif); }

    static std::unique_ptr<QTemporaryDir> dossier_;
};

std::unique_ptr<QTemporaryDir> Installation::dossier_;

TEST_F(Installation, PutsTheProgramItsDesktopEntryAndItsIconOnly) {
    QStringList fichiers;
    // QDir::Hidden also lists dot files, so a stray hidden file under the prefix fails the
    // comparison. Directories themselves are not listed.
    QDirIterator it(chemin(QString()), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) fichiers << QDir(chemin(QString())).relativeFilePath(it.next());
    // Sorting makes the comparison independent of iteration order. "bin/tarvel" sorts before both
    // share/ paths, and applications sorts before icons.
    fichiers.sort();
    EXPECT_EQ(fichiers, QStringList({QStringLiteral("bin/tarvel"), entree, icone}));
    EXPECT_TRUE(QFileInfo(chemin(QStringLiteral("bin/tarvel"))).isExecutable());
}

TEST_F(Installation, DesktopEntryHasTheProgramsKeys) {
    QFile fichier(chemin(entree));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lignes =
        QString::fromUtf8(fichier.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_EQ(lignes.first(), QStringLiteral("[Desktop Entry]"));
    std::map<QString, QString> cles;
    // Every line after the header must be key=value with a non-empty key. Each key may appear only
    // once, because emplace returns false on a repeat.
    for (const QString& ligne : lignes.mid(1)) {
        const qsizetype egal = ligne.indexOf(u'=');
        ASSERT_GT(egal, 0) << ligne.toStdString();
        EXPECT_TRUE(cles.emplace(ligne.left(egal), ligne.mid(egal + 1)).second)
            << ligne.toStdString();
    }
    const std::map<QString, QString> attendues = {
        {QStringLiteral("Type"), QStringLiteral("Application")},
        {QStringLiteral("Name"), QStringLiteral("Tarvel")},
        {QStringLiteral("Comment"), QStringLiteral("Version freeware 1.0")},
        {QStringLiteral("Exec"), QStringLiteral("tarvel")},
        {QStringLiteral("Icon"), QStringLiteral("tarvel")},
        {QStringLiteral("Categories"), QStringLiteral("Game;BoardGame;")},
    };
    // Comparing whole maps also fails on any extra or missing key, not only on a wrong value.
    EXPECT_EQ(cles, attendues);
}

// desktop-file-validate ends with status 0 even on some errors: any line it
// prints (error, warning or hint) fails.
TEST_F(Installation, DesktopEntryPassesValidationWithoutARemark) {
    QProcess validation;
    validation.setProcessChannelMode(QProcess::MergedChannels);
    validation.start(QStringLiteral("desktop-file-validate"), {chemin(entree)});
    ASSERT_TRUE(validation.waitForStarted()) << "desktop-file-validate is not installed";
    ASSERT_TRUE(validation.waitForFinished(60000));
    EXPECT_EQ(validation.exitCode(), 0);
    EXPECT_EQ(validation.readAll().toStdString(), "");
}

TEST_F(Installation, IconIsTheGameWindowsIconAt32By32) {
    const QImage installee(chemin(icone), "PNG");
    ASSERT_FALSE(installee.isNull());
    EXPECT_EQ(installee.size(), QSize(32, 32));
    const QImage fenetre = images::image(QStringLiteral("icone")).toImage();
    // Both images are converted to ARGB32 so that pixels are compared rather than storage formats.
    // The installed file must therefore equal the "icone" entry, which is the mur_0 SVG rendered
    // at 32 by 32.
    EXPECT_EQ(installee.convertToFormat(QImage::Format_ARGB32),
              fenetre.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
