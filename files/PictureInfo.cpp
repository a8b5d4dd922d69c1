/*
 * Tells a picture's format and pixel size from its header bytes. readPictureFile opens the file,
 * reads the first bytes and puts them with the descriptor into a Header, and pictureInfo offers
 * that to one reader per format until one accepts it. A reader's nullopt passes the file on to the
 * next; an info with an invalid size means the format is clear but the size is not, and ends the
 * search. Readers whose size may lie further in take the whole Header and fetch more through it,
 * so the descriptor must stay open until they are done.
 */
#include "files/PictureInfo.h"

#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QXmlStreamReader>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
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
// An SVG's root element may come after a long prologue (comments, a DOCTYPE).
constexpr qint64 SvgPieceBytes = 16 * 1024;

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

// count bytes from offset, fewer where the file ends; the descriptor's own position stays.
QByteArray readAt(int descriptor, qint64 offset, qint64 count)
{
    if (offset < 0 || count <= 0)
        return {};
    QByteArray bytes(count, Qt::Uninitialized);
    qint64 got = 0;
    // pread may give less than asked for without being at the end, so only a zero or an error
    // stops the loop early.
    while (got < count) {
        const ssize_t part =
            ::pread(descriptor, bytes.data() + got, size_t(count - got), off_t(offset + got));
        if (part < 0 && errno == EINTR)
            continue;
        // An error ends the reading as the end of the file does: callers see only a short array
        // and must check its size.
        if (part <= 0)
            break;
        got += part;
    }
    // The array was made uninitialized, so what was not filled has to be cut off.
    bytes.truncate(got);
    return bytes;
}

// The first bytes of an open file and the way to the rest of it. The descriptor is borrowed:
// whoever opened it closes it, after the last call here.
class Header
{
public:
    Header(int descriptor, QByteArray lead, qint64 size)
        : m_descriptor(descriptor), m_size(size), m_lead(std::move(lead))
    {}

    qint64 size() const { return m_size; }
    const QByteArray &lead() const { return m_lead; }

    // count bytes from offset, fewer where the file ends.
    QByteArray at(qint64 offset, qint64 count)
    {
        // A lead shorter than asked for is the whole file.
        if (offset + count <= m_lead.size() || m_lead.size() < LeadBytes)
            return m_lead.mid(offset, count);
        // A range that crosses the end of the lead is read whole from the file, not pieced
        // together: 16 bytes from 504 would end at 520, past the 512 held.
        return read(offset, count);
    }

    QByteArray read(qint64 offset, qint64 count) const { return readAt(m_descriptor, offset, count); }

private:
    const int m_descriptor;
    const qint64 m_size;
    const QByteArray m_lead;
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

bool isStartOfFrame(uchar marker)
{
    // C4 (Huffman tables), C8 (reserved) and CC (arithmetic conditioning) share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments from marker to marker until a frame header turns up. Each pass moves the
// offset on by at least one byte, so even a damaged file comes to an end, where at() returns too
// little.
std::optional<PictureInfo> jpeg(Header &header)
{
    const QByteArray &lead = header.lead();
    if (!lead.startsWith("\xFF\xD8\xFF"))
        return std::nullopt;
    qint64 offset = 2;
    for (;;) {
        // Nine bytes reach just to the end of a frame header's size: marker 2, length 2, precision
        // 1, height 2, width 2. Other segments need only the first four, so a shorter answer is
        // not yet a failure.
        const QByteArray segment = header.at(offset, 9);
        if (segment.size() < 2 || uchar(segment[0]) != 0xFF)
            break;
        const uchar marker = uchar(segment[1]);
        if (marker == 0xFF) { // fill byte
            ++offset;
            continue;
        }
        // These markers stand alone, with no length after them; taking the next two bytes for one
        // would jump to a wrong place.
        if (marker == 0x01 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7)) {
            offset += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA || segment.size() < 4)
            break; // the picture data begins before any frame header
        if (isStartOfFrame(marker)) {
            if (segment.size() < 9)
                break;
            // The height comes before the width in the file, so the offsets are swapped here.
            return PictureInfo{PictureFormat::Jpeg, pixelSize(be16(segment, 7), be16(segment, 5))};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 2 + 2 + 16 = 20.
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

// One box of the file; its content runs from content up to, but not including, end.
struct Box {
    QByteArray type;
    qint64 content = 0; // offset of the box's content
    qint64 end = 0;
};

// Reads the box header at offset; limit is the end of the enclosing box or of the file. A box that
// would reach past it gives none. With size 24 at offset 32, content is 40 and end is 56.
std::optional<Box> boxAt(Header &source, qint64 offset, qint64 limit)
{
    const QByteArray header = source.at(offset, 16);
    if (header.size() < 8)
        return std::nullopt;
    Box box{header.mid(4, 4), offset + 8, 0};
    quint64 size = be32(header, 0);
    // A size of 1 says that the real one follows as 64 bits, which makes the header 16 bytes long;
    // 0 says that the box runs to the limit.
    if (size == 1) {
        if (header.size() < 16)
            return std::nullopt;
        size = qFromBigEndian<quint64>(at(header, 8));
        box.content += 8;
    } else if (size == 0) {
        size = quint64(limit - offset);
    }
    // Compared unsigned, before the cast, so that a huge 64-bit size cannot turn negative. As a
    // box is never smaller than its own header, end lies past offset, and findBox relies on that
    // to move on.
    if (size < quint64(box.content - offset) || size > quint64(limit - offset))
        return std::nullopt;
    box.end = offset + qint64(size);
    return box;
}

// Looks only among the boxes side by side from from to limit, not inside them; one malformed box
// ends the search.
std::optional<Box> findBox(Header &source, qint64 from, qint64 limit, const char *type)
{
    while (from < limit) {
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
    const std::optional<Box> meta = findBox(source, ftyp->end, length, "meta");
    if (!meta)
        return info;
    // meta is a full box: four bytes of version and flags come before its children.
    const std::optional<Box> iprp = findBox(source, meta->content + 4, meta->end, "iprp");
    const std::optional<Box> ipco = iprp ? findBox(source, iprp->content, iprp->end, "ipco") : std::nullopt;
    if (!ipco)
        return info;
    // Tiles of a grid, thumbnails and the alpha plane have their own extents; the primary
    // picture's is the largest.
    for (qint64 from = ipco->content; from < ipco->end;) {
        const std::optional<Box> ispe = findBox(source, from, ipco->end, "ispe");
        if (!ispe)
            break;
        // Four bytes of version and flags, then width and height with four bytes each.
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

std::optional<PictureInfo> svg(Header &header)
{
    const QByteArray &lead = header.lead();
    QByteArray start = lead.startsWith("\xEF\xBB\xBF") ? lead.mid(3) : lead;
    const qsizetype firstMark = start.indexOf('<');
    // Only white space, after an optional byte order mark, may come before the first "<"; this
    // spares other files the XML reader.
    if (firstMark < 0 || !start.left(firstMark).trimmed().isEmpty())
        return std::nullopt;
    // Fed piece by piece: only what comes before the first element is read.
    QXmlStreamReader reader(lead);
    qint64 fed = lead.size();
    for (;;) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndDocument)
            break;
        if (token != QXmlStreamReader::Invalid)
            continue;
        // Running out of data is the one error that more bytes can mend. Any other leaves this
        // empty, which ends the loop, as the end of the file does.
        const QByteArray more = reader.error() == QXmlStreamReader::PrematureEndOfDocumentError
                                    ? header.read(fed, SvgPieceBytes)
                                    : QByteArray();
        if (more.isEmpty())
            break;
        fed += more.size();
        reader.addData(more);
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
    // The viewBox supplies what is missing: with width 200 and a box of 100 by 50, the height
    // becomes 200 * 50 / 100 = 100. Where both sides are given it is not used.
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

// The order matters little to the formats with a signature; SVG comes last because it needs an XML
// parser.
PictureInfo pictureInfo(Header &header)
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
    if (descriptor < 0)
        return {};
    const auto closed = qScopeGuard([descriptor] { ::close(descriptor); });
    QByteArray lead = readAt(descriptor, 0, LeadBytes);
    PictureFile picture;
    picture.bytes = lead.size(); // a read short of what was asked is the whole file
    // A full lead does not tell how long the file is, so its status must. This also turns away
    // whatever is not an ordinary file.
    if (lead.size() == LeadBytes || countNames) {
        struct stat status = {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return {};
        picture.bytes = status.st_size;
        picture.otherNames = status.st_nlink > 1;
    }
    // The lead is moved away here, so its size had to be taken before.
    Header header(descriptor, std::move(lead), picture.bytes);
    picture.info = pictureInfo(header);
    return picture;
}
