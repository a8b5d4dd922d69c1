/*
 * Holds what commands on one menu file share: the help, version and frames options, the usage
 * errors and the two positional arguments. A command builds the object, adds its own options, then
 * calls parse(). A value from parse() is the exit code to end with; none means that the path and
 * the layout are stored and ready to use.
 */
#include "cli/SchemeCommandLine.h"

#include "BuildSettings.h"
#include "cli/FrameLayoutName.h"

#include <QTextStream>

QCommandLineOption textButtonsOption()
{
    return QCommandLineOption(QStringLiteral("text-buttons"),
                              QStringLiteral("Write the modern page with the buttons as text, styled from the "
                                             "menu's look (implies --modern)."));
}

SchemeCommandLine::SchemeCommandLine(const QString &command, const QString &description)
    : m_command(command),
      m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")),
      m_version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                QStringLiteral("Show the version.")),
      m_frames(QStringLiteral("frames"),
               QStringLiteral("Frame layout: X (no frames, the default), 2, 3 or 4."),
               QStringLiteral("layout"), QStringLiteral("X"))
{
    m_parser.setApplicationDescription(description);
    // X is the default of the frames option, so value() gives a valid name even when the user
    // leaves the option out.
    for (const QCommandLineOption &option : {m_help, m_version, m_frames})
        m_parser.addOption(option);
    m_parser.addPositionalArgument(command, QStringLiteral("The command."));
    m_parser.addPositionalArgument(QStringLiteral("scheme"), QStringLiteral("The menu: a scheme (.zlk) or a document (.zelkor)."));
}

std::optional<int> SchemeCommandLine::parse(const QStringList &arguments, QTextStream &out, QTextStream &err,
                                            const QString &helpMore)
{
    const QString name = QStringLiteral("zelkor ") + m_command;
    // Comes before the test for help, so an unknown option beside --help is still a usage error
    // and gives 2.
    if (!m_parser.parse(arguments)) {
        err << name << ": " << m_parser.errorText() << "\n";
        return 2;
    }
    if (m_parser.isSet(m_help)) {
        // Qt writes the options before the positional arguments; the replacement shows them after
        // the command word. It works only while the text matches Qt's usage line exactly,
        // otherwise the line stays as Qt wrote it.
        out << m_parser.helpText().replace(QStringLiteral("[options] ") + m_command +
                                               QStringLiteral(" scheme"),
                                           m_command + QStringLiteral(" [options] scheme"));
        if (!helpMore.isEmpty())
            out << "\n" << helpMore;
        return 0;
    }
    if (m_parser.isSet(m_version)) {
        out << "zelkor " << BuildSettings::Version << "\n";
        return 0;
    }
    const QStringList positional = m_parser.positionalArguments();
    // Two, because the command word counts as well: check a.zlk gives check and a.zlk.
    if (positional.size() != 2) {
        err << name << ": name one scheme file (see " << name << " --help)\n";
        return 2;
    }
    const std::optional<FrameLayout> layout = frameLayoutNamed(m_parser.value(m_frames));
    if (!layout) {
        err << name << ": --frames takes X, 2, 3 or 4, not " << m_parser.value(m_frames) << "\n";
        return 2;
    }
    // Stored only once every test has passed, so a parse that ends early leaves both members as
    // they were.
    m_schemePath = positional[1];
    m_layout = *layout;
    return std::nullopt;
}
