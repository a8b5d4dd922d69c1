#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class SharedDialog;
class MenuModel;
class QWidget;

// Files dropped on the main window do what choosing them in its dialogs does: a picture on a
// picture field or its Browse button, a page on the link's, a scheme anywhere; pictures dropped on
// the list add a button each, with the other pictures of each from its folder. Each drop runs the
// control's own reaction, its dialog answered by the dropped file.
class FileDrops : public QObject
{
public:
    FileDrops(QWidget *window, SharedDialog &dialog, MenuModel &model);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What dropping files on target does; empty when the target takes no such drop.
    std::function<void()> reaction(const QObject *target, const QStringList &files) const;
    void addButtons(const QStringList &pictures) const;
    void clickAnswered(const QString &control, const QString &file) const;
    void watch(QWidget *target);

    QWidget *m_window;
    SharedDialog &m_dialog;
    MenuModel &m_model;
};
