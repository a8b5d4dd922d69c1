#include "model/AppFolder.h"
#include "tests/install/Programs.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
using Programs::Outcome;
using Programs::run;

// The desktop's tools as the build found them; empty when they were not there.
const QString DesktopFileValidate = QStringLiteral(ZELKOR_DESKTOP_FILE_VALIDATE);
const QString AppstreamCli = QStringLiteral(ZELKOR_APPSTREAMCLI);
const QString UpdateMimeDatabase = QStringLiteral(ZELKOR_UPDATE_MIME_DATABASE);

// The build installed once into a temporary prefix, as `cmake --install` does for a user.
class Installed : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        prefixDir = std::make_unique<QTemporaryDir>();
        const QString build = QDir(TestFolders::binaryDir()).filePath("..");
        installRun = run(ZELKOR_CMAKE_COMMAND, {"--install", build, "--prefix", prefixDir->path()});
    }
    static void TearDownTestSuite() { prefixDir.reset(); }

    void SetUp() override { ASSERT_EQ(installRun.exitCode, 0) << installRun.output; }

    static QString installed(const QString &relativePath)
    {
        return QDir(prefixDir->path()).filePath(relativePath);
    }

    // A copy of the installed example in a folder of its own, far from the prefix.
    QString copyOfExample(const QTemporaryDir &folder) const
    {
        return Programs::copyOfExample(installed("share/doc/zelkor/examples/menu"), folder.path());
    }

    static inline std::unique_ptr<QTemporaryDir> prefixDir;
    static inline Outcome installRun;
};
} // namespace

// The program, its data and its desktop files land where a desktop looks for them.
TEST_F(Installed, PutsEveryFileInPlace)
{
    const char *files[] = {
        "bin/zelkor",
        "bin/zelkor-editor",
        "bin/zelkor-preview",
        "share/zelkor/jsicon.jpg",
        "share/zelkor/notfound.jpg",
        "share/applications/org.example.Zelkor.desktop",
        "share/metainfo/org.example.Zelkor.metainfo.xml",
        "share/mime/packages/org.example.Zelkor.xml",
        "share/icons/hicolor/scalable/apps/org.example.Zelkor.svg",
        "share/doc/zelkor/examples/menu/menu.zlk",
        "share/doc/zelkor/examples/menu/home.gif",
        "share/doc/zelkor/copyright",
        "share/man/man1/zelkor.1.gz",
        "share/man/man1/zelkor-editor.1.gz",
        "share/man/man1/zelkor-preview.1.gz",
    };
    for (const char *file : files)
        EXPECT_TRUE(QFile::exists(installed(file))) << file;
    for (const int size : {48, 128}) {
        const QString icon =
            QStringLiteral("share/icons/hicolor/%1x%1/apps/org.example.Zelkor.png").arg(size);
        EXPECT_EQ(QImageReader(installed(icon)).size(), QSize(size, size)) << icon.toStdString();
    }
}

// The help documents go with the program, whatever data/web and data/help hold.
TEST_F(Installed, CarriesTheHelpDocuments)
{
    const QDir data(QStringLiteral(ZELKOR_DATA_SOURCE_DIR));
    for (const char *folder : {"web", "help"}) {
        QDirIterator documents(data.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (documents.hasNext()) {
            const QString relative = data.relativeFilePath(documents.next());
            EXPECT_TRUE(QFile::exists(installed("share/zelkor/" + relative))) << relative.toStdString();
        }
    }
}

// The installed program takes its data from share/zelkor, whatever the current directory.
TEST_F(Installed, FindsItsDataBesideItsPrefix)
{
    const QString appFolder = AppFolder::forExecutableDir(installed("bin"));
    EXPECT_EQ(appFolder, installed("share/zelkor") + "/");
    EXPECT_TRUE(QFile::exists(appFolder + "jsicon.jpg"));
}

// The installed `zelkor generate` writes a scheme's pages from any folder, with no display.
TEST_F(Installed, GeneratesFromAnotherFolder)
{
    QTemporaryDir work;
    const QString scheme = copyOfExample(work);
    const Outcome generate =
        run(installed("bin/zelkor"), {"generate", scheme}, work.path(), Programs::withoutDisplay());
    EXPECT_EQ(generate.exitCode, 0) << generate.output;
    EXPECT_TRUE(QFile::exists(work.filePath("index.htm")));
}

// The installed `zelkor` opens the window through zelkor-editor beside it, which the desktop entry
// starts itself; each paints the window.
TEST_F(Installed, EditorPaintsThroughEitherProgram)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("ZELKOR_EXIT_AT_FIRST_PAINT", "1");
    environment.insert("LD_DEBUG", "files");
    for (const char *program : {"bin/zelkor", "bin/zelkor-editor"}) {
        const Outcome editor = run(installed(program), {}, QString(), environment);
        ASSERT_EQ(editor.exitCode, 0) << program << ": " << editor.output;
        EXPECT_NE(editor.output.find("libQt6Widgets.so"), std::string::npos) << program;
    }
}

// The installed editor starts with a scheme, as a file manager opens one, and paints its window.
TEST_F(Installed, EditorOpensASchemeAndPaints)
{
    const Outcome editor = Programs::openExampleUntilFirstPaint(installed("bin/zelkor"),
                                                                installed("share/doc/zelkor/examples/menu"));
    EXPECT_EQ(editor.exitCode, 0) << editor.output;
}

// The desktop entry starts the editor with the file, shows the installed icon and opens schemes.
TEST_F(Installed, DesktopEntryMatchesTheInstalledFiles)
{
    QFile entry(installed("share/applications/org.example.Zelkor.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> keys;
    for (const QByteArray &line : entry.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    EXPECT_EQ(keys.value("Exec"), "zelkor-editor %f");
    EXPECT_TRUE(QFile::exists(installed("share/icons/hicolor/scalable/apps/" + keys.value("Icon") + ".svg")));
    EXPECT_EQ(keys.value("MimeType"), "application/x-zelkor-scheme;application/x-zelkor-menu;");
}

// The desktop's own checkers accept the desktop entry and the metainfo.
TEST_F(Installed, DesktopCheckersAcceptTheFiles)
{
    const struct {
        QString checker;
        QStringList arguments;
        const char *package;
    } checks[] = {
        {DesktopFileValidate,
         {installed("share/applications/org.example.Zelkor.desktop")},
         "desktop-file-utils"},
        {AppstreamCli,
         {"validate", "--no-net", installed("share/metainfo/org.example.Zelkor.metainfo.xml")},
         "appstream"},
    };
    for (const auto &check : checks) {
        if (check.checker.isEmpty())
            GTEST_SKIP() << "not installed: " << check.package << " (scripts/install-deps.sh --test)";
        const Outcome result = run(check.checker, check.arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
    }
}

// shared-mime-info takes the scheme type, *.zlk files are application/x-zelkor-scheme, and the
// document type, *.zelkor or a file that begins with its format, application/x-zelkor-menu.
TEST_F(Installed, MimeDatabaseKnowsSchemeFiles)
{
    if (UpdateMimeDatabase.isEmpty())
        GTEST_SKIP() << "not installed: shared-mime-info (scripts/install-deps.sh --test)";
    const Outcome update = run(UpdateMimeDatabase, {installed("share/mime")});
    ASSERT_EQ(update.exitCode, 0) << update.output;
    QFile globs(installed("share/mime/globs2"));
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    const QByteArray known = globs.readAll();
    EXPECT_TRUE(known.contains("application/x-zelkor-scheme:*.zlk"));
    EXPECT_TRUE(known.contains("application/x-zelkor-menu:*.zelkor"));
    QFile magic(installed("share/mime/magic"));
    ASSERT_TRUE(magic.open(QIODevice::ReadOnly));
    EXPECT_TRUE(magic.readAll().contains("format =")) << "a document is told by its first line";
}
