/*
 * Brings a menu from either file format into one MenuFile, and turns a MenuDescription back into
 * the bytes of either. The path's ending picks the format; readMenuFile then has the matching
 * reader parse the file and carries over its result, line positions included, or passes on the
 * reader's error with no file. schemeLeavesOut stands apart from both: it inspects a description
 * and words what a scheme could not hold, writing nothing.
 */
#include "scheme/MenuFile.h"

#include "model/Submenus.h"
#include "scheme/SchemeFile.h"

#include <QFileInfo>

MenuFile menuFileOfScheme(const SchemeContent &scheme)
{
    MenuFile file;
    file.menu = descriptionFromScheme(scheme);
    for (int k = 0; k < scheme.buttons.size(); ++k) {
        const SchemeButton &button = scheme.buttons[k];
        ButtonLines lines{button.nameLine, {}};
        // A value the file lacks is where a complete file would hold it.
        for (std::size_t field = 0; field < lines.values.size(); ++field)
            lines.values[field] = button.lines[field] > 0 ? button.lines[field] : 7 + 9 * k + int(field);
        file.lines << lines;
    }
    file.buttonsLeftOut = scheme.buttonsLeftOut;
    file.firstLeftOutLine = scheme.firstLeftOutLine;
    return file;
}

namespace {
// read.menu must hold a value, since it is dereferenced unchecked; readMenuFile tests it first.
// The menu, the lines and the unknown keys are moved out, so read is spent afterwards.
MenuFile fromDocument(DocumentRead &&read)
{
    MenuFile file;
    file.format = MenuFormat::Document;
    file.menu = std::move(*read.menu);
    file.lines = std::move(read.lines);
    file.backgroundPictureLine = read.backgroundPictureLine;
    file.pageLine = read.pageLine;
    file.buttonsLeftOut = read.buttonsLeftOut;
    file.firstLeftOutLine = read.firstLeftOutLine;
    file.unknownKeys = std::move(read.unknownKeys);
    return file;
}

// A line feed or carriage return would end a scheme's line early, and parseScheme refuses bytes
// that hold a NUL, so each of the three counts.
bool breaksLines(const QString &text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')) || text.contains(QChar(0));
}

bool buttonBreaksLines(const QString &name, const ButtonEntry &entry)
{
    return breaksLines(name) || std::any_of(entry.values.begin(), entry.values.end(), breaksLines);
}
} // namespace

MenuFormat menuFormatOf(const QString &path)
{
    return path.endsWith(QLatin1String(".zelkor"), Qt::CaseInsensitive) ? MenuFormat::Document
                                                                         : MenuFormat::Scheme;
}

MenuFileRead readMenuFile(const QString &path)
{
    MenuFileRead read;
    if (menuFormatOf(path) == MenuFormat::Document) {
        DocumentRead document = readDocumentFile(path);
        if (!document.menu)
            return {std::nullopt, document.error};
        read.file = fromDocument(std::move(document));
        // Only the last ending goes: a.b.zelkor gives a.b.
        read.file->menu.fileTitle = QFileInfo(path).completeBaseName();
    } else {
        const SchemeReadResult scheme = readSchemeFile(path);
        if (!scheme.content)
            return {std::nullopt, scheme.error};
        read.file = menuFileOfScheme(*scheme.content);
    }
    return read;
}

QByteArray writeMenuFile(MenuFormat format, const MenuDescription &menu)
{
    return format == MenuFormat::Document ? writeDocument(menu) : writeScheme(menu);
}

QStringList schemeLeavesOut(const MenuDescription &menu, LossScope scope)
{
    QStringList lost;
    // Each row pairs a test with its phrase, and the rows that hold are told in this order. In
    // Window scope the style and layout rows are false whatever the menu has.
    const std::pair<bool, const char *> pageParts[] = {
        {!menu.title.isEmpty(), "the page's title"},
        {!menu.language.isEmpty(), "the page's language"},
        {menu.direction != TextDirection::Auto, "the page's direction"},
        {!menu.description.isEmpty(), "the page's description"},
        {scope == LossScope::Document && menu.style.has_value(), "the page style"},
        {scope == LossScope::Document && menu.layout != FrameLayout::NoFrames, "the frame layout"},
        {breaksLines(menu.backgroundImage) || breaksLines(menu.colour), "the line breaks in the page's texts"},
        {!menu.look.isEmpty(), "the buttons' look"},
    };
    for (const auto &[holds, phrase] : pageParts) {
        if (holds)
            lost << QLatin1String(phrase);
    }
    // A scheme's buttons are one list: the sub-buttons would become top buttons.
    for (const MenuBranch &branch : menuBranches(menu.table, menu.buttonCount())) {
        if (branch.subs.isEmpty())
            continue;
        QStringList subs;
        for (int sub : branch.subs)
            subs << QStringLiteral("\"%1\"").arg(menu.names[sub]);
        // All three texts go into one arg call, so a %2 inside a button's name stays text. For
        // "Home" with subs "A" and "B" the brackets read: "A", "B" would become top buttons.
        lost << QStringLiteral("the submenu of button \"%1\" (%2 would become %3)")
                    .arg(menu.names[branch.top], subs.join(QLatin1String(", ")),
                         subs.size() == 1 ? QLatin1String("a top button") : QLatin1String("top buttons"));
    }
    // Gathered from the menu, the page and the buttons, then told as one phrase at the end; a key
    // found on two buttons is named once.
    QStringList unknown;
    for (const KeptKeys *keys : {&menu.topKept, &menu.pageKept}) {
        for (const KeptKey &key : *keys)
            unknown << key.name;
    }
    for (int k = 0; k < menu.buttonCount(); ++k) {
        const ButtonEntry &entry = menu.table.entry(k);
        if (buttonBreaksLines(menu.names[k], entry))
            lost << QStringLiteral("the line breaks in the texts of button \"%1\"").arg(menu.names[k]);
        if (!entry.label.isEmpty())
            lost << QStringLiteral("the label of button \"%1\"").arg(menu.names[k]);
        if (!entry.look.isEmpty())
            lost << QStringLiteral("the look of button \"%1\"").arg(menu.names[k]);
        for (const KeptKey &key : entry.kept)
            unknown << key.name;
    }
    unknown.removeDuplicates();
    if (!unknown.isEmpty())
        lost << QStringLiteral("the keys this Zelkor does not know (%1)").arg(unknown.join(QLatin1String(", ")));
    return lost;
}
