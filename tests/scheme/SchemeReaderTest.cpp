#include "scheme/SchemeFile.h"
#include "tests/scheme/SchemeTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
const QList<QByteArray> PageLines{R"("paper.gif","#FFC080")", "1", "0", "1", "0"};

QByteArray withButtons(int count)
{
    QList<QByteArray> lines = PageLines;
    for (int k = 0; k < count; ++k) {
        lines << "\"B" + QByteArray::number(k) + "\"";
        for (int field = 0; field < 8; ++field)
            lines << "\"v" + QByteArray::number(k) + "\"";
    }
    return crlfLines(lines);
}

std::optional<QString> none()
{
    return std::nullopt;
}
} // namespace

// The fourteen lines of a fresh window read as its page settings and one empty "New Button".
TEST(SchemeReader, FreshWindowScheme)
{
    const QByteArray fresh = crlfLines({R"("","#000000")", "0", "0", "0", "1", R"("New Button")", R"("")",
                                        R"("")", R"("")", R"("")", R"("")", R"("")", R"("")", R"("")"});
    const SchemeReadResult read = parseScheme(fresh);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    const SchemeContent &scheme = *read.content;
    EXPECT_EQ(scheme.backgroundImage, "");
    EXPECT_EQ(scheme.colour, "#000000");
    EXPECT_EQ(scheme.noOnClick, SwitchLoad::Off);
    EXPECT_EQ(scheme.noHighlight, SwitchLoad::Off);
    EXPECT_EQ(scheme.noStatusBar, SwitchLoad::Off);
    EXPECT_EQ(scheme.vertical, SwitchLoad::On);
    ASSERT_EQ(scheme.buttons.size(), 1);
    EXPECT_EQ(scheme.buttons[0].name, "New Button");
    for (const std::optional<QString> &value : scheme.buttons[0].values)
        EXPECT_EQ(value, QString(""));
    EXPECT_EQ(scheme.buttonsLeftOut, 0);
}

// 0 is off, 1 and 2 are on, a missing line is off, and anything else keeps the switch.
TEST(SchemeReader, SwitchValues)
{
    const QList<std::pair<QByteArray, SwitchLoad>> cases{
        {"0", SwitchLoad::Off},   {"1", SwitchLoad::On},     {"2", SwitchLoad::On},
        {" 1 ", SwitchLoad::On},  {"\"1\"", SwitchLoad::On}, {"7", SwitchLoad::Keep},
        {"-1", SwitchLoad::Keep}, {"3", SwitchLoad::Keep},   {"x", SwitchLoad::Keep},
        {"", SwitchLoad::Keep},   {"1.5", SwitchLoad::Keep}, {"99999999999", SwitchLoad::Keep},
    };
    for (const auto &[value, expected] : cases) {
        const SchemeReadResult read =
            parseScheme(crlfLines({R"("","")", value, value, value, value, R"("B")"}));
        ASSERT_TRUE(read.content) << value.toStdString();
        for (SwitchLoad load : {read.content->noOnClick, read.content->noHighlight, read.content->noStatusBar,
                                read.content->vertical})
            EXPECT_EQ(load, expected) << value.toStdString();
    }

    const SchemeReadResult cut = parseScheme(crlfLines({R"("","")", "1"}));
    ASSERT_TRUE(cut.content);
    EXPECT_EQ(cut.content->noOnClick, SwitchLoad::On);
    EXPECT_EQ(cut.content->noHighlight, SwitchLoad::Off);
    EXPECT_EQ(cut.content->noStatusBar, SwitchLoad::Off);
    EXPECT_EQ(cut.content->vertical, SwitchLoad::Off);
}

// A file that ends early gives what it holds: page lines alone no button, a cut button its first values.
TEST(SchemeReader, TruncatedFiles)
{
    const SchemeReadResult pageOnly = parseScheme(crlfLines(PageLines));
    ASSERT_TRUE(pageOnly.content);
    EXPECT_TRUE(pageOnly.content->buttons.isEmpty());
    EXPECT_EQ(pageOnly.content->colour, "#FFC080");

    QList<QByteArray> lines = PageLines;
    lines << R"("Home")"
          << R"("home.gif")"
          << R"("over.gif")"
          << R"("down)";
    const SchemeReadResult cut = parseScheme(crlfLines(lines).chopped(2));
    ASSERT_TRUE(cut.content);
    ASSERT_EQ(cut.content->buttons.size(), 1);
    const SchemeButton &home = cut.content->buttons[0];
    EXPECT_EQ(home.name, "Home");
    const std::array<std::optional<QString>, 8> expected{
        QString("home.gif"), QString("over.gif"), QString("down"), none(), none(), none(), none(), none()};
    EXPECT_EQ(home.values, expected);
}

// Each field knows its line, also when a hand-edited file puts two on one line or ends early.
TEST(SchemeReader, FieldLines)
{
    QList<QByteArray> lines = PageLines;
    lines << R"("Home")"
          << R"("home.gif","over.gif")"
          << R"("down.gif")"
          << R"("light.gif")";
    const SchemeReadResult read = parseScheme(crlfLines(lines));
    ASSERT_TRUE(read.content);
    const SchemeButton &home = read.content->buttons[0];
    EXPECT_EQ(home.nameLine, 6);
    EXPECT_EQ(home.lines, (std::array<int, 8>{7, 7, 8, 9, 0, 0, 0, 0}));

    const SchemeReadResult many = parseScheme(withButtons(53));
    ASSERT_TRUE(many.content);
    EXPECT_EQ(many.content->buttons[50].nameLine, 6 + 9 * 50);
    EXPECT_EQ(many.content->buttons[50].lines[7], 14 + 9 * 50);
    EXPECT_EQ(many.content->firstLeftOutLine, 6 + 9 * 51);
}

// Past the 51 slots buttons are only counted.
TEST(SchemeReader, MoreButtonsThanSlots)
{
    const QList<std::pair<int, int>> cases{{51, 0}, {52, 1}, {60, 9}};
    for (const auto &[count, leftOut] : cases) {
        const SchemeReadResult read = parseScheme(withButtons(count));
        ASSERT_TRUE(read.content) << count;
        ASSERT_EQ(read.content->buttons.size(), 51) << count;
        EXPECT_EQ(read.content->buttons[50].name, "B50") << count;
        EXPECT_EQ(read.content->buttons[50].values[7], QString("v50")) << count;
        EXPECT_EQ(read.content->buttonsLeftOut, leftOut) << count;
    }
    EXPECT_EQ(buttonsLeftOutMessage("/x/big.zlk", 9),
              "/x/big.zlk holds more buttons than a menu can have: the first 51 were loaded, 9 left out.");
}

// An empty file, a first line that is not two fields, or NUL bytes anywhere: not a scheme.
TEST(SchemeReader, RefusesWhatIsNoScheme)
{
    const QList<std::pair<QByteArray, QString>> cases{
        {"", "it holds no text"},
        {"\r\n  \r\n", "it holds no text"},
        {crlfLines({R"("only one field")", "0", "0", "0", "1"}), "its first line"},
        {crlfLines({R"("a","b","c")", "0"}), "its first line"},
        {crlfLines({"", R"("a","b")"}), "its first line"},
        {QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "NUL"},
        {crlfLines({R"("a","b")", "0"}) + QByteArray(1, '\0'), "NUL"},
    };
    for (const auto &[bytes, reason] : cases) {
        const SchemeReadResult read = parseScheme(bytes);
        EXPECT_FALSE(read.content) << bytes.toStdString();
        EXPECT_TRUE(read.error.contains(reason)) << read.error.toStdString();
    }
}

// Text that is not valid UTF-8 was written on an older system and reads as Windows-1252.
TEST(SchemeReader, Windows1252Files)
{
    const QList<std::pair<QByteArray, QString>> cases{
        {"caf\xE9.gif", QString::fromUtf8("café.gif")},
        {"\x80 \x93quoted\x94 \x85", QString::fromUtf8("€ “quoted” …")},
        {"\x81\x8D\x8F\x90\x9D", QString::fromUtf8("\u0081\u008D\u008F\u0090\u009D")},
        {"caf\xC3\xA9.gif", QString::fromUtf8("café.gif")},
    };
    for (const auto &[name, expected] : cases) {
        const SchemeReadResult read =
            parseScheme(crlfLines({R"("","#000000")", "0", "0", "0", "1", "\"" + name + "\""}));
        ASSERT_TRUE(read.content);
        ASSERT_EQ(read.content->buttons.size(), 1);
        EXPECT_EQ(read.content->buttons[0].name, expected) << name.toStdString();
    }
}

// A file that can't be read, or a folder, or a pipe, is refused at once with its path and why.
TEST(SchemeReader, UnreadableFiles)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.zlk");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QList<std::pair<QString, QString>> cases{
        {dir.filePath("missing.zlk"), "No such file"},
        {dir.path(), "folder"},
        {pipe, "not a regular file"},
    };
    for (const auto &[path, reason] : cases) {
        const SchemeReadResult read = readSchemeFile(path);
        EXPECT_FALSE(read.content);
        EXPECT_TRUE(read.error.startsWith("Could not read " + path + ": ")) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(reason)) << read.error.toStdString();
    }

    QFile picture(dir.filePath("picture.zlk"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray("GIF89a\0\0", 8));
    picture.close();
    const SchemeReadResult read = readSchemeFile(picture.fileName());
    EXPECT_FALSE(read.content);
    EXPECT_EQ(read.error, picture.fileName() + " is not a ZELKOR scheme: it holds NUL bytes.");
}

// Switches the scheme keeps leave the base as it was; values the file lacks keep the base's slot.
TEST(SchemeReader, DescriptionOnTopOfABase)
{
    MenuDescription base;
    base.noHighlight = true;
    base.vertical = true;
    base.names = QStringList{"Old", "Other"};
    base.table.setValue(0, ButtonField::Link_To, "old.htm");
    base.table.setValue(1, ButtonField::Link_To, "other.htm");

    QList<QByteArray> lines{R"("bg.gif","#123456")", "2", "7", "1", "x", R"("New")", R"("new.gif")"};
    const SchemeReadResult read = parseScheme(crlfLines(lines));
    ASSERT_TRUE(read.content);
    const MenuDescription menu = descriptionFromScheme(*read.content, base);
    EXPECT_EQ(menu.names, QStringList{"New"});
    EXPECT_EQ(menu.backgroundImage, "bg.gif");
    EXPECT_EQ(menu.colour, "#123456");
    EXPECT_TRUE(menu.noOnClick);
    EXPECT_TRUE(menu.noHighlight);
    EXPECT_TRUE(menu.noStatusBar);
    EXPECT_TRUE(menu.vertical);
    EXPECT_EQ(menu.table.value(0, ButtonField::Normal_Button), "new.gif");
    EXPECT_EQ(menu.table.value(0, ButtonField::Link_To), "old.htm");
    EXPECT_EQ(menu.table.value(1, ButtonField::Link_To), "other.htm");
}

// Only the text the reader keeps counts against the limit: the page lines and 51 buttons. A file
// of any size past them reads, its other buttons only counted; kept text past the limit is refused.
TEST(SchemeReader, KeptTextLimit)
{
    const QByteArray fiftyOne = withButtons(51);
    const std::optional<SchemeContent> all = parseScheme(fiftyOne).content;
    ASSERT_TRUE(all);
    qsizetype kept = all->backgroundImage.size() + all->colour.size() + 4;
    for (const SchemeButton &button : all->buttons) {
        kept += button.name.size();
        for (const std::optional<QString> &value : button.values)
            kept += value->size();
    }
    ASSERT_TRUE(parseScheme(fiftyOne, kept).content);
    const SchemeReadResult over = parseScheme(fiftyOne, kept - 1);
    EXPECT_FALSE(over.content);
    EXPECT_EQ(over.refusal, SchemeRefusal::TooLarge);
    EXPECT_EQ(over.error, QStringLiteral("a menu holds at most %1 characters of text").arg(kept - 1));

    QByteArray huge = withButtons(2000);
    huge += "\"" + QByteArray(1 << 20, 'x') + "\"\r\n";
    const SchemeReadResult read = parseScheme(huge, kept);
    ASSERT_TRUE(read.content) << read.error.toStdString();
    EXPECT_EQ(read.content->buttonsLeftOut, 2000 - 51 + 1);
    EXPECT_EQ(read.content->buttons[50].values[7], QString("v50"));
}

// A blank line between lines with text is an empty field, however many there are; blank lines
// at the end are none.
TEST(SchemeReader, BlankLinesAreEmptyFields)
{
    QByteArray bytes = crlfLines(PageLines);
    bytes += QByteArray(9 * 60, '\n');
    const SchemeReadResult page = parseScheme(bytes);
    ASSERT_TRUE(page.content);
    EXPECT_TRUE(page.content->buttons.isEmpty());

    bytes += "\"last\"\r\n\r\n\r\n";
    const SchemeReadResult read = parseScheme(bytes);
    ASSERT_TRUE(read.content);
    ASSERT_EQ(read.content->buttons.size(), 51);
    EXPECT_EQ(read.content->buttons[50].name, "");
    EXPECT_EQ(read.content->buttons[50].values[7], QString(""));
    EXPECT_EQ(read.content->buttonsLeftOut, 10);
}

// The reader takes a file in pieces: a character or a line end split between two reads whole,
// and a byte that is no UTF-8 anywhere, even among buttons left out, makes the whole file
// Windows-1252.
TEST(SchemeReader, PiecesOfALargeFile)
{
    for (qsizetype split = 0; split < 3; ++split) {
        QByteArray bytes = crlfLines(PageLines) + "\"";
        bytes += QByteArray(64 * 1024 - bytes.size() - split, 'x') + "\xC3\xA9\"\r\n\"next\"";
        const SchemeReadResult read = parseScheme(bytes);
        ASSERT_TRUE(read.content);
        ASSERT_EQ(read.content->buttons.size(), 1);
        EXPECT_TRUE(read.content->buttons[0].name.endsWith(QString::fromUtf8("xé"))) << split;
        EXPECT_EQ(read.content->buttons[0].values[0], QString("next")) << split;
    }

    QByteArray mixed = crlfLines({R"("caf)" + QByteArray("\xC3\xA9") + R"(.gif","#000000")"}) +
                       withButtons(3000).mid(crlfLines(PageLines).size());
    mixed += "\"\xE9\"\r\n";
    const SchemeReadResult read = parseScheme(mixed);
    ASSERT_TRUE(read.content);
    EXPECT_EQ(read.content->backgroundImage, QString::fromUtf8("cafÃ©.gif"));
}

// A file far larger than memory, or one just past the limit, is refused at once with its
// path and why, instead of being read whole.
TEST(SchemeReader, HugeFilesAreRefused)
{
    QTemporaryDir dir;
    const QString sparse = dir.filePath("huge.zlk");
    writeSparseScheme(sparse);
    EXPECT_EQ(readSchemeFile(sparse).error, sparse + " is not a ZELKOR scheme: it holds NUL bytes.");

    const QString big = dir.filePath("big.zlk");
    writeTooLargeScheme(big);
    const SchemeReadResult read = readSchemeFile(big);
    EXPECT_FALSE(read.content);
    EXPECT_EQ(read.error, big + " is too large to load: a menu holds at most 64 MiB of text.");
}
