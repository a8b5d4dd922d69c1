/*
 * Works out a button's sizes and outlines from its look and label, before anything is painted.
 * pictureSize() starts from the label's ink, adds icon, padding, border and margins, and
 * menuPictureSizes() then evens the results out across a menu. In the other direction, shapeRect()
 * takes the margins off a picture's size and shapePath() builds the outline inside that rectangle.
 * Text is measured along and across its own direction; only naturalShapeSize() swaps the two for
 * turned tabs.
 */
#include "look/ButtonGeometry.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
bool hasIcon(const Look &look)
{
    return !look.icon.isEmpty();
}

bool iconBeside(const Look &look)
{
    return look.iconSide == IconSide::Left || look.iconSide == IconSide::Right;
}

// The content's extent along the text and across it: ink width, the font's line height, the icon.
QSizeF contentSize(const Look &look, const QString &label)
{
    const QFontMetricsF metrics(lookFont(look));
    const double inkWidth = label.isEmpty() ? 0 : labelOutline(look, label).boundingRect().width();
    // The width is that of the ink, the height that of the font's line, so labels with and without
    // descenders come out equally high. Both round up to whole pixels.
    QSizeF content(std::ceil(inkWidth), std::ceil(metrics.ascent() + metrics.descent()));
    if (hasIcon(look)) {
        if (iconBeside(look)) {
            // The gap only separates icon from text, so an icon without a label adds just its own
            // size.
            content.rwidth() += look.iconSize + (label.isEmpty() ? 0 : look.iconGap);
            content.rheight() = std::max<double>(content.height(), look.iconSize);
        } else {
            content.rheight() += look.iconSize + (label.isEmpty() ? 0 : look.iconGap);
            content.rwidth() = std::max<double>(content.width(), look.iconSize);
        }
    }
    return content;
}

QSize naturalShapeSize(const Look &look, const QString &label)
{
    const QSizeF content = contentSize(look, label);
    const int along = int(content.width()) + 2 * look.padding + 2 * look.borderWidth;
    const int across = int(content.height()) + 2 * look.paddingY + 2 * look.borderWidth;
    // minWidth holds along the text, so for a turned tab it bounds the height. Content 61 wide
    // with padding 12 and border 1 gives 61 + 24 + 2 = 87, which a minWidth of 100 raises to 100.
    return textTurned(look) ? QSize(across, std::max(along, look.minWidth)) : QSize(std::max(along, look.minWidth), across);
}

// A glyph's outline, kept: FreeType hints each glyph at the font's own em size to make its path,
// which costs more than drawing it, and a menu's labels share most of their letters.
QPainterPath glyphOutline(const QRawFont &font, quint32 glyph)
{
    static QMutex mutex;
    static QHash<QString, QPainterPath> outlines;
    // The separator keeps the end of one field from running into the next. The pixel size belongs
    // to the key because the path comes out scaled to it.
    const QString key = font.familyName() + u'\x1f' + font.styleName() + u'\x1f' + QString::number(font.weight()) +
                        u'\x1f' + QString::number(int(font.style())) + u'\x1f' + QString::number(font.pixelSize()) +
                        u'\x1f' + QString::number(glyph);
    const QMutexLocker locker(&mutex);
    if (const auto found = outlines.constFind(key); found != outlines.constEnd())
        return *found;
    // Bounds the memory by dropping the whole table at once. Callers hold paths returned by value,
    // so clearing takes nothing from them.
    if (outlines.size() > 20000)
        outlines.clear();
    return outlines.insert(key, font.pathForGlyph(glyph)).value();
}

QSize withMargins(const Look &look, QSize shape)
{
    const ShapeMargins margins = shapeMargins(look);
    return {shape.width() + margins.left + margins.right, shape.height() + margins.top + margins.bottom};
}

void addCorner(QPainterPath &path, const QPointF &corner, double radius, double startAngle, QPointF centreShift)
{
    if (radius <= 0) {
        path.lineTo(corner);
        return;
    }
    // arcTo() takes the square around the full circle; centreShift moves that square from the
    // corner to where the circle touches both sides. Angles grow counter-clockwise in Qt, so the
    // sweep of -90 runs clockwise, the order in which shapePath() visits the corners.
    const QRectF arc(corner + centreShift, QSizeF(2 * radius, 2 * radius));
    path.arcTo(arc, startAngle, -90);
}
} // namespace

QFont lookFont(const Look &look)
{
    QFont font;
    font.setFamilies(look.fontFamilies);
    font.setPixelSize(look.fontSize);
    font.setWeight(QFont::Weight(look.fontWeight));
    font.setItalic(look.italic);
    font.setLetterSpacing(QFont::AbsoluteSpacing, look.letterSpacing);
    // Outlines without hinting are the same shapes at every size, so the 2x picture is the 1x one doubled.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool textTurned(const Look &look)
{
    return look.shape == LookShape::Tab && (look.tabEdge == TabEdge::Left || look.tabEdge == TabEdge::Right);
}

QPainterPath labelOutline(const Look &look, const QString &label)
{
    // The layout orders the runs and places each glyph; QPainterPath::addText would keep a
    // right-to-left run in the order it is stored.
    QTextLayout layout(label, lookFont(look));
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setTextDirection(label.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    // Moves the baseline to y = 0, so ink above it has negative y. The position has to be set
    // before endLayout().
    line.setPosition(QPointF(0, -line.ascent()));
    layout.endLayout();
    QPainterPath path;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            path.addPath(glyphOutline(font, glyphs[i]).translated(positions[i]));
    }
    return path;
}

QSize pictureSize(const Look &look, const QString &label)
{
    const bool fixedWidth = look.width > 0;
    const bool fixedHeight = look.height > 0;
    // With both sides fixed the label is not measured at all.
    const QSize natural = fixedWidth && fixedHeight ? QSize() : withMargins(look, naturalShapeSize(look, label));
    // A label of thousands of letters would ask for a picture of hundreds of megabytes.
    return {std::min(MaxPictureSide, fixedWidth ? look.width : natural.width()),
            std::min(MaxPictureSide, fixedHeight ? look.height : natural.height())};
}

QList<QSize> menuPictureSizes(const QList<Look> &looks, const QStringList &labels)
{
    QList<QSize> sizes;
    int widest = 0;
    int tallest = 0;
    for (qsizetype i = 0; i < looks.size(); ++i) {
        sizes << pictureSize(looks[i], labels.value(i));
        // A look with a fixed width keeps its own size below but still counts here. Natural widths
        // of 80, 120 and 95 in unturned looks that share their width all become 120.
        if (looks[i].sameWidth) {
            widest = std::max(widest, sizes.last().width());
            tallest = std::max(tallest, sizes.last().height());
        }
    }
    for (qsizetype i = 0; i < looks.size(); ++i) {
        // A turned tab's text runs down the picture: its "width" along the text is its height.
        if (!looks[i].sameWidth)
            continue;
        if (textTurned(looks[i]) && looks[i].height == 0)
            sizes[i].setHeight(tallest);
        else if (!textTurned(looks[i]) && looks[i].width == 0)
            sizes[i].setWidth(widest);
    }
    return sizes;
}

QRectF shapeRect(const Look &look, QSize picture)
{
    const ShapeMargins margins = shapeMargins(look);
    return QRectF(margins.left, margins.top, picture.width() - margins.left - margins.right,
                  picture.height() - margins.top - margins.bottom);
}

QPainterPath shapePath(const Look &look, const QRectF &outer, double inset)
{
    // Half the shorter side is the largest radius that fits: a 120 by 30 shape stops at 15, which
    // is also the radius of a pill. It is taken before the inset, which is subtracted from the
    // radii further down.
    const double most = std::min(outer.width(), outer.height()) / 2;
    const QRectF rect = outer.adjusted(inset, inset, -inset, -inset);
    double radius = 0;
    switch (look.shape) {
    case LookShape::Rectangle: break;
    case LookShape::Rounded:
    case LookShape::Tab: radius = std::min<double>(look.radius, most); break;
    case LookShape::Pill: radius = most; break;
    }
    // Radii of the top-left, top-right, bottom-right and bottom-left corners.
    double radii[4] = {radius, radius, radius, radius};
    // The straight side lies opposite tabEdge: a Top tab loses the radii of its two bottom
    // corners, a Left tab those of its two right ones.
    if (look.shape == LookShape::Tab) {
        switch (look.tabEdge) {
        case TabEdge::Top: radii[2] = radii[3] = 0; break;
        case TabEdge::Bottom: radii[0] = radii[1] = 0; break;
        case TabEdge::Left: radii[1] = radii[2] = 0; break;
        case TabEdge::Right: radii[0] = radii[3] = 0; break;
        }
    }
    // Shrinking each radius by the inset keeps the inner curve concentric with the outer one:
    // radius 8 at inset 1.5 becomes 6.5, and a square corner stays at 0.
    for (double &corner : radii)
        corner = std::max(0.0, corner - inset);
    radius = std::max(0.0, radius - inset);
    QPainterPath path;
    if (radius <= 0) {
        path.addRect(rect);
        return path;
    }
    path.moveTo(rect.left() + radii[0], rect.top());
    // arcTo() first draws the straight edge up to the arc's start. With the corner at (100, 0) and
    // radius 8, the square spans (84, 0) to (100, 16), and the arc runs from (92, 0) to (100, 8).
    addCorner(path, rect.topRight(), radii[1], 90, QPointF(-2 * radii[1], 0));
    addCorner(path, rect.bottomRight(), radii[2], 0, QPointF(-2 * radii[2], -2 * radii[2]));
    addCorner(path, rect.bottomLeft(), radii[3], 270, QPointF(0, -2 * radii[3]));
    addCorner(path, rect.topLeft(), radii[0], 180, QPointF(0, 0));
    path.closeSubpath();
    return path;
}

double labelRoom(const Look &look, const QString &label)
{
    // The icon and its gap are included through contentSize(). The result runs along the text, so
    // for a turned tab it compares with the shape's height, not its width.
    const QSizeF content = contentSize(look, label);
    return content.width() + 2 * look.padding + 2 * look.borderWidth;
}
