#pragma once

#include "desktop/DesktopServices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <variant>

// What the program asked of the desktop, with every setting it passed.
struct DesktopCall {
    enum class Kind { OpenFile, SaveFile, Colour, Message, SaveChanges, LossySave, Input, Findings, Open };
    Kind kind;
    FileDialogSettings file;      // OpenFile, SaveFile
    ColorValue initialColour = 0; // Colour
    int colourFlags = 0;          // Colour
    QString text;                 // Message, SaveChanges, LossySave: its text; Input: the prompt
    MessageButtons buttons = MessageButtons::Ok;
    QString title;                // Message, Input
    QString defaultText;          // Input
    QList<FindingGroup> findings; // Findings
    QString item;                 // Open
    QString workingFolder;        // Open
};

// The desktop for tests: each question is answered from a queue that the test fills in the
// order the questions will come. A question without its scripted answer, or of another kind
// than the next answer, fails the test and is cancelled. Message boxes with only OK, and the
// open call, need no answer: they are recorded.
class ScriptedDesktopServices : public DesktopServices
{
public:
    ~ScriptedDesktopServices() override;

    // std::nullopt is Cancel.
    void answerFile(std::optional<QString> fullPath);
    void answerColour(std::optional<ColorValue> colour);
    void answerMessage(MessageAnswer answer);
    void answerSaveChanges(SaveChangesAnswer answer);
    void answerLossySave(LossySaveAnswer answer);
    void answerInput(const QString &text); // "" is Cancel
    void answerFindings(FindingsAnswer answer);
    // The answer to every findings question no queued answer is for: for tests whose every write
    // has findings that are no part of what they test.
    void answerEveryFindings(FindingsAnswer answer) { m_everyFindings = answer; }
    void setOpenSucceeds(bool succeeds) { m_openSucceeds = succeeds; }

    const QList<DesktopCall> &calls() const { return m_calls; }
    QList<DesktopCall> callsOf(DesktopCall::Kind kind) const;
    QStringList messageTexts() const;
    QStringList openedItems() const;
    bool allAnswersUsed() const { return m_answers.empty(); }
    void clear();

    std::optional<QString> openFileDialog(QWidget *owner, const FileDialogSettings &settings) override;
    std::optional<QString> saveFileDialog(QWidget *owner, const FileDialogSettings &settings) override;
    std::optional<ColorValue> colourDialog(QWidget *owner, const ColourDialogSettings &settings) override;
    MessageAnswer messageBox(QWidget *owner, const QString &text, MessageButtons buttons,
                             const QString &title) override;
    SaveChangesAnswer saveChangesBox(QWidget *owner, const QString &text) override;
    LossySaveAnswer lossySaveBox(QWidget *owner, const QString &text) override;
    QString inputBox(QWidget *owner, const QString &prompt, const QString &title,
                     const QString &defaultText) override;
    FindingsAnswer findingsDialog(QWidget *owner, const QList<FindingGroup> &groups) override;
    bool openInDefaultApplication(QWidget *owner, const QString &item, const QString &workingFolder) override;

private:
    struct FileAnswer {
        std::optional<QString> path;
    };
    struct ColourAnswer {
        std::optional<ColorValue> colour;
    };
    struct InputAnswer {
        QString text;
    };
    using Answer =
        std::variant<FileAnswer, ColourAnswer, MessageAnswer, SaveChangesAnswer, LossySaveAnswer, InputAnswer,
                     FindingsAnswer>;

    template <typename T> std::optional<T> take(const QString &question);

    std::deque<Answer> m_answers;
    QList<DesktopCall> m_calls;
    bool m_openSucceeds = true;
    std::optional<FindingsAnswer> m_everyFindings;
};
