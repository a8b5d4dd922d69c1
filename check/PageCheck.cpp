#include "check/PageCheck.h"

#include "check/PageFolder.h"
#include "check/PageReference.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace {
struct Issue {
    CheckSeverity severity;
    QString message;
};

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

QString described(const QString &character)
{
    if (character == u" ")
        return QStringLiteral("a space");
    if (character.front().unicode() > 0x7F)
        return quoted(character) + QStringLiteral(" (beyond ASCII)");
    return quoted(character);
}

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

QString otherCase(const QString &onDisk)
{
    return " exists only as " + quoted(onDisk) + ": most web servers tell letter cases apart";
}

std::optional<int> positiveWholeNumber(const QString &text)
{
    const QString digits = text.trimmed();
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (digits.isEmpty() || !std::all_of(digits.begin(), digits.end(), isDigit))
        return std::nullopt;
    bool converts = false;
    const int value = digits.toInt(&converts);
    if (!converts || value <= 0)
        return std::nullopt;
    return value;
}

bool beyondAscii(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x7F; });
}

// "img/home.gif" gives "img/home@2x.gif".
QString doubleSizeName(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype at = dot > slash + 1 ? dot : path.size();
    return path.left(at) + QStringLiteral("@2x") + path.mid(at);
}

QStringList pagesWritten(FrameLayout layout)
{
    switch (layout) {
    case FrameLayout::NoFrames: return {QStringLiteral("index.htm")};
    case FrameLayout::TwoFrames:
        return {QStringLiteral("contents.htm"), QStringLiteral("index.htm"), QStringLiteral("main.htm")};
    case FrameLayout::ThreeFrames:
        return {QStringLiteral("contents.htm"), QStringLiteral("index.htm"), QStringLiteral("main.htm"),
                QStringLiteral("banner.htm")};
    case FrameLayout::FourFrames:
        return {QStringLiteral("contents.htm"), QStringLiteral("index.htm"), QStringLiteral("main.htm"),
                QStringLiteral("banner.htm"), QStringLiteral("bottom.htm")};
    }
    return {};
}

class MenuCheck
{
public:
    MenuCheck(const MenuDescription &menu, const CheckOptions &options)
        : m_menu(menu), m_options(options), m_folder(options.folder), m_written(pagesWritten(menu.layout))
    {}

    CheckReport run()
    {
        if (!m_menu.backgroundImage.trimmed().isEmpty()) {
            std::optional<Located> unused;
            if (const auto issue =
                    picture(m_menu.backgroundImage, QStringLiteral("the background picture"), unused, false))
                m_report.findings << CheckFinding{issue->severity, -1, std::nullopt, issue->message};
        }
        const int buttons = std::min(m_menu.buttonCount(), ButtonTable::SlotCount);
        for (int button = 0; button < buttons; ++button)
            checkButton(button);
        countPreloads();
        return m_report;
    }

private:
    QString value(int button, ButtonField field) const { return m_menu.table.value(button, field); }

    // A preloaded picture that is there counts for the summary, whatever its finding.
    std::optional<Issue> picture(const QString &text, const QString &what, std::optional<Located> &located,
                                 bool preloaded = true)
    {
        if (text.trimmed().isEmpty())
            return Issue{CheckSeverity::Error, what + " is empty: the page shows a broken picture"};
        const PageReference reference = pictureReference(text);
        FoundEntry found;
        if (reference.kind == ReferenceKind::Local || reference.kind == ReferenceKind::Unsafe)
            found = m_folder.find(reference.path);
        if (preloaded && found.presence == Presence::Exact && !found.folder)
            m_preloaded.insert(found.path);

        const QString named = what + u' ' + quoted(text);
        if (auto issue = referenceIssue(reference, named))
            return issue;
        if (reference.kind != ReferenceKind::Local)
            return std::nullopt;
        if (found.presence == Presence::Missing)
            return Issue{CheckSeverity::Error, named + " does not exist"};
        if (found.presence == Presence::OtherCase)
            return Issue{CheckSeverity::Error, named + otherCase(found.path)};
        const PictureInfo info = found.folder ? PictureInfo{} : m_folder.picture(found.path).info;
        if (info.format == PictureFormat::Unknown)
            return Issue{CheckSeverity::Error, named + " is not a picture a browser shows"};
        located = Located{found.path, info};
        return std::nullopt;
    }

    std::optional<Issue> link(const QString &text)
    {
        if (text.trimmed().isEmpty())
            return Issue{CheckSeverity::Warning,
                         QStringLiteral("the link is empty: the button leads nowhere")};
        const QString named = QStringLiteral("the link ") + quoted(text);
        const PageReference reference = linkReference(text);
        if (auto issue = referenceIssue(reference, named))
            return issue;
        if (reference.kind != ReferenceKind::Local || m_written.contains(reference.path))
            return std::nullopt;
        const FoundEntry found = m_folder.find(reference.path);
        if (found.presence == Presence::Exact)
            return std::nullopt;
        QString onDisk = found.path;
        for (const QString &page : m_written) {
            if (found.presence == Presence::Missing && page.compare(reference.path, Qt::CaseInsensitive) == 0)
                onDisk = page;
        }
        if (!onDisk.isEmpty())
            return Issue{CheckSeverity::Warning, named + " names a page that" + otherCase(onDisk)};
        return Issue{CheckSeverity::Warning, named + " names a page that does not exist"};
    }

    std::optional<Issue> statusText(const QString &text)
    {
        if (m_options.modern || m_menu.noStatusBar || m_charsetReported || !beyondAscii(text))
            return std::nullopt;
        m_charsetReported = true;
        return Issue{CheckSeverity::Warning,
                     QStringLiteral("the status text ") + quoted(text) +
                         " goes beyond ASCII, and the page declares no character set: a browser may show "
                         "the status texts wrongly"};
    }

    static std::optional<Issue> number(const QString &text, const QString &what)
    {
        if (positiveWholeNumber(text))
            return std::nullopt;
        return Issue{CheckSeverity::Error, what + u' ' + quoted(text) + " is not a positive whole number"};
    }

    // A picture shown in the normal picture's place must have its size, or the menu jumps.
    static std::optional<Issue> sameSize(const std::optional<Located> &normal,
                                         const std::optional<Located> &other, const QString &named,
                                         const char *when)
    {
        if (!normal || !other || !normal->info.size.isValid() || !other->info.size.isValid() ||
            normal->info.size == other->info.size)
            return std::nullopt;
        return Issue{CheckSeverity::Warning, named + " is " + sizeText(other->info.size) +
                                                 ", the normal picture " + sizeText(normal->info.size) +
                                                 ": the menu jumps " + when};
    }

    std::optional<Issue> doubleSize(const Located &normal)
    {
        const FoundEntry found = m_folder.find(doubleSizeName(normal.path));
        if (found.presence != Presence::Exact || found.folder || !normal.info.size.isValid())
            return std::nullopt;
        const PictureInfo info = m_folder.picture(found.path).info;
        const QString named = QStringLiteral("the 2x picture ") + quoted(found.path);
        if (!info.size.isValid())
            return Issue{CheckSeverity::Warning, named + " has no size a browser can read"};
        if (info.size == normal.info.size * 2)
            return std::nullopt;
        return Issue{CheckSeverity::Warning, named + " is " + sizeText(info.size) +
                                                 ", not twice the normal picture's " +
                                                 sizeText(normal.info.size)};
    }

    // The modern page's script preloads the 2x partner of each picture it swaps in, where the
    // partner is a picture, whatever the 1x picture's own state.
    void preloadPartner(const QString &text)
    {
        const PageReference reference = pictureReference(text);
        if (reference.kind != ReferenceKind::Local && reference.kind != ReferenceKind::Unsafe)
            return;
        const FoundEntry found = m_folder.find(doubleSizeName(reference.path));
        if (found.presence == Presence::Exact && !found.folder &&
            m_folder.picture(found.path).info.format != PictureFormat::Unknown)
            m_preloaded.insert(found.path);
    }

    void checkButton(int button)
    {
        std::array<std::optional<Issue>, 8> issues;
        auto issueOf = [&](ButtonField field) -> std::optional<Issue> & {
            return issues[std::size_t(field)];
        };
        std::optional<Located> normal, over, click, unused;

        issueOf(ButtonField::Normal_Button) =
            picture(value(button, ButtonField::Normal_Button), QStringLiteral("the normal picture"), normal);
        issueOf(ButtonField::Mouse_Over) =
            picture(value(button, ButtonField::Mouse_Over), QStringLiteral("the mouse-over picture"), over);
        if (!m_menu.noOnClick)
            issueOf(ButtonField::On_Click) =
                picture(value(button, ButtonField::On_Click), QStringLiteral("the on-click picture"), click);
        if (!m_menu.noHighlight)
            issueOf(ButtonField::HighLight) = picture(value(button, ButtonField::HighLight),
                                                      QStringLiteral("the highlight picture"), unused);
        issueOf(ButtonField::Link_To) = link(value(button, ButtonField::Link_To));
        issueOf(ButtonField::Status_Bar_Text) = statusText(value(button, ButtonField::Status_Bar_Text));
        issueOf(ButtonField::Img_Width) =
            number(value(button, ButtonField::Img_Width), QStringLiteral("the width"));
        issueOf(ButtonField::Img_Height) =
            number(value(button, ButtonField::Img_Height), QStringLiteral("the height"));

        if (over)
            issueOf(ButtonField::Mouse_Over) = sameSize(normal, over,
                                                        QStringLiteral("the mouse-over picture ") +
                                                            quoted(value(button, ButtonField::Mouse_Over)),
                                                        "under the mouse");
        if (click)
            issueOf(ButtonField::On_Click) = sameSize(normal, click,
                                                      QStringLiteral("the on-click picture ") +
                                                          quoted(value(button, ButtonField::On_Click)),
                                                      "when it is clicked");
        if (normal)
            issueOf(ButtonField::Normal_Button) = doubleSize(*normal);
        const auto width = positiveWholeNumber(value(button, ButtonField::Img_Width));
        const auto height = positiveWholeNumber(value(button, ButtonField::Img_Height));
        if (normal && normal->info.size.isValid() && width && height &&
            QSize(*width, *height) != normal->info.size)
            issueOf(ButtonField::Img_Width) =
                Issue{CheckSeverity::Warning, QStringLiteral("the declared size ") +
                                                  sizeText(QSize(*width, *height)) +
                                                  " differs from the normal picture's " +
                                                  sizeText(normal->info.size) + ": the browser stretches it"};

        if (m_options.modern) {
            preloadPartner(value(button, ButtonField::Mouse_Over));
            if (!m_menu.noOnClick)
                preloadPartner(value(button, ButtonField::On_Click));
            if (!m_menu.noHighlight)
                preloadPartner(value(button, ButtonField::HighLight));
        }

        for (ButtonField field : AllButtonFields) {
            if (const std::optional<Issue> &issue = issueOf(field))
                m_report.findings << CheckFinding{issue->severity, button, field, issue->message};
        }
    }

    void countPreloads()
    {
        m_report.preloadedPictures = int(m_preloaded.size());
        for (const QString &file : std::as_const(m_preloaded))
            m_report.preloadedBytes += m_folder.picture(file).bytes;
    }

    const MenuDescription &m_menu;
    const CheckOptions m_options;
    PageFolder m_folder;
    const QStringList m_written;
    bool m_charsetReported = false;
    QSet<QString> m_preloaded;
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
    return MenuCheck(menu, options).run();
}
