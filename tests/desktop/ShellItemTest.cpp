/*
 * Checks how urlForShellItem turns the text of a shell item into the URL to open. A parameterised
 * test feeds it mail and web addresses and compares the encoded bytes of the result. A second test
 * gives it file paths with various working folders, while the current directory is a temporary
 * folder, and compares whole URLs.
 */
#include "desktop/ShellItem.h"
#include "tests/support/TestFolders.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
struct AddressCase {
    const char *item;
    const char *url; // as handed to the desktop's opener
};

// GoogleTest finds this by argument-dependent lookup, so a failing case is named by its item
// instead of the struct's raw bytes.
void PrintTo(const AddressCase &c, std::ostream *out)
{
    *out << c.item;
}

class ShellItemAddress : public ::testing::TestWithParam<AddressCase>
{
};

// A percent sign stays only where it already starts an escape: "50%25" is unchanged, while "100%
// sure" becomes "100%25%20sure". In "body=x=y #1" the first equals sign separates key from value
// and stays; the second becomes %3D and the hash %23.
const AddressCase AddressCases[] = {
    {"mailto:zelkor@example.org?subject=ZELKOR v.2.0 [x] Question - [ ] Comment - [ ] Suggestion",
     "mailto:zelkor@example.org?subject=ZELKOR%20v.2.0%20%5Bx%5D%20Question%20-%20%5B%20%5D%20Comment%20-%20%"
     "5B%20"
     "%5D%20Suggestion"},
    {"MAILTO:a.b-c_d~e@example.org", "mailto:a.b-c_d~e@example.org"},
    {"mailto:a@example.org,b@example.org?cc=c@example.org&body=x=y #1",
     "mailto:a@example.org,b@example.org?cc=c@example.org&body=x%3Dy%20%231"},
    {"mailto:a@example.org?subject=50%25 (half) off!", "mailto:a@example.org?subject=50%25%20(half)%20off!"},
    {"mailto:a@example.org?subject=100% sure", "mailto:a@example.org?subject=100%25%20sure"},
    {"mailto:a@example.org?subject=\xC3\xA9t\xC3\xA9", "mailto:a@example.org?subject=%C3%A9t%C3%A9"},
    {"https://www.example.org/~author/", "https://www.example.org/~author/"},
    {"http://town.example.org/index.php?lang=en&x=[1]", "http://town.example.org/index.php?lang=en&x=[1]"},
};
} // namespace

// Mail addresses escape what a mailto URL may not hold raw and keep everything else; web
// addresses go out as they stand.
TEST_P(ShellItemAddress, EscapesOnlyWhatTheAddressNeeds)
{
    const AddressCase &c = GetParam();
    const QUrl url = urlForShellItem(QString::fromUtf8(c.item), QStringLiteral("c:\\"));
    EXPECT_TRUE(url.isValid());
    EXPECT_EQ(url.toEncoded().toStdString(), c.url);
}

INSTANTIATE_TEST_SUITE_P(Items, ShellItemAddress, ::testing::ValuesIn(AddressCases));

// A file opens as a file URL: absolute paths as given, relative ones against a usable working
// folder, else against the current directory.
TEST(ShellItemFile, ResolvesAgainstTheRightFolder)
{
    QTemporaryDir current;
    QTemporaryDir other;
    // Declared after both folders, so it is destroyed before they are removed.
    CurrentDirectoryGuard guard(current.path());
    const struct {
        QString item;
        // Null, "." and "c:\\" must all lead to the current directory.
        QString workingFolder;
        QString path;
    } cases[] = {
        {other.filePath("help/online-help.htm"), QString(), other.filePath("help/online-help.htm")},
        {"page.htm", other.path(), other.filePath("page.htm")},
        {"page.htm", ".", QDir(current.path()).filePath("page.htm")},
        {"page.htm", "c:\\", QDir(current.path()).filePath("page.htm")},
        {"page.htm", QString(), QDir(current.path()).filePath("page.htm")},
        {"./web/../web/index.htm", QString(), QDir(current.path()).filePath("web/index.htm")},
    };
    // None of these pages is created, so resolving must not depend on the file existing.
    for (const auto &c : cases) {
        const QUrl url = urlForShellItem(c.item, c.workingFolder);
        EXPECT_EQ(url, QUrl::fromLocalFile(c.path))
            << c.item.toStdString() << " in " << c.workingFolder.toStdString();
    }
}
