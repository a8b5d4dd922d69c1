#pragma once

#include "desktop/DesktopServices.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

// The check's findings, a group per heading, with "Write anyway" and "Cancel". Activating a
// finding (double click, Enter) closes the dialog with that finding as the answer.
class FindingsDialog : public QDialog
{
    Q_OBJECT
public:
    FindingsDialog(const QList<FindingGroup> &groups, QWidget *owner);

    // Meaningful once the dialog has closed; Escape and the title bar's close are Cancel.
    FindingsAnswer answer() const { return m_answer; }

private:
    void choose(QTreeWidgetItem *item);
    void fitToFindings();

    QTreeWidget *m_list;
    FindingsAnswer m_answer;
};
