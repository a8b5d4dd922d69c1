#include "files/PictureInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// GIF, PNG, WebP and BMP tell their size in their first 32 bytes; JPEG's frame, ICO's directory
// and AVIF's property boxes come later, but in a picture made for the web mostly within the first
// 512. Those are read at once, and only what lies beyond them costs a seek and a read of its own.
constexpr qint64 LeadBytes = 512;

// Takes 64-bit values so that an unsigned 32-bit field arrives without turning negative:
// 3,000,000,000 is past the int range and gives the invalid QSize, as a zero or negative side
// does.
QSize pixelSize(qint64 width, qint64 height)
{
    constexpr qint64 most = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > most || height > most)
        return {};
    return QSize(int(width), int(height));
}

// Checks no bounds: the caller first makes sure that the array holds all the bytes to be read from
// offset.
const uchar *at(const QByteArray &bytes, qsizetype offset)
{
    return reinterpret_cast<const uchar *>(bytes.constData()) + offset;
}

quint32 be16(const QByteArray &b, qsizetype o)
{
    return qFromBigEndian<quint16>(at(b, o));
}
quint32 be32(const QByteArray &b, qsizetype o)
{
    return qFromBigEndian<quint32>(at(b, o));
}
quint32 le16(const QByteArray &b, qsizetype o)
{
    return qFromLittleEndian<quint16>(at(b, o));
}
quint32 le32(const QByteArray &b, qsizetype o)
{
    return qFromLittleEndian<quint32>(at(b, o));
}
quint32 le24(const QByteArray &b, qsizetype o)
{
    // Without the cast to uchar, a top byte of 0x80 or more would be sign-extended where char is
    // signed. The bytes 01 02 03 give 0x030201.
    return le16(b, o) | quint32(uchar(b[o + 2])) << 16;
}

// Reads count bytes from offset into bytes, fewer where the file ends, and tells how many; the
// descriptor's own position stays. A failed read leaves its error in error.
qint64 readInto(int descriptor, char *bytes, qint64 offset, qint64 count, int *error = nullptr)
{
    qint64 got = 0;
    while (got < count) {
        const ssize_t part = ::pread(descriptor, bytes + got, size_t(count - got), off_t(offset + got));
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0 && error)
            *error = errno;
        if (part <= 0)
            break;
        got += part;
    }
    return got;
}

QByteArray readAt(int descriptor, qint64 offset, qint64 count, int *error = nullptr)
{
    if (offset < 0 || count <= 0)
        return {};
    QByteArray bytes(count, Qt::Uninitialized);
    bytes.truncate(readInto(descriptor, bytes.data(), offset, count, error));
    return bytes;
}

// The first bytes of a file: the lead, and once something past it is asked for, the whole prefix
// of PictureHeaderLimit bytes in one read. Nothing past the prefix is ever read.
class Header
{
public:
    Header(int descriptor, QByteArray lead, qint64 size)
        : m_descriptor(descriptor), m_size(size), m_bytes(std::move(lead))
    {}

    qint64 size() const { return m_size; }
    const QByteArray &lead() const { return m_bytes; }
    // Something past the prefix was asked for.
    bool pastLimit() const { return m_pastLimit; }

    // count bytes from offset, fewer where the file or the prefix ends: the bytes where they lie,
    // not a copy, so a scan costs no allocation per step. Valid until the next call.
    QByteArray at(qint64 offset, qint64 count)
    {
        if (offset + count > m_bytes.size())
            readPrefix();
        if (offset + count > PictureHeaderLimit && m_size > PictureHeaderLimit)
            m_pastLimit = true;
        if (offset < 0 || offset >= m_bytes.size() || count <= 0)
            return {};
        return QByteArray::fromRawData(m_bytes.constData() + offset,
                                       std::min(count, m_bytes.size() - offset));
    }
    // Every byte of the prefix.
    const QByteArray &prefix()
    {
        readPrefix();
        if (m_size > PictureHeaderLimit)
            m_pastLimit = true;
        return m_bytes;
    }

private:
    void readPrefix()
    {
        // A lead shorter than asked for is the whole file.
        if (m_prefixRead || m_bytes.size() < LeadBytes)
            return;
        m_prefixRead = true;
        // Read where it stays, into room for no more than the file holds.
        const qint64 lead = m_bytes.size();
        m_bytes.resize(std::max(lead, std::min(m_size, PictureHeaderLimit)));
        m_bytes.truncate(lead + readInto(m_descriptor, m_bytes.data() + lead, lead, m_bytes.size() - lead));
    }

    const int m_descriptor;
    const qint64 m_size;
    QByteArray m_bytes;
    bool m_prefixRead = false;
    bool m_pastLimit = false;
};

std::optional<PictureInfo> gif(const QByteArray &lead)
{
    if (lead.size() < 10 || !(lead.startsWith("GIF87a") || lead.startsWith("GIF89a")))
        return std::nullopt;
    // The logical screen is what a browser lays the picture out at.
    return PictureInfo{PictureFormat::Gif, pixelSize(le16(lead, 6), le16(lead, 8))};
}

std::optional<PictureInfo> png(const QByteArray &lead)
{
    if (!lead.startsWith("\x89PNG\r\n\x1a\n"))
        return std::nullopt;
    // The signature has settled the format; the size needs IHDR as the first chunk. After 8 bytes
    // of signature, 4 of length and 4 of type, the width stands at 16 and the height at 20, hence
    // the 24 bytes.
    if (lead.size() < 24 || lead.mid(12, 4) != "IHDR")
        return PictureInfo{PictureFormat::Png, {}};
    return PictureInfo{PictureFormat::Png, pixelSize(be32(lead, 16), be32(lead, 20))};
}

// How many bytes 0xFF the run begins with, taken eight at a time.
qsizetype fillBytes(const QByteArray &run)
{
    qsizetype fill = 0;
    for (quint64 word; fill + 8 <= run.size(); fill += 8) {
        std::memcpy(&word, run.constData() + fill, 8);
        if (word != ~quint64(0))
            break;
    }
    while (fill < run.size() && uchar(run[fill]) == 0xFF)
        ++fill;
    return fill;
}

bool isStartOfFrame(uchar marker)
{
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureInfo> jpeg(Header &header)
{
    const QByteArray &lead = header.lead();
    if (!lead.startsWith("\xFF\xD8\xFF"))
        return std::nullopt;
    qint64 offset = 2;
    for (;;) {
        const QByteArray segment = header.at(offset, 9);
        if (segment.size() < 2 || uchar(segment[0]) != 0xFF)
            break;
        const uchar marker = uchar(segment[1]);
        if (marker == 0xFF) { // fill bytes, skipped in one run
            const QByteArray run = header.at(offset + 1, PictureHeaderLimit);
            offset += std::max<qsizetype>(fillBytes(run), 1);
            continue;
        }
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
            offset += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || segment.size() < 4)
            break; // the picture data begins before any frame header
        if (isStartOfFrame(marker)) {
            if (segment.size() < 9)
                break;
            return PictureInfo{PictureFormat::Jpeg, pixelSize(be16(segment, 7), be16(segment, 5))};
        }
        offset += 2 + be16(segment, 2);
    }
    return PictureInfo{PictureFormat::Jpeg, {}};
}

std::optional<PictureInfo> webp(const QByteArray &lead)
{
    if (lead.size() < 16 || !lead.startsWith("RIFF") || lead.mid(8, 4) != "WEBP")
        return std::nullopt;
    const QByteArray chunk = lead.mid(12, 4);
    QSize size;
    // Only the low 14 bits are the side; the two above them hold a scaling hint.
    if (chunk == "VP8 " && lead.size() >= 30 && lead.mid(23, 3) == "\x9D\x01\x2A")
        size = pixelSize(le16(lead, 26) & 0x3FFF, le16(lead, 28) & 0x3FFF);
    else if (chunk == "VP8L" && lead.size() >= 25 && uchar(lead[20]) == 0x2F) {
        // Both sides are packed into one number, 14 bits each and one less than the real value: 99
        // in the low bits means 100 pixels wide.
        const quint32 bits = le32(lead, 21);
        size = pixelSize((bits & 0x3FFF) + 1, ((bits >> 14) & 0x3FFF) + 1);
    } else if (chunk == "VP8X" && lead.size() >= 30)
        size = pixelSize(le24(lead, 24) + 1, le24(lead, 27) + 1);
    // A chunk of another kind, or one cut short, leaves the size invalid, but the file is still
    // known as WebP.
    return PictureInfo{PictureFormat::WebP, size};
}

std::optional<PictureInfo> bmp(const QByteArray &lead)
{
    if (lead.size() < 26 || !lead.startsWith("BM"))
        return std::nullopt;
    // The information header's length names its kind; "BM" alone starts too many other files.
    const quint32 headerSize = le32(lead, 14);
    // The oldest header has 16-bit sides, both unsigned; the others read below have signed 32-bit
    // ones.
    if (headerSize == 12)
        return PictureInfo{PictureFormat::Bmp, pixelSize(le16(lead, 18), le16(lead, 20))};
    static constexpr quint32 known[] = {16, 40, 52, 56, 64, 108, 124};
    if (std::find(std::begin(known), std::end(known), headerSize) == std::end(known))
        return std::nullopt;
    // A negative height marks rows stored top down.
    const qint64 height = qint32(le32(lead, 22));
    // The height is negated as a 64-bit number, since the lowest 32-bit value has no positive
    // counterpart in an int; pixelSize then refuses 2147483648.
    return PictureInfo{PictureFormat::Bmp, pixelSize(qint32(le32(lead, 18)), height < 0 ? -height : height)};
}

std::optional<PictureInfo> ico(Header &header)
{
    const QByteArray &lead = header.lead();
    // An icon has no real signature, only small numbers, so the whole directory must hold together
    // before the file is taken for one.
    if (lead.size() < 6 || le16(lead, 0) != 0 || le16(lead, 2) != 1 || le16(lead, 4) == 0)
        return std::nullopt;
    const int count = int(le16(lead, 4));
    // The lead holds 31 entries (6 + 31 * 16 = 502); with 32 or more the directory is read from
    // the file.
    const QByteArray directory = header.at(6, qint64(count) * 16);
    if (directory.size() < qint64(count) * 16)
        return std::nullopt;
    QSize largest;
    for (int entry = 0; entry < count; ++entry) {
        const qsizetype base = qsizetype(entry) * 16;
        if (uchar(directory[base + 3]) != 0) // reserved, always zero
            return std::nullopt;
        // A width or height of 0 stands for 256.
        const int width = uchar(directory[base]) ? uchar(directory[base]) : 256;
        const int height = uchar(directory[base + 1]) ? uchar(directory[base + 1]) : 256;
        // Of entries with equal area the first one stays.
        if (!largest.isValid() || width * height > largest.width() * largest.height())
            largest = QSize(width, height);
    }
    return PictureInfo{PictureFormat::Ico, largest};
}

// A box's four-character type as one number.
constexpr quint32 fourCharacters(const char (&type)[5])
{
    return quint32(uchar(type[0])) << 24 | quint32(uchar(type[1])) << 16 | quint32(uchar(type[2])) << 8 |
           quint32(uchar(type[3]));
}

struct Box {
    quint32 type = 0;
    qint64 content = 0; // offset of the box's content
    qint64 end = 0;
};

std::optional<Box> boxAt(Header &source, qint64 offset, qint64 limit)
{
    const QByteArray header = source.at(offset, 16);
    if (header.size() < 8)
        return std::nullopt;
    Box box{be32(header, 4), offset + 8, 0};
    quint64 size = be32(header, 0);
    if (size == 1) {
        if (header.size() < 16)
            return std::nullopt;
        size = qFromBigEndian<quint64>(at(header, 8));
        box.content += 8;
    } else if (size == 0) {
        size = quint64(limit - offset);
    }
    if (size < quint64(box.content - offset) || size > quint64(limit - offset))
        return std::nullopt;
    box.end = offset + qint64(size);
    return box;
}

std::optional<Box> findBox(Header &source, qint64 from, qint64 limit, quint32 type)
{
    while (from < limit) {
        // Boxes of the short form are walked over where they lie in the bytes read, so a file of
        // countless tiny boxes costs a step each.
        const QByteArray rest = source.at(from, limit - from);
        const uchar *bytes = reinterpret_cast<const uchar *>(rest.constData());
        qint64 step = 0;
        while (step + 8 <= rest.size()) {
            const quint32 size = qFromBigEndian<quint32>(bytes + step);
            if (size < 8 || qFromBigEndian<quint32>(bytes + step + 4) == type)
                break;
            if (size > limit - (from + step))
                return std::nullopt;
            step += size;
        }
        from += step;
        if (from >= limit)
            return std::nullopt;
        const std::optional<Box> box = boxAt(source, from, limit);
        if (!box)
            return std::nullopt;
        if (box->type == type)
            return box;
        from = box->end;
    }
    return std::nullopt;
}

bool hasAvifBrand(Header &source, const Box &ftyp)
{
    // At most 256 bytes, 64 fields of four, are looked at, whatever length the box claims.
    const QByteArray brands = source.at(ftyp.content, std::min<qint64>(ftyp.end - ftyp.content, 256));
    for (qsizetype o = 0; o + 4 <= brands.size(); o += 4) {
        if (o == 4)
            continue; // the minor version, not a brand
        const QByteArray brand = brands.mid(o, 4);
        if (brand == "avif" || brand == "avis")
            return true;
    }
    return false;
}

std::optional<PictureInfo> avif(Header &source)
{
    const QByteArray &lead = source.lead();
    if (lead.size() < 12 || lead.mid(4, 4) != "ftyp")
        return std::nullopt;
    const qint64 length = source.size();
    const std::optional<Box> ftyp = boxAt(source, 0, length);
    if (!ftyp || !hasAvifBrand(source, *ftyp))
        return std::nullopt;
    PictureInfo info{PictureFormat::Avif, {}};
    const std::optional<Box> meta = findBox(source, ftyp->end, length, fourCharacters("meta"));
    if (!meta)
        return info;
    // meta is a full box: four bytes of version and flags come before its children.
    const std::optional<Box> iprp = findBox(source, meta->content + 4, meta->end, fourCharacters("iprp"));
    const std::optional<Box> ipco =
        iprp ? findBox(source, iprp->content, iprp->end, fourCharacters("ipco")) : std::nullopt;
    if (!ipco)
        return info;
    // Tiles of a grid, thumbnails and the alpha plane have their own extents; the primary
    // picture's is the largest.
    for (qint64 from = ipco->content; from < ipco->end;) {
        const std::optional<Box> ispe = findBox(source, from, ipco->end, fourCharacters("ispe"));
        if (!ispe)
            break;
        const QByteArray extent = source.at(ispe->content, 12);
        if (extent.size() == 12) {
            const QSize size = pixelSize(be32(extent, 4), be32(extent, 8));
            if (size.isValid() &&
                (!info.size.isValid() ||
                 qint64(size.width()) * size.height() > qint64(info.size.width()) * info.size.height()))
                info.size = size;
        }
        from = ispe->end;
    }
    return info;
}

// A length in CSS pixels, or nothing for relative units (%, em), which give no own size.
std::optional<double> svgLength(const QString &text)
{
    // The whole text must match, so "2em" is refused and not read as 2. A bare number counts as
    // pixels, and 12pt gives 12 * 96 / 72 = 16.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*\+?(\d*\.?\d+(?:[eE][+-]?\d+)?)\s*(px|pt|pc|in|cm|mm)?\s*$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double value = match.captured(1).toDouble();
    const QString unit = match.captured(2);
    const double perUnit = unit == u"pt"   ? 96.0 / 72
                           : unit == u"pc" ? 16.0
                           : unit == u"in" ? 96.0
                           : unit == u"cm" ? 96.0 / 2.54
                           : unit == u"mm" ? 96.0 / 25.4
                                           : 1.0;
    return value * perUnit;
}

// Where an XML document's root start tag lies, found in one pass over what comes before it: the
// XML declaration, processing instructions, comments, a DOCTYPE, white space.
struct RootTag {
    enum class Kind {
        Found,        // from start to end, past its '>'
        Ended,        // the bytes end before it does
        Declarations, // behind a DOCTYPE's own declarations, which only a reader can go through
        None          // something else comes first
    } kind = Kind::None;
    qsizetype start = 0;
    qsizetype end = 0;
};

RootTag rootStartTag(QByteArrayView text)
{
    using Kind = RootTag::Kind;
    qsizetype at = text.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // memmem finds a short mark at the speed of memchr.
    const auto past = [&](const char *mark, qsizetype from) -> qsizetype {
        const std::size_t length = qstrlen(mark);
        const void *found = ::memmem(text.data() + from, std::size_t(text.size() - from), mark, length);
        return found ? static_cast<const char *>(found) - text.data() + qsizetype(length) : -1;
    };
    for (;;) {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\t' || text[at] == '\r' || text[at] == '\n'))
            ++at;
        if (at >= text.size())
            return {Kind::Ended};
        if (text[at] != '<')
            return {Kind::None};
        const QByteArrayView rest = text.sliced(at);
        if (rest.startsWith("<?"))
            at = past("?>", at + 2);
        else if (rest.startsWith("<!--"))
            at = past("-->", at + 4);
        else if (rest.startsWith("<!")) {
            const qsizetype close = text.indexOf('>', at);
            const qsizetype subset = text.indexOf('[', at);
            if (subset >= 0 && (close < 0 || subset < close))
                return {Kind::Declarations};
            at = close < 0 ? -1 : close + 1;
        } else {
            char quote = 0;
            for (qsizetype end = at + 1; end < text.size(); ++end) {
                const char c = text[end];
                if (quote)
                    quote = c == quote ? 0 : quote;
                else if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '>')
                    return {Kind::Found, at, end + 1};
            }
            return {Kind::Ended};
        }
        if (at < 0)
            return {Kind::Ended};
    }
}

std::optional<PictureInfo> svg(Header &header)
{
    const QByteArray &lead = header.lead();
    QByteArray start = lead.startsWith("\xEF\xBB\xBF") ? lead.mid(3) : lead;
    const qsizetype firstMark = start.indexOf('<');
    if (firstMark < 0 || !start.left(firstMark).trimmed().isEmpty())
        return std::nullopt;
    // The lead first, which mostly holds the root element; else the prefix.
    RootTag root = rootStartTag(lead);
    const QByteArray *scanned = &lead;
    if (root.kind == RootTag::Kind::Ended && lead.size() >= LeadBytes) {
        scanned = &header.prefix();
        root = rootStartTag(*scanned);
    }
    if (root.kind == RootTag::Kind::Ended && header.pastLimit()) {
        PictureInfo info{PictureFormat::Svg, {}};
        info.sizePastLimit = true;
        return info;
    }
    // The reader takes the root's start tag alone, or, behind a DOCTYPE's own declarations, all
    // that was read.
    QXmlStreamReader reader;
    if (root.kind == RootTag::Kind::Found)
        reader.addData(scanned->mid(root.start, root.end - root.start));
    else if (root.kind == RootTag::Kind::Declarations)
        reader.addData(*scanned);
    else
        return std::nullopt;
    while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement) {
    }
    // Without the SVG namespace a browser shows nothing in an <img>.
    if (reader.tokenType() != QXmlStreamReader::StartElement || reader.name() != u"svg" ||
        reader.namespaceUri() != u"http://www.w3.org/2000/svg")
        return std::nullopt;
    const QXmlStreamAttributes attributes = reader.attributes();
    std::optional<double> width = svgLength(attributes.value(QLatin1String("width")).toString());
    std::optional<double> height = svgLength(attributes.value(QLatin1String("height")).toString());
    static const QRegularExpression separators(QStringLiteral(R"([\s,]+)"));
    const QStringList box = attributes.value(QLatin1String("viewBox")).toString().trimmed().split(separators);
    if (box.size() == 4 && box[2].toDouble() > 0 && box[3].toDouble() > 0) {
        const double boxWidth = box[2].toDouble(), boxHeight = box[3].toDouble();
        if (width && !height)
            height = *width * boxHeight / boxWidth;
        else if (height && !width)
            width = *height * boxWidth / boxHeight;
        else if (!width && !height)
            width = boxWidth, height = boxHeight;
    }
    QSize size;
    if (width && height)
        size = pixelSize(qRound64(*width), qRound64(*height));
    return PictureInfo{PictureFormat::Svg, size};
}

PictureInfo knownPictureInfo(Header &header)
{
    const QByteArray &lead = header.lead();
    if (auto info = gif(lead))
        return *info;
    if (auto info = png(lead))
        return *info;
    if (auto info = jpeg(header))
        return *info;
    if (auto info = webp(lead))
        return *info;
    if (auto info = bmp(lead))
        return *info;
    if (auto info = ico(header))
        return *info;
    if (auto info = avif(header))
        return *info;
    if (auto info = svg(header))
        return *info;
    return {};
}

PictureInfo pictureInfo(Header &header)
{
    PictureInfo info = knownPictureInfo(header);
    if (info.format != PictureFormat::Unknown && !info.size.isValid() && header.pastLimit())
        info.sizePastLimit = true;
    return info;
}

} // namespace

PictureInfo readPictureInfo(const QString &path)
{
    return readPictureFile(AT_FDCWD, path).info;
}

PictureFile readPictureFile(int folderDescriptor, const QString &name, bool countNames)
{
    // Without waiting: a pipe under a picture's name is no picture.
    const int descriptor = ::openat(folderDescriptor, QFile::encodeName(name).constData(),
                                    O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    PictureFile picture;
    if (descriptor < 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            picture.unreadable = qt_error_string(errno);
        return picture;
    }
    const auto closed = qScopeGuard([descriptor] { ::close(descriptor); });
    int readError = 0;
    QByteArray lead = readAt(descriptor, 0, LeadBytes, &readError);
    if (readError != 0 && readError != EISDIR) {
        picture.unreadable = qt_error_string(readError);
        return picture;
    }
    picture.bytes = lead.size(); // a read short of what was asked is the whole file
    if (lead.size() == LeadBytes || countNames) {
        struct stat status = {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return {};
        picture.bytes = status.st_size;
        picture.otherNames = status.st_nlink > 1;
    }
    Header header(descriptor, std::move(lead), picture.bytes);
    picture.info = pictureInfo(header);
    return picture;
}
