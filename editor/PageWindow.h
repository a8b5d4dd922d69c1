#pragma once

#include "model/MenuDescription.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class PageOptionControls;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The page's own settings: its title, language, direction and description. Each edit goes to the
// page options at once, as the main window's edits do, so it is one step of the history, marks
// the menu changed and reaches the live test; the fields follow the options when an undo or a
// load changes them. A language that is not a language tag is told beside its field and kept
// from the options.
class PageWindow : public QWidget
{
    Q_OBJECT
public:
    PageWindow(PageOptionControls &options, QWidget *parent);

    // The fields that take typing, whose undo keys go to the description's history.
    QList<QWidget *> typingFields() const;

private:
    void createControls();
    void connectControls();
    void showSettings();
    void change(const std::function<void(MenuDescription &)> &edit);
    void languageEdited(const QString &text);
    void showLanguageProblem(bool shown);

    PageOptionControls &m_options;
    QLineEdit *m_title = nullptr;
    QComboBox *m_language = nullptr;
    QLabel *m_languageProblem = nullptr;
    QComboBox *m_direction = nullptr;
    QPlainTextEdit *m_description = nullptr;
    std::optional<QString> m_shownLanguage; // the options' language the field last showed
    // The window's own edit is on its way to the options: the fields show it already.
    bool m_editing = false;
};
