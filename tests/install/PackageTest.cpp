#include "BuildSettings.h"
#include "tests/install/Programs.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
using Programs::Outcome;
using Programs::run;

QString trimmedOutput(const Outcome &outcome)
{
    return QString::fromStdString(outcome.output).trimmed();
}

// Every file and link below root, relative to it, sorted.
QStringList filesBelow(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The package that scripts/package.sh built from this source tree (the ctest fixture
// package_build), unpacked once with dpkg-deb -x as a user would look into it.
class Package : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const QString architecture = trimmedOutput(run("dpkg", {"--print-architecture"}));
        debFile =
            QStringLiteral(ZELKOR_PACKAGE_DIR "/zelkor_%1_%2.deb").arg(BuildSettings::Version, architecture);
        unpackedDir = std::make_unique<QTemporaryDir>();
        unpackRun = run("dpkg-deb", {"-x", debFile, unpackedDir->path()});
        const Outcome contents = run("dpkg-deb", {"--contents", debFile});
        // "-rw-r--r-- root/root 315 2026-12-22 08:15 ./usr/share/..." and " -> target" for links.
        for (const QString &line : QString::fromStdString(contents.output).split('\n', Qt::SkipEmptyParts)) {
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            if (fields.size() >= 6 && !fields[0].startsWith('d'))
                contentPaths << fields[5];
        }
        contentPaths.sort();
    }
    static void TearDownTestSuite() { unpackedDir.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(debFile)) << debFile.toStdString() << " (built by the test package_build)";
        ASSERT_EQ(unpackRun.exitCode, 0) << unpackRun.output;
    }

    static QString unpacked(const QString &relativePath)
    {
        return QDir(unpackedDir->path()).filePath(relativePath);
    }

    static QString tool(const char *name) { return QStandardPaths::findExecutable(name); }

    static inline QString debFile;
    static inline std::unique_ptr<QTemporaryDir> unpackedDir;
    static inline Outcome unpackRun;
    static inline QStringList contentPaths;
};

const char AppId[] = "org.example.Zelkor";
} // namespace

// The control fields come from the project and its build settings; dpkg-shlibdeps computed the
// dependencies from the binaries, beside the SVG plugin's.
TEST_F(Package, ControlFieldsComeFromTheProject)
{
    const auto field = [](const char *name) {
        return trimmedOutput(run("dpkg-deb", {"--field", debFile, name}));
    };
    EXPECT_EQ(field("Package"), "zelkor");
    EXPECT_EQ(field("Version"), BuildSettings::Version);
    EXPECT_EQ(field("Architecture"), trimmedOutput(run("dpkg", {"--print-architecture"})));
    EXPECT_TRUE(field("Maintainer").endsWith(QStringLiteral("<%1>").arg(BuildSettings::MakerEmail)))
        << field("Maintainer").toStdString();
    for (const char *library : {"libc6 (", "libqt6core6 (", "libqt6widgets6 ("})
        EXPECT_TRUE(field("Depends").contains(library))
            << library << " in " << field("Depends").toStdString();
    // Loaded as a plugin, so no binary names it.
    EXPECT_TRUE(field("Depends").contains("libqt6svg6")) << field("Depends").toStdString();
    const QStringList description = field("Description").split('\n');
    EXPECT_FALSE(description.first().isEmpty());
    EXPECT_GE(description.size(), 4) << "a long description under the summary";
}

// The MIME, desktop-entry and icon caches are refreshed by the triggers of the packages that own
// them, never by maintainer scripts of this one.
TEST_F(Package, HasNoMaintainerScripts)
{
    QTemporaryDir control;
    const Outcome extract = run("dpkg-deb", {"--control", debFile, control.path()});
    ASSERT_EQ(extract.exitCode, 0) << extract.output;
    EXPECT_EQ(filesBelow(control.path()), (QStringList{"control", "md5sums"}));
}

TEST_F(Package, LintianFindsNoErrorOrWarning)
{
    if (tool("lintian").isEmpty())
        GTEST_SKIP() << "not installed: lintian (scripts/install-deps.sh --test)";
    const Outcome lintian = run(tool("lintian"), {"--fail-on", "error,warning", debFile});
    EXPECT_EQ(lintian.exitCode, 0) << lintian.output;
}

// The package holds exactly what `cmake --install` of this tree puts into a prefix, under /usr.
TEST_F(Package, HoldsWhatCmakeInstallPutsUnderUsr)
{
    QTemporaryDir prefix;
    const QString build = QDir(TestFolders::binaryDir()).filePath("..");
    const Outcome install = run(ZELKOR_CMAKE_COMMAND, {"--install", build, "--prefix", prefix.path()});
    ASSERT_EQ(install.exitCode, 0) << install.output;
    QStringList expected = filesBelow(prefix.path());
    expected.replaceInStrings(QRegularExpression("^"), "./usr/");
    EXPECT_EQ(contentPaths, expected);
}

// The program, what a desktop needs to list it and open schemes with it, the help and the example.
TEST_F(Package, HoldsTheProgramHelpAndExample)
{
    QStringList wanted = {
        "./usr/bin/zelkor",
        "./usr/bin/zelkor-editor",
        "./usr/bin/zelkor-preview",
        QStringLiteral("./usr/share/applications/%1.desktop").arg(AppId),
        QStringLiteral("./usr/share/mime/packages/%1.xml").arg(AppId),
        QStringLiteral("./usr/share/metainfo/%1.metainfo.xml").arg(AppId),
        QStringLiteral("./usr/share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
        "./usr/share/doc/zelkor/copyright",
        "./usr/share/doc/zelkor/changelog.gz",
        "./usr/share/man/man1/zelkor.1.gz",
    };
    const QDir build(QDir(TestFolders::binaryDir()).filePath(".."));
    for (const QString &size :
         QDir(build.filePath("data/icons")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        wanted << QStringLiteral("./usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size, AppId);
    const QDir data(QStringLiteral(ZELKOR_DATA_SOURCE_DIR));
    for (const char *folder : {"help", "web"}) {
        for (const QString &document : filesBelow(data.filePath(folder)))
            wanted << QStringLiteral("./usr/share/zelkor/%1/%2").arg(folder, document);
    }
    for (const QString &file : filesBelow(build.filePath("examples/menu")))
        wanted << "./usr/share/doc/zelkor/examples/menu/" + file;
    ASSERT_GT(wanted.size(), 20);
    for (const QString &path : wanted)
        EXPECT_TRUE(contentPaths.contains(path)) << path.toStdString();
}

// Unpacked anywhere, `zelkor generate` writes the example's pages as the build tree's does.
TEST_F(Package, UnpackedProgramWritesTheExamplesPages)
{
    QTemporaryDir fromPackage;
    QTemporaryDir fromBuild;
    const QString packaged =
        Programs::copyOfExample(unpacked("usr/share/doc/zelkor/examples/menu"), fromPackage.path());
    const QString built = Programs::copyOfExample(QDir(TestFolders::binaryDir()).filePath("../examples/menu"),
                                                  fromBuild.path());
    const Outcome generate = run(unpacked("usr/bin/zelkor"), {"generate", packaged}, fromPackage.path(),
                                 Programs::withoutDisplay());
    ASSERT_EQ(generate.exitCode, 0) << generate.output;
    const Outcome reference = run(TestFolders::binaryDir() + "/zelkor", {"generate", built}, fromBuild.path(),
                                  Programs::withoutDisplay());
    ASSERT_EQ(reference.exitCode, 0) << reference.output;
    QFile page(fromPackage.filePath("index.htm"));
    QFile referencePage(fromBuild.filePath("index.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    ASSERT_TRUE(referencePage.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), referencePage.readAll());
}

TEST_F(Package, UnpackedProgramPrintsItsVersion)
{
    const Outcome version =
        run(unpacked("usr/bin/zelkor"), {"--version"}, QString(), Programs::withoutDisplay());
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("zelkor ") + BuildSettings::Version + "\n");
}

// The unpacked editor finds its data beside itself, opens a scheme and paints its window.
TEST_F(Package, UnpackedEditorOpensTheExampleAndPaints)
{
    const Outcome editor = Programs::openExampleUntilFirstPaint(
        unpacked("usr/bin/zelkor"), unpacked("usr/share/doc/zelkor/examples/menu"));
    EXPECT_EQ(editor.exitCode, 0) << editor.output;
}

// Software centres take the metainfo, alone and with the desktop entry and icons beside it.
// --no-net: there is no network here, and the web site need not be up when the package is built.
TEST_F(Package, AppstreamAcceptsTheMetainfo)
{
    if (tool("appstreamcli").isEmpty())
        GTEST_SKIP() << "not installed: appstream (scripts/install-deps.sh --test)";
    const QString metainfo = unpacked(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId));
    const QStringList checks[] = {
        {"validate", "--no-net", "--explain", metainfo},
        {"validate-tree", "--no-net", "--explain", unpackedDir->path()},
    };
    const QRegularExpression errorOrWarning("^\\s*[EW]: ", QRegularExpression::MultilineOption);
    for (const QStringList &arguments : checks) {
        const Outcome result = run(tool("appstreamcli"), arguments);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_FALSE(QString::fromStdString(result.output).contains(errorOrWarning)) << result.output;
    }
}

// The screenshots are the help pictures, where the web site serves the help.
TEST_F(Package, ScreenshotsAreTheHelpPictures)
{
    QFile metainfo(unpacked(QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId)));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(metainfo.readAll());
    const QString helpUrl = QStringLiteral(ZELKOR_HOME_URL "help/");
    int screenshots = 0;
    for (const QRegularExpressionMatch &image :
         QRegularExpression("<image>([^<]*)</image>").globalMatch(text)) {
        ++screenshots;
        const QString url = image.captured(1);
        ASSERT_TRUE(url.startsWith(helpUrl)) << url.toStdString();
        EXPECT_TRUE(QFile::exists(unpacked("usr/share/zelkor/help/" + url.mid(helpUrl.size()))))
            << url.toStdString();
    }
    EXPECT_GT(screenshots, 0);
}

TEST_F(Package, DesktopFileValidateAcceptsTheEntry)
{
    if (tool("desktop-file-validate").isEmpty())
        GTEST_SKIP() << "not installed: desktop-file-utils (scripts/install-deps.sh --test)";
    const Outcome result = run(tool("desktop-file-validate"),
                               {unpacked(QStringLiteral("usr/share/applications/%1.desktop").arg(AppId))});
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(result.output, "");
}
