/*
 * Checks a menu description against the page folder and reports what would not work in a browser:
 * broken pictures, dead links, wrong sizes, an unusable colour. A MenuCheck is made for one run,
 * which checks the page's own settings first, then each button, then the status texts' characters,
 * and at the end sums up the preloaded pictures. The helpers return an optional Issue, which is
 * given its button and field when it is added to the report. Picture facts are held by pointer
 * into the FolderFacts, so they are used before the check is ended.
 */
#include "check/PageCheck.h"

#include "check/FolderFacts.h"
#include "check/PageFolder.h"
#include "check/PageReference.h"
#include "check/ReadFolderFacts.h"
#include "look/MenuLooks.h"
#include "model/ColorValue.h"
#include "model/Submenus.h"
#include "pages/GenerationRun.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace {
// What is wrong, without the button and field it belongs to. missing is set where nothing of that
// name was found, not even in other letter case.
struct Issue {
    CheckSeverity severity;
    QString message;
    bool missing = false;
};

// A picture found under its exact name and known to be one. Its size may still be invalid, so
// users of it test that first.
struct Located {
    QString path;
    PictureInfo info;
};

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

QString sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The character must not be empty. Looking at its first code unit is enough, because both halves
// of a surrogate pair lie above 0x7F too.
QString described(const QString &character)
{
    if (character.front().unicode() > 0x7F)
        return quoted(character) + QStringLiteral(" (beyond ASCII)");
    return quoted(character);
}

// Judges the form of the name alone, without a look at the disk. A kind with no case here gives no
// issue, so a caller that accepts unsafe names turns the kind to Local beforehand.
std::optional<Issue> referenceIssue(const PageReference &reference, const QString &named)
{
    switch (reference.kind) {
    case ReferenceKind::Absolute:
        return Issue{CheckSeverity::Error, named + " is an absolute path, which works only on this computer"};
    case ReferenceKind::Drive:
        return Issue{CheckSeverity::Error, named + " names a drive, which works only on this computer"};
    case ReferenceKind::Outside:
        return Issue{CheckSeverity::Warning,
                     named + " lies outside the page folder: it works only when uploaded to the same place"};
    case ReferenceKind::Unsafe:
        return Issue{CheckSeverity::Warning, named + " has " + described(reference.unsafe) +
                                                 " in its name, which works only when encoded as " +
                                                 percentEncoded(reference.unsafe)};
    default: return std::nullopt;
    }
}

// Starts with a blank, as it is put straight after a quoted name.
QString otherCase(const QString &onDisk)
{
    return " exists only as " + quoted(onDisk) + ": most web servers tell letter cases apart";
}

// Blanks around the digits are dropped. "120" and "007" give 120 and 7, while "", "0", "+5", "1.5"
// and "2147483648" give none.
std::optional<int> positiveWholeNumber(const QString &text)
{
    const QStringView digits = QStringView(text).trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after every digit, so value is at most 2147483647 before the next multiplication
        // by ten and the qint64 cannot overflow, however long the text is.
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    if (value == 0)
        return std::nullopt;
    return int(value);
}

// Only blanks or nothing, as a browser strips them.
bool isBlank(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

bool beyondAscii(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

// "img/home.gif" gives "img/home@2x.gif".
QString doubleSizeName(const QString &path)
{
    // The last dot of the last part, unless the part starts with it.
    qsizetype at = path.size();
    // Stops at the last slash, so a dot in a folder's name is not taken: "a.b/home" gives
    // "a.b/home@2x". Without a usable dot the mark goes to the end, as in ".gif@2x".
    for (qsizetype i = path.size() - 1; i > 0 && path[i] != u'/'; --i) {
        if (path[i] == u'.' && path[i - 1] != u'/') {
            at = i;
            break;
        }
    }
    QString name;
    name.reserve(path.size() + 3);
    return name.append(QStringView(path).left(at)).append(u"@2x").append(QStringView(path).mid(at));
}

// One object serves one run, because the findings and the preload list only grow. The menu and the
// facts are held by reference and must outlive it.
class MenuCheck
{
public:
    // An empty iconFolder stands for the page folder itself.
    MenuCheck(const MenuDescription &menu, const CheckOptions &options, FolderFacts &facts)
        : m_menu(menu), m_options(options), m_facts(facts), m_folder(options.folder, facts),
          m_written(pageNames(menu.layout, false, options.modern ? PageStyle::Modern : PageStyle::Classic)),
          m_drawnFirst(outOfDateButtons(menu, options.folder,
                                        options.iconFolder.isEmpty() ? options.folder : options.iconFolder))
    {}

    // The order of the findings is part of the result: the page's first, then each button's
    // together in button order. The grouping before a write relies on it.
    CheckReport run()
    {
        m_facts.beginCheck();
        // Ends the check on every way out, an exception included. It runs after the last
        // statement, so countPreloads still reads valid picture facts.
        const auto ended = qScopeGuard([this] { m_facts.endCheck(); });
        // An empty colour is no error. The last value marks the finding as the colour's, since it
        // has neither a button nor a field to tell it from the background picture's.
        if (!m_menu.colour.isEmpty() && !isPageColour(m_menu.colour))
            m_report.findings << CheckFinding{CheckSeverity::Error, -1, std::nullopt,
                                              QStringLiteral("the background colour ") + quoted(m_menu.colour) +
                                                  " is not a colour code (#RRGGBB): the page would use #FFFFFF",
                                              false,
                                              {},
                                              true};
        if (!isBlank(m_menu.backgroundImage)) {
            std::optional<Located> unused;
            // The background is not preloaded by the menu, so it is kept out of the summary.
            if (const auto issue =
                    picture(m_menu.backgroundImage, QStringLiteral("the background picture"), unused, false))
                m_report.findings << CheckFinding{issue->severity, -1, std::nullopt, issue->message,
                                                  issue->missing};
        }
        // Buttons past the table's slots have no entry to look at.
        const int buttons = std::min(m_menu.buttonCount(), ButtonTable::SlotCount);
        // Taken before the first button adds anything: checkCharacterSet puts its finding at this
        // place.
        m_pageFindings = m_report.findings.size();
        // A button adds at most seven: four pictures and, for the modern page, three 2x partners.
        m_preloaded.reserve(std::size_t(8 * buttons));
        for (int button = 0; button < buttons; ++button)
            checkButton(button);
        checkCharacterSet(buttons);
        countPreloads();
        return m_report;
    }

private:
    const QString &value(int button, ButtonField field) const { return m_menu.table.entry(button)[field]; }

    // A preloaded picture that is there counts for the summary, whatever its finding.
    std::optional<Issue> picture(const QString &text, const QString &what, std::optional<Located> &located,
                                 bool preloaded = true)
    {
        // Where an empty picture is allowed, as in the modern page's other states, the caller must
        // leave out this call.
        if (isBlank(text))
            return Issue{CheckSeverity::Error, what + " is empty: the page shows a broken picture"};
        PageReference reference = pictureReference(text);
        // The modern page writes every name encoded.
        if (m_options.modern && reference.kind == ReferenceKind::Unsafe)
            reference.kind = ReferenceKind::Local;
        const auto named = [&] { return what + u' ' + quoted(text); };
        // Absolute paths, drives and places outside the folder are settled by their form and never
        // looked up.
        if (reference.kind != ReferenceKind::Local && reference.kind != ReferenceKind::Unsafe)
            return referenceIssue(reference, named());
        // The path is moved away here; from now on found.path is the one to use, while the
        // reference's kind and unsafe character stay valid.
        FoundEntry found = m_folder.find(std::move(reference.path));
        const bool file = found.presence == Presence::Exact && !found.folder;
        const PictureFile *picture = nullptr;
        // An unsafe background name skips the read, as its finding needs nothing from the file. A
        // preloaded picture is read even then, for its bytes.
        if (file && (preloaded || reference.kind == ReferenceKind::Local))
            picture = &m_folder.picture(found);
        // Comes before the returns below, so that a file which is there is counted even when it
        // turns out unreadable or no picture.
        if (file && preloaded)
            m_preloaded.push_back(picture);

        if (reference.kind == ReferenceKind::Unsafe)
            return referenceIssue(reference, named());
        if (found.presence == Presence::Missing)
            return Issue{CheckSeverity::Error, named() + " does not exist", true};
        if (found.presence == Presence::OtherCase)
            return Issue{CheckSeverity::Error, named() + otherCase(found.path)};
        if (picture && !picture->unreadable.isEmpty())
            return Issue{CheckSeverity::Error, named() + " cannot be read: " + picture->unreadable};
        // A folder of that name arrives here with a null picture, and so gets this message too.
        if (!picture || picture->info.format == PictureFormat::Unknown)
            return Issue{CheckSeverity::Error, named() + " is not a picture a browser shows"};
        // Filled in before the size test: a picture whose size was not found is still located, and
        // the caller sees both the picture and a warning.
        located = Located{std::move(found.path), picture->info};
        if (picture->info.sizePastLimit)
            return Issue{CheckSeverity::Warning,
                         named() + ": its size could not be read from its first 64 KiB"};
        return std::nullopt;
    }

    // Checks a link's form, then the pages the run will write, then the disk. Unlike a picture, a
    // link may name a folder.
    std::optional<Issue> link(const QString &text)
    {
        if (isBlank(text))
            return Issue{CheckSeverity::Warning,
                         m_options.modern ? QStringLiteral("the link is empty: the button leads nowhere, and the "
                                                           "modern page shows it as a picture that is no link")
                                          : QStringLiteral("the link is empty: the button leads nowhere")};
        const auto named = [&] { return QStringLiteral("the link ") + quoted(text); };
        PageReference reference = linkReference(text);
        if (m_options.modern && reference.kind == ReferenceKind::Unsafe)
            reference.kind = ReferenceKind::Local;
        if (reference.kind != ReferenceKind::Local)
            return referenceIssue(reference, named());
        // A page of the run counts as there although it may not be on disk yet, as before the
        // first write.
        if (std::find(m_written.begin(), m_written.end(), reference.path) != m_written.end())
            return std::nullopt;
        const FoundEntry found = m_folder.find(reference.path);
        if (found.presence == Presence::Exact)
            return std::nullopt;
        // The spelling to report: the disk's when one exists in other letter case, otherwise that
        // of a page the run will write. If the run writes "menu.htm", a link to "Menu.htm" is
        // reported as a difference of case and not as missing.
        QString onDisk = found.path;
        for (const QString &page : m_written) {
            if (found.presence == Presence::Missing && page.compare(reference.path, Qt::CaseInsensitive) == 0)
                onDisk = page;
        }
        if (!onDisk.isEmpty())
            return Issue{CheckSeverity::Warning, named() + " names a page that" + otherCase(onDisk)};
        return Issue{CheckSeverity::Warning, named() + " names a page that does not exist", true};
    }

    // A top button with sub-buttons opens its submenu, so it needs no link of its own; without
    // one, a submenu of a single sub-button only hides that button behind another click.
    std::optional<Issue> parentLink(int button)
    {
        const QString &text = value(button, ButtonField::Link_To);
        // The submenu excuses only an empty link; a link that is filled in is checked like any
        // other.
        const QList<int> subs = subButtonPositions(m_menu.table, m_menu.buttonCount(), button);
        if (subs.isEmpty() || !isBlank(text))
            return link(text);
        // Two or more sub-buttons give no finding, since the submenu then offers a choice.
        if (subs.size() == 1)
            return Issue{CheckSeverity::Warning,
                         QStringLiteral("the button has no link and a submenu of one, ") +
                             quoted(m_menu.names.value(subs[0])) +
                             QStringLiteral(": a link of its own to that page saves a click")};
        return std::nullopt;
    }

    // One finding for the page: the character set is the page's, whichever buttons it concerns.
    void checkCharacterSet(int buttons)
    {
        // The modern page declares UTF-8, and without the status bar these texts do not matter.
        if (m_options.modern || m_menu.noStatusBar)
            return;
        QList<int> beyond;
        QStringList named;
        for (int button = 0; button < buttons; ++button) {
            if (beyondAscii(value(button, ButtonField::Status_Bar_Text))) {
                beyond << button;
                named << QString::number(button + 1) + u' ' + quoted(m_menu.names.value(button));
            }
        }
        if (beyond.isEmpty())
            return;
        // One button reads "the status text of button 3 "Home" goes"; three read as buttons 1, 2
        // and 4, with "and" before the last. The quoted words are the buttons' names, not their
        // status texts.
        const QString which = named.size() == 1 ? QStringLiteral("the status text of button ") + named[0] +
                                                      QStringLiteral(" goes")
                                                : QStringLiteral("the status texts of buttons ") +
                                                      QStringList(named.mid(0, named.size() - 1)).join(", ") +
                                                      QStringLiteral(" and ") + named.last() +
                                                      QStringLiteral(" go");
        // Put in behind the page's other findings and before the first button's, not at the end,
        // to keep the report's order. The buttons concerned go along, so that a reader of the
        // finding can be led to one of them.
        m_report.findings.insert(m_pageFindings,
                                 CheckFinding{CheckSeverity::Warning, -1, ButtonField::Status_Bar_Text,
                                              which + " beyond ASCII, and the classic page declares no "
                                                      "character set: a browser may show them wrongly (the "
                                                      "modern page declares UTF-8)",
                                              false, beyond});
    }

    // Takes the parsed value as well as the text, because checkButton needs the number again for
    // the declared size.
    static std::optional<Issue> number(std::optional<int> value, const QString &text, const QString &what)
    {
        if (value)
            return std::nullopt;
        return Issue{CheckSeverity::Error, what + u' ' + quoted(text) + " is not a positive whole number"};
    }

    // A picture shown in the normal picture's place must have its size, or the menu jumps.
    static std::optional<Issue> sameSize(const std::optional<Located> &normal,
                                         const std::optional<Located> &other, const char *what,
                                         const QString &text, const char *when)
    {
        // Compares only sizes that are both known; a picture that was not located has its own
        // finding already. With a normal picture of 120x32, one of 124x32 gives the warning.
        if (!normal || !other || !normal->info.size.isValid() || !other->info.size.isValid() ||
            normal->info.size == other->info.size)
            return std::nullopt;
        return Issue{CheckSeverity::Warning, QLatin1String(what) + quoted(text) + " is " +
                                                 sizeText(other->info.size) + ", the normal picture " +
                                                 sizeText(normal->info.size) + ": the menu jumps " + when};
    }

    // A 2x picture is optional, so its absence is no finding. One that is there must measure
    // exactly twice the normal picture both ways: 240x64 for 120x32.
    std::optional<Issue> doubleSize(const Located &normal)
    {
        const FoundEntry found = m_folder.find(doubleSizeName(normal.path), PageFolder::Spelling::Exact);
        if (found.presence != Presence::Exact || found.folder || !normal.info.size.isValid())
            return std::nullopt;
        const PictureInfo info = m_folder.picture(found).info;
        if (info.size.isValid() && info.size == normal.info.size * 2)
            return std::nullopt;
        const QString named = QStringLiteral("the 2x picture ") + quoted(found.path);
        if (!info.size.isValid())
            return Issue{CheckSeverity::Warning, named + " has no size a browser can read"};
        return Issue{CheckSeverity::Warning, named + " is " + sizeText(info.size) +
                                                 ", not twice the normal picture's " +
                                                 sizeText(normal.info.size)};
    }

    // The modern page's script preloads the 2x partner of each picture it swaps in, where the
    // partner is a picture, whatever the 1x picture's own state.
    void preloadPartner(const QString &text)
    {
        // Starts from the field's text and not from a Located, which stays empty when the 1x
        // picture is missing or unreadable.
        const PageReference reference = pictureReference(text);
        if (reference.kind != ReferenceKind::Local && reference.kind != ReferenceKind::Unsafe)
            return;
        const FoundEntry found = m_folder.find(doubleSizeName(reference.path), PageFolder::Spelling::Exact);
        if (found.presence != Presence::Exact || found.folder)
            return;
        if (const PictureFile &partner = m_folder.picture(found);
            partner.info.format != PictureFormat::Unknown)
            m_preloaded.push_back(&partner);
    }

    // Gathers at most one issue per field, then hands them over together. The normal picture comes
    // first because the size comparisons need it, and later steps fill a slot only while it is
    // free.
    void checkButton(int button)
    {
        // One slot per field, indexed by the field's enum value.
        std::array<std::optional<Issue>, 8> issues;
        auto issueOf = [&](ButtonField field) -> std::optional<Issue> & {
            return issues[std::size_t(field)];
        };
        // This button's pictures are drawn anew before the pages are written, so those on disk say
        // nothing about the result. Only its link and name are checked, and its pictures do not
        // enter the preload count.
        if (m_drawnFirst.contains(button)) {
            issueOf(ButtonField::Link_To) = parentLink(button);
            addFindings(button, issues);
            return;
        }
        std::optional<Located> normal, over, click, unused;

        issueOf(ButtonField::Normal_Button) =
            picture(value(button, ButtonField::Normal_Button), QStringLiteral("the normal picture"), normal);
        // The modern page keeps the normal picture in a state that names none, and hides the
        // highlight; only the classic page shows a broken picture there.
        const auto state = [&](ButtonField field, const char *what, std::optional<Located> &located) {
            const QString &text = value(button, field);
            // The type is spelled out because both returns of the lambda must have the same one; a
            // bare nullopt would not compile.
            if (m_options.modern && isBlank(text))
                return std::optional<Issue>();
            return picture(text, QLatin1String(what), located);
        };
        issueOf(ButtonField::Mouse_Over) = state(ButtonField::Mouse_Over, "the mouse-over picture", over);
        // With on-click switched off, click stays empty and the size comparison below is skipped
        // as well.
        if (!m_menu.noOnClick)
            issueOf(ButtonField::On_Click) = state(ButtonField::On_Click, "the on-click picture", click);
        if (!m_menu.noHighlight)
            issueOf(ButtonField::HighLight) = state(ButtonField::HighLight, "the highlight picture", unused);
        issueOf(ButtonField::Link_To) = parentLink(button);
        const QString &widthText = value(button, ButtonField::Img_Width);
        const QString &heightText = value(button, ButtonField::Img_Height);
        const std::optional<int> width = positiveWholeNumber(widthText);
        const std::optional<int> height = positiveWholeNumber(heightText);
        issueOf(ButtonField::Img_Width) = number(width, widthText, QStringLiteral("the width"));
        issueOf(ButtonField::Img_Height) = number(height, heightText, QStringLiteral("the height"));

        // A located picture can already carry the warning that its size was not found, which must
        // not be overwritten.
        if (over && !issueOf(ButtonField::Mouse_Over))
            issueOf(ButtonField::Mouse_Over) =
                sameSize(normal, over, "the mouse-over picture ", value(button, ButtonField::Mouse_Over),
                         "under the mouse");
        if (click && !issueOf(ButtonField::On_Click))
            issueOf(ButtonField::On_Click) =
                sameSize(normal, click, "the on-click picture ", value(button, ButtonField::On_Click),
                         "when it is clicked");
        // The 2x partner has no field of its own, so its finding goes to the normal picture's.
        if (normal && !issueOf(ButtonField::Normal_Button))
            issueOf(ButtonField::Normal_Button) = doubleSize(*normal);
        // The width's slot is free here: both numbers were parsed, so neither has an issue. A
        // declared 100x32 against a picture of 120x32 is reported once, at the width.
        if (normal && normal->info.size.isValid() && width && height &&
            QSize(*width, *height) != normal->info.size)
            issueOf(ButtonField::Img_Width) =
                Issue{CheckSeverity::Warning, QStringLiteral("the declared size ") +
                                                  sizeText(QSize(*width, *height)) +
                                                  " differs from the normal picture's " +
                                                  sizeText(normal->info.size) + ": the browser stretches it"};

        // The normal picture is left out, since the script preloads partners only for the pictures
        // it swaps in.
        if (m_options.modern) {
            preloadPartner(value(button, ButtonField::Mouse_Over));
            if (!m_menu.noOnClick)
                preloadPartner(value(button, ButtonField::On_Click));
            if (!m_menu.noHighlight)
                preloadPartner(value(button, ButtonField::HighLight));
        }

        addFindings(button, issues);
    }

    // The name's finding has no field and comes before the others, which follow in the order of
    // AllButtonFields. Called once per button, also for one whose pictures are still to be drawn.
    void addFindings(int button, const std::array<std::optional<Issue>, 8> &issues)
    {
        // The modern page names each link by its button's name; the classic page names none.
        if (m_options.modern && isBlank(m_menu.names.value(button)))
            m_report.findings << CheckFinding{CheckSeverity::Warning, button, std::nullopt,
                                              QStringLiteral("the name is empty: a screen reader hears "
                                                             "\"Button %1\"")
                                                  .arg(button + 1)};
        for (ButtonField field : AllButtonFields) {
            if (const std::optional<Issue> &issue = issues[std::size_t(field)])
                m_report.findings << CheckFinding{issue->severity, button, field, issue->message,
                                                  issue->missing};
        }
    }

    void countPreloads()
    {
        // unique drops only neighbours, so equal pointers are first brought together. A picture
        // named by five buttons has one PictureFile within a check and counts once, with its bytes
        // added once.
        std::sort(m_preloaded.begin(), m_preloaded.end());
        m_preloaded.erase(std::unique(m_preloaded.begin(), m_preloaded.end()), m_preloaded.end());
        m_report.preloadedPictures = int(m_preloaded.size());
        for (const PictureFile *picture : m_preloaded)
            m_report.preloadedBytes += picture->bytes;
    }

    const MenuDescription &m_menu;
    const CheckOptions m_options;
    FolderFacts &m_facts;
    PageFolder m_folder;
    // The names of the pages the run will write for this layout and style; a link to one of them
    // needs no file on disk.
    const QStringList m_written;
    const QList<int> m_drawnFirst; // the buttons whose pictures are drawn before the pages
    qsizetype m_pageFindings = 0; // the findings before the first button's
    // Each path's facts once, however many fields name it; told apart at the end.
    std::vector<const PictureFile *> m_preloaded;
    CheckReport m_report;
};
} // namespace

int CheckReport::count(CheckSeverity severity) const
{
    return int(std::count_if(findings.begin(), findings.end(),
                             [&](const CheckFinding &finding) { return finding.severity == severity; }));
}

CheckReport checkMenu(const MenuDescription &menu, const CheckOptions &options)
{
    // These facts serve this one call. A caller that checks repeatedly can pass its own to the
    // other overload and keep them from check to check.
    ReadFolderFacts facts;
    return checkMenu(menu, options, facts);
}

CheckReport checkMenu(const MenuDescription &menu, const CheckOptions &options, FolderFacts &facts)
{
    return MenuCheck(menu, options, facts).run();
}

// Gives an empty text for a button without a parent, so it can be put into a heading
// unconditionally. A sub-button of "Products" gives " under "Products"", leading blank included.
QString underParent(const MenuDescription &menu, int button)
{
    const int parent = parentPosition(menu.table, menu.buttonCount(), button);
    return parent < 0 ? QString() : QStringLiteral(" under ") + quoted(menu.names.value(parent));
}
