#pragma once

#include <QObject>

// Shows a write-code picture's tooltip with the folder the next pages go into on a line of its
// own. The folder is read when the tip shows, since the OK of every dialog moves it.
class PagesFolderTip : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // The tooltip, then the line naming the current folder, or saying that it is gone.
    static QString tipText(const QString &tooltip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
