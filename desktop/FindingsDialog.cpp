#include "desktop/FindingsDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The tree asks a row's height without the width its column gives the text, so a long finding
// would keep one line; this asks it with that width.
class WrappingRows : public QStyledItemDelegate
{
public:
    explicit WrappingRows(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        int depth = m_view->rootIsDecorated() ? 1 : 0;
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ++depth;
        // The style wraps only within a rectangle that is valid, of any height.
        cell.rect = QRect(0, 0, m_view->header()->sectionSize(index.column()) - depth * m_view->indentation(),
                          QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(cell, index);
    }

private:
    QTreeView *m_view;
};

QString counted(qsizetype count, const char *one, const char *many)
{
    return QString::number(count) + u' ' + QLatin1String(count == 1 ? one : many);
}

// Names only the kinds that occur: one error and two warnings give "1 error and 2 warnings", two
// errors alone give "2 errors". With no findings the text says "0 warnings".
QString summary(const QList<FindingGroup> &groups)
{
    qsizetype errors = 0, warnings = 0;
    for (const FindingGroup &group : groups) {
        for (const ListedFinding &finding : group.findings)
            ++(finding.error ? errors : warnings);
    }
    const QString found = errors > 0 && warnings > 0
                              ? counted(errors, "error", "errors") + QStringLiteral(" and ") +
                                    counted(warnings, "warning", "warnings")
                          : errors > 0 ? counted(errors, "error", "errors")
                                       : counted(warnings, "warning", "warnings");
    return QStringLiteral("The check found %1 in the pages about to be written.\n"
                          "Double-click a finding to go to its field.")
        .arg(found);
}
} // namespace

FindingsDialog::FindingsDialog(const QList<FindingGroup> &groups, QWidget *owner)
    : QDialog(owner), m_list(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Check before writing"));
    auto *text = new QLabel(summary(groups), this);
    text->setObjectName(QStringLiteral("findingsSummary"));

    m_list->setObjectName(QStringLiteral("findingsList"));
    m_list->setAccessibleName(QStringLiteral("Findings"));
    m_list->setAccessibleDescription(text->text());
    m_list->setHeaderHidden(true);
    m_list->setColumnCount(1);
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QFont headingFont = font();
    headingFont.setBold(true);
    for (const FindingGroup &group : groups) {
        auto *heading = new QTreeWidgetItem(m_list, {group.heading});
        heading->setFont(0, headingFont);
        // Only a finding can be chosen; a heading stays a heading.
        heading->setFlags(Qt::ItemIsEnabled);
        for (const ListedFinding &finding : group.findings) {
            auto *item = new QTreeWidgetItem(
                heading,
                {(finding.error ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) + finding.text});
            item->setIcon(0, finding.error ? errorIcon : warningIcon);
        }
    }
    m_list->expandAll();
    if (QTreeWidgetItem *first = m_list->topLevelItem(0); first && first->childCount() > 0)
        m_list->setCurrentItem(first->child(0));
    connect(m_list, &QTreeWidget::itemActivated, this, &FindingsDialog::choose);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *writeAnyway =
        buttons->addButton(QStringLiteral("Write anyway"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    writeAnyway->setObjectName(QStringLiteral("writeAnyway"));
    cancel->setObjectName(QStringLiteral("cancel"));
    // Enter on a heading falls through to the dialog: it must not write.
    cancel->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        m_answer = {FindingsAnswer::Choice::WriteAnyway};
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    m_list->setFocus(Qt::OtherFocusReason);
    fitToFindings();
}

// Headings are enabled and can be activated too; they have no parent item, which is how they are
// told apart and ignored here.
void FindingsDialog::choose(QTreeWidgetItem *item)
{
    QTreeWidgetItem *heading = item->parent();
    if (!heading)
        return;
    // The second finding under the third heading gives group 2, finding 1.
    m_answer = {FindingsAnswer::Choice::GoToFinding, m_list->indexOfTopLevelItem(heading),
                heading->indexOfChild(item)};
    accept();
}

// Wide enough for the longest finding and tall enough for all of them, within most of the screen;
// a finding longer than that wraps, so that nothing is read by scrolling sideways.
void FindingsDialog::fitToFindings()
{
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setItemDelegate(new WrappingRows(m_list));
    // Rows wrap anew at every width the column takes.
    connect(m_list->header(), &QHeaderView::sectionResized, m_list, [this] { m_list->doItemsLayout(); });
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->header()->setStretchLastSection(true);
    m_list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // The rows' heights follow the fonts and icons that polishing brings.
    ensurePolished();
    const QScreen *shownOn = parentWidget() ? parentWidget()->screen() : screen();
    const QSize most = shownOn->availableGeometry().size() * 4 / 5;
    int widest = 0;
    for (QTreeWidgetItemIterator item(m_list); *item; ++item) {
        const int depth = (*item)->parent() ? 1 : 0;
        widest = std::max(widest, depth * m_list->indentation() + m_list->iconSize().width() +
                                      m_list->fontMetrics().horizontalAdvance((*item)->text(0)));
    }
    const int frame = width() - m_list->viewport()->width();
    const int wanted = widest + 2 * m_list->indentation() + std::max(frame, 0) +
                       m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int chosenWidth = std::min(std::max(sizeHint().width(), wanted), most.width());
    resize(chosenWidth, sizeHint().height());
    // Tall enough for the rows as they wrap at that width.
    layout()->activate();
    m_list->doItemsLayout();
    resize(QSize(chosenWidth, sizeHint().height()).boundedTo(most));
}
