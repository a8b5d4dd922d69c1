/*
 * Clicks the window's save picture with the desktop's own dialogs, answers No to the replace
 * question, and checks that the existing file keeps its bytes.
 */
#include "desktop/QtDesktopServices.h"
#include "editor/MainWindow.h"
#include "tests/support/FindControl.h"
#include "tests/support/TestFolders.h"
#include "tests/support/WhenShown.h"
#include "widgets/ClickablePicture.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// The save dialog the scheme save opens asks before an existing file is replaced; No keeps it.
TEST(SchemeSaveDialog, AsksBeforeReplacing)
{
    QTemporaryDir dir;
    const CurrentDirectoryGuard guard(dir.path());
    const QString existing = dir.filePath("menu.zlk");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("an older scheme");
    file.close();

    QtDesktopServices services;
    MainWindow window(services, TestFolders::binaryDir() + "/");
    QString question;
    // Both handlers are in place before the click below, the message box one nested because its
    // question appears only once the file dialog is accepted.
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&, dialog](QMessageBox *box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
            // After No a QFileDialog stays open, so a queued reject closes it once the box's click
            // has been handled.
            QTimer::singleShot(0, dialog, &QDialog::reject);
        });
        dialog->selectFile(existing);
        // QFileDialog::accept is protected; the call through QDialog is public and, being virtual,
        // still runs QFileDialog's version.
        static_cast<QDialog *>(dialog)->accept();
    });
    QTest::mouseClick(findControl<ClickablePicture>(&window, "Img_SaveScheme"), Qt::LeftButton);

    EXPECT_TRUE(question.contains("menu.zlk")) << question.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "an older scheme");
}
