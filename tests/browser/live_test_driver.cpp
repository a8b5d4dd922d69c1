// Test-only: the editor's live test, run for a browser test. Loads a scheme into the main
// window, picks the frame layout, runs the live test in the current folder, prints the address
// it opens and serves it until standard input closes; "modern" presses the window's Modern_Pages
// toggle, so that the run writes modern pages. Each line on standard input is a burst of changes,
// made one after the other at once: tab-separated FIELD=TEXT, FIELD being an edit field's name,
// or "row=N", which picks the list's row N.
// Usage: zelkor_live_test_driver SCHEME.zlk X|2|3|4 [modern]
#include "desktop/DesktopServices.h"
#include "editor/MainWindow.h"
#include "live/GenerationController.h"
#include "tests/support/ButtonList.h"
#include "tests/support/PrivateSettings.h"
#include "widgets/FieldEdit.h"

#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace {
// Prints what the window opens; the live test asks nothing but the check's, so every other
// question is refused.
class PrintingDesktop : public DesktopServices
{
public:
    std::optional<QString> openFileDialog(QWidget *, const FileDialogSettings &) override { return refuse(); }
    std::optional<QString> saveFileDialog(QWidget *, const FileDialogSettings &) override { return refuse(); }
    std::optional<ColorValue> colourDialog(QWidget *, const ColourDialogSettings &) override
    {
        refuse();
        return std::nullopt;
    }
    MessageAnswer messageBox(QWidget *, const QString &text, MessageButtons, const QString &) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return MessageAnswer::No;
    }
    // The pages are what the driver keeps; its window's description is thrown away.
    SaveChangesAnswer saveChangesBox(QWidget *, const QString &text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
        return SaveChangesAnswer::DontSave;
    }
    QString inputBox(QWidget *, const QString &, const QString &, const QString &) override
    {
        refuse();
        return {};
    }
    // A fixture may name pictures the test does not need: its pages are written all the same.
    FindingsAnswer findingsDialog(QWidget *, const QList<FindingGroup> &groups) override
    {
        for (const FindingGroup &group : groups) {
            for (const ListedFinding &finding : group.findings)
                std::fprintf(stderr, "finding: %s: %s\n", qPrintable(group.heading),
                             qPrintable(finding.text));
        }
        return {FindingsAnswer::Choice::WriteAnyway};
    }
    bool openInDefaultApplication(QWidget *, const QString &item, const QString &) override
    {
        std::printf("%s\n", qPrintable(item));
        std::fflush(stdout);
        return true;
    }

private:
    static std::optional<QString> refuse()
    {
        std::fputs("unexpected question\n", stderr);
        return std::nullopt;
    }
};

void makeChanges(MainWindow &window, const QString &burst)
{
    for (const QString &change : burst.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        const QString name = change.section(QLatin1Char('='), 0, 0);
        const QString text = change.section(QLatin1Char('='), 1);
        if (name == QLatin1String("row"))
            pickRow(window.findChild<QListView *>(QStringLiteral("List_buttons")), text.toInt());
        else if (auto *field = window.findChild<FieldEdit *>(name))
            field->setText(text);
        else
            std::fprintf(stderr, "no field %s\n", qPrintable(name));
    }
}

// The Frm_Frames member of a layout's name.
QString frameButtonNamed(const QByteArray &name)
{
    const int member = name == "2" ? 0 : name == "3" ? 1 : name == "4" ? 2 : 3;
    return QStringLiteral("Frm_Frames(%1)").arg(member);
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3 && !(argc == 4 && QByteArray(argv[3]) == "modern")) {
        std::fputs("Usage: zelkor_live_test_driver SCHEME.zlk X|2|3|4 [modern]\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const PrivateSettings settings;
    QApplication app(argc, argv);
    PrintingDesktop desktop;
    MainWindow window(desktop, QCoreApplication::applicationDirPath() + "/");
    window.loadSchemeFile(QString::fromLocal8Bit(argv[1]));
    window.findChild<QPushButton *>(frameButtonNamed(argv[2]))->click();
    window.findChild<QPushButton *>(QStringLiteral("Modern_Pages"))->setChecked(argc == 4);
    window.show();
    window.findChild<GenerationController *>()->runLiveTest();

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray received;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[4096];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            window.close();
            app.quit();
            return;
        }
        received.append(buffer, count);
        for (qsizetype end; (end = received.indexOf('\n')) >= 0; received.remove(0, end + 1))
            makeChanges(window, QString::fromUtf8(received.left(end)));
    });
    return app.exec();
}
