#pragma once

#include "model/MenuDescription.h"

#include <QCommandLineParser>
#include <QString>

#include <optional>

class QTextStream;

// --text-buttons, which generate and preview take: the modern page, its buttons as text.
QCommandLineOption textButtonsOption();

// What `zelkor generate`, `check` and `preview` share: -h and -v, --frames, and one menu file
// (a scheme or a document) after the command's name; every usage error said on err as "zelkor COMMAND: ...".
class SchemeCommandLine
{
public:
    SchemeCommandLine(const QString &command, const QString &description);

    void addOption(const QCommandLineOption &option) { m_parser.addOption(option); }

    // The exit code when the command ends here: 2 after a usage error, 0 after --help (with
    // helpMore after the options) or --version. Otherwise none, and the values below are set.
    std::optional<int> parse(const QStringList &arguments, QTextStream &out, QTextStream &err,
                             const QString &helpMore = {});

    bool isSet(const QCommandLineOption &option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption &option) const { return m_parser.value(option); }
    const QString &schemePath() const { return m_schemePath; }
    FrameLayout layout() const { return m_layout; }
    // The layout --frames names, when it is given; it goes over the one a menu file holds.
    std::optional<FrameLayout> layoutGiven() const
    {
        return m_parser.isSet(m_frames) ? std::optional(m_layout) : std::nullopt;
    }
    FrameLayout layoutOver(const MenuDescription &menu) const { return layoutGiven().value_or(menu.layout); }

private:
    QString m_command;
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_frames;
    QString m_schemePath;
    FrameLayout m_layout = FrameLayout::NoFrames;
};
