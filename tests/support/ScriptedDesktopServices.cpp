/*
 * Stands in for the desktop by answering the program's dialogs from a queue and logging what was
 * asked. A test first fills the queue through the answer methods; each dialog override then
 * appends a call record and, if it needs an answer, passes through the shared take step, which
 * accepts the front answer only if its type fits. Failures are reported without stopping the
 * program under test, so every override still returns a usable value. Answers left in the queue at
 * destruction fail the test too.
 */
#include "tests/support/ScriptedDesktopServices.h"

#include <gtest/gtest.h>

ScriptedDesktopServices::~ScriptedDesktopServices()
{
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted desktop answer(s) were never asked for";
}

void ScriptedDesktopServices::answerFile(std::optional<QString> fullPath)
{
    // The wrapper gives file answers a type of their own in the variant, and lets a scripted
    // Cancel (an empty path inside) differ from having no answer at all.
    m_answers.push_back(FileAnswer{std::move(fullPath)});
}

void ScriptedDesktopServices::answerColour(std::optional<ColorValue> colour)
{
    m_answers.push_back(ColourAnswer{colour});
}

void ScriptedDesktopServices::answerMessage(MessageAnswer answer)
{
    m_answers.push_back(answer);
}

void ScriptedDesktopServices::answerSaveChanges(SaveChangesAnswer answer)
{
    m_answers.push_back(answer);
}

void ScriptedDesktopServices::answerLossySave(LossySaveAnswer answer)
{
    m_answers.push_back(answer);
}

void ScriptedDesktopServices::answerInput(const QString &text)
{
    m_answers.push_back(InputAnswer{text});
}

void ScriptedDesktopServices::answerFindings(FindingsAnswer answer)
{
    m_answers.push_back(answer);
}

QList<DesktopCall> ScriptedDesktopServices::callsOf(DesktopCall::Kind kind) const
{
    QList<DesktopCall> found;
    for (const DesktopCall &call : m_calls) {
        if (call.kind == kind)
            found << call;
    }
    return found;
}

QStringList ScriptedDesktopServices::messageTexts() const
{
    QStringList texts;
    // callsOf returns a new list by value, which the range-for keeps alive until the loop ends.
    for (const DesktopCall &call : callsOf(DesktopCall::Kind::Message))
        texts << call.text;
    return texts;
}

QStringList ScriptedDesktopServices::openedItems() const
{
    QStringList items;
    for (const DesktopCall &call : callsOf(DesktopCall::Kind::Open))
        items << call.item;
    return items;
}

void ScriptedDesktopServices::clear()
{
    // Dropping the queued answers also keeps the destructor from reporting them. The standing
    // findings answer and the result set for open calls stay in force.
    m_answers.clear();
    m_calls.clear();
}

// The template is defined in this source file, so only code here can instantiate it.
template <typename T> std::optional<T> ScriptedDesktopServices::take(const QString &question)
{
    if (m_answers.empty()) {
        ADD_FAILURE() << "the program asked " << question.toStdString()
                      << ", but the test scripted no answer";
        return std::nullopt;
    }
    // A mismatched answer stays at the front. With a message answer and then a file answer queued,
    // an open dialog fails the test and takes neither; a later Yes/No style message box can still
    // take the first.
    if (!std::holds_alternative<T>(m_answers.front())) {
        ADD_FAILURE() << "the program asked " << question.toStdString()
                      << ", but the next scripted answer is for another kind of question";
        return std::nullopt;
    }
    // Copied out before the pop, which destroys the queued element.
    T answer = std::get<T>(m_answers.front());
    m_answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDesktopServices::openFileDialog(QWidget *, const FileDialogSettings &settings)
{
    m_calls << DesktopCall{DesktopCall::Kind::OpenFile, settings};
    const std::optional<FileAnswer> answer =
        take<FileAnswer>(QStringLiteral("an open dialog \"%1\"").arg(settings.title));
    // Two levels of optional fold into one: no fitting answer and a scripted Cancel both reach the
    // program as std::nullopt.
    return answer ? answer->path : std::nullopt;
}

std::optional<QString> ScriptedDesktopServices::saveFileDialog(QWidget *, const FileDialogSettings &settings)
{
    m_calls << DesktopCall{DesktopCall::Kind::SaveFile, settings};
    const std::optional<FileAnswer> answer =
        take<FileAnswer>(QStringLiteral("a save dialog \"%1\"").arg(settings.title));
    return answer ? answer->path : std::nullopt;
}

std::optional<ColorValue> ScriptedDesktopServices::colourDialog(QWidget *,
                                                                const ColourDialogSettings &settings)
{
    DesktopCall call{DesktopCall::Kind::Colour};
    call.initialColour = settings.colour;
    call.colourFlags = settings.flags;
    // Recorded before the answer is looked up, so the call is in the log even when the lookup
    // fails.
    m_calls << call;
    const std::optional<ColourAnswer> answer = take<ColourAnswer>(QStringLiteral("for a colour"));
    return answer ? answer->colour : std::nullopt;
}

MessageAnswer ScriptedDesktopServices::messageBox(QWidget *, const QString &text, MessageButtons buttons,
                                                  const QString &title)
{
    DesktopCall call{DesktopCall::Kind::Message};
    call.text = text;
    call.buttons = buttons;
    call.title = title;
    m_calls << call;
    // Returns before the queue is touched, so an answer scripted for a later question is not used
    // up here.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return take<MessageAnswer>(QStringLiteral("\"%1\"").arg(text)).value_or(MessageAnswer::No);
}

// Unscripted, the question is cancelled: nothing is lost and nothing happens.
SaveChangesAnswer ScriptedDesktopServices::saveChangesBox(QWidget *, const QString &text)
{
    DesktopCall call{DesktopCall::Kind::SaveChanges};
    call.text = text;
    m_calls << call;
    return take<SaveChangesAnswer>(QStringLiteral("\"%1\"").arg(text)).value_or(SaveChangesAnswer::Cancel);
}

// Unscripted, the question is cancelled: nothing is written.
LossySaveAnswer ScriptedDesktopServices::lossySaveBox(QWidget *, const QString &text)
{
    DesktopCall call{DesktopCall::Kind::LossySave};
    call.text = text;
    m_calls << call;
    return take<LossySaveAnswer>(QStringLiteral("\"%1\"").arg(text)).value_or(LossySaveAnswer::Cancel);
}

QString ScriptedDesktopServices::inputBox(QWidget *, const QString &prompt, const QString &title,
                                          const QString &defaultText)
{
    DesktopCall call{DesktopCall::Kind::Input};
    call.text = prompt;
    call.title = title;
    call.defaultText = defaultText;
    m_calls << call;
    const std::optional<InputAnswer> answer = take<InputAnswer>(QStringLiteral("\"%1\"").arg(prompt));
    // A failed lookup gives the same empty text as a scripted Cancel.
    return answer ? answer->text : QString();
}

FindingsAnswer ScriptedDesktopServices::findingsDialog(QWidget *, const QList<FindingGroup> &groups)
{
    DesktopCall call{DesktopCall::Kind::Findings};
    call.findings = groups;
    m_calls << call;
    // A findings answer at the front wins over the standing one. With a message answer ahead of a
    // findings answer, the standing answer is returned and both stay queued; once the message is
    // answered, the next findings question takes the queued one.
    if (m_everyFindings && (m_answers.empty() || !std::holds_alternative<FindingsAnswer>(m_answers.front())))
        return *m_everyFindings;
    QStringList headings;
    for (const FindingGroup &group : groups)
        headings << group.heading;
    return take<FindingsAnswer>(
               QStringLiteral("about the findings of %1").arg(headings.join(QStringLiteral(", "))))
        .value_or(FindingsAnswer{});
}

bool ScriptedDesktopServices::openInDefaultApplication(QWidget *, const QString &item,
                                                       const QString &workingFolder)
{
    DesktopCall call{DesktopCall::Kind::Open};
    call.item = item;
    call.workingFolder = workingFolder;
    m_calls << call;
    return m_openSucceeds;
}
