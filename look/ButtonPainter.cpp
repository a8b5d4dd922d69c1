/*
 * Paints a button as an image for one state and pixel ratio. The constructor settles the shape's
 * rectangle, the label's outline and its ink bounds; picture() then works from back to front:
 * shadow, fill, gloss, border, icon, text. What differs between states comes from stateLook() and
 * is handed down as drawn, while the geometry comes from m_look. shadowMask() keeps its masks
 * between calls, so calls on one object share changing state although they are const.
 */
#include "look/ButtonPainter.h"

#include "look/ButtonGeometry.h"
#include "look/ShadowBlur.h"

#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace {
QColor qColour(LookColour colour)
{
    return QColor(colour.red, colour.green, colour.blue, colour.alpha);
}

LookColour stop(const QList<LookColour> &colours, qsizetype index)
{
    // An index past the end repeats the last colour, so a single colour serves for every stop; an
    // empty list gives full transparency.
    return colours.isEmpty() ? LookColour{0, 0, 0, 0} : colours.value(index, colours.last());
}

// A gradient line as CSS draws one: through the centre, at the angle, long enough that its ends'
// perpendiculars touch the rectangle's corners.
QLinearGradient cssGradient(const QRectF &rect, double degrees, const QList<LookColour> &colours)
{
    const double radians = degrees * M_PI / 180;
    // In CSS 0 degrees points up and angles grow clockwise, while y grows downwards here, hence
    // the minus: 0 gives (0, -1) and 90 gives (1, 0).
    const QPointF direction(std::sin(radians), -std::cos(radians));
    // For 100 by 40 at 90 degrees this is 50, so the line runs from the left edge to the right
    // one; at 45 degrees it is 140 * 0.7071 / 2, about 49.5.
    const double half =
        (std::abs(rect.width() * direction.x()) + std::abs(rect.height() * direction.y())) / 2;
    QLinearGradient gradient(rect.center() - direction * half, rect.center() + direction * half);
    // Two or three stops: one colour is repeated at both ends, three lie at 0, 0.5 and 1, and
    // further colours are not used.
    const qsizetype stops = std::max<qsizetype>(2, std::min<qsizetype>(3, colours.size()));
    for (qsizetype i = 0; i < stops; ++i)
        gradient.setColorAt(double(i) / double(stops - 1), qColour(stop(colours, i)));
    return gradient;
}

// Just short of 0.5, because setting a second colour at the same position would replace the first
// and turn the hard edge into a blend.
constexpr double HalfWay = 0.4999;

// A gradient down the rectangle that turns from its upper colour to its lower one in the middle,
// at once: a fill in two halves without cutting the shape in two.
QLinearGradient halves(const QRectF &rect, LookColour upper, LookColour lower)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setColorAt(0, qColour(upper));
    gradient.setColorAt(HalfWay, qColour(upper));
    gradient.setColorAt(0.5, qColour(lower));
    gradient.setColorAt(1, qColour(lower));
    return gradient;
}

void fillMask(QImage &shadow, const QImage &mask, LookColour colour)
{
    for (int y = 0; y < mask.height(); ++y) {
        const uchar *coverage = mask.constScanLine(y);
        auto *pixels = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            // The target is premultiplied, so each channel is scaled by the alpha. Coverage 128
            // with a colour alpha of 100 gives (12800 + 127) / 255 = 50, and a red of 200 then
            // becomes (10000 + 127) / 255 = 39.
            const int alpha = (coverage[x] * colour.alpha + 127) / 255;
            pixels[x] = qRgba((colour.red * alpha + 127) / 255, (colour.green * alpha + 127) / 255,
                              (colour.blue * alpha + 127) / 255, alpha);
        }
    }
}
} // namespace

LookIcon readLookIcon(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    return {file.readAll(), path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)};
}

// Members are initialised in the order the class declares them, so m_outline must be declared
// before m_ink, which is measured from it.
ButtonDrawing::ButtonDrawing(const Look &look, const QString &label, QSize size, LookIcon icon)
    : m_look(look), m_label(label), m_size(size), m_icon(std::move(icon)), m_shape(shapeRect(look, size)),
      m_outline(labelOutline(look, label)), m_ink(m_outline.boundingRect())
{
}

QImage ButtonDrawing::picture(ButtonState state, int ratio) const
{
    QImage image(m_size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // From here on a painter on this image works in 1x units; code that writes its scan lines
    // still sees real pixels.
    image.setDevicePixelRatio(ratio);
    const StateLook drawn = stateLook(m_look, state);
    // Overwrites pixels instead of blending, so it must come before the painter draws. The state's
    // offset is applied afterwards and moves only shape and content.
    paintShadow(image, drawn, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(0, drawn.offset);
    paintShape(painter, drawn);
    paintContent(painter, drawn, ratio);
    return image;
}

void ButtonDrawing::paintShadow(QImage &image, const StateLook &drawn, int ratio) const
{
    if (drawn.shadowColour.alpha == 0 || (m_look.shadowBlur == 0 && m_look.shadowX == 0 && m_look.shadowY == 0))
        return;
    fillMask(image, shadowMask(ratio), drawn.shadowColour);
}

const QImage &ButtonDrawing::shadowMask(int ratio) const
{
    // Every state casts the same shadow in its own colour: blurred once per ratio.
    QImage &mask = m_shadowMasks[ratio == 2 ? 1 : 0];
    if (!mask.isNull())
        return mask;
    mask = QImage(m_size * ratio, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        // No device pixel ratio is set on the mask, so the scaling is done by hand; the blur below
        // is multiplied by the ratio for the same reason. The enclosing block ends the painter
        // before the mask is blurred.
        painter.scale(ratio, ratio);
        // The shadow stays where the normal button casts it: a click presses the button towards it.
        painter.fillPath(shapePath(m_look, m_shape.translated(m_look.shadowX, m_look.shadowY)), Qt::black);
    }
    blurMask(mask, m_look.shadowBlur * ratio);
    return mask;
}

void ButtonDrawing::paintShape(QPainter &painter, const StateLook &drawn) const
{
    const QPainterPath outline = shapePath(m_look, m_shape);
    switch (m_look.fill) {
    case FillKind::Solid: painter.fillPath(outline, qColour(stop(drawn.fillColours, 0))); break;
    case FillKind::Split: painter.fillPath(outline, halves(m_shape, stop(drawn.fillColours, 0), stop(drawn.fillColours, 1))); break;
    case FillKind::Gradient:
        painter.fillPath(outline, cssGradient(m_shape, m_look.gradientAngle, drawn.fillColours));
        break;
    }
    if (m_look.gloss > 0) {
        QLinearGradient shine = halves(m_shape, {255, 255, 255, quint8(std::lround(190 * m_look.gloss))}, {255, 255, 255, 0});
        // Replaces the stop that halves() set at this position, so the shine fades from 190 to 50
        // times the gloss and then stops at the middle: for a gloss of 0.5, alpha 95 down to 25.
        shine.setColorAt(HalfWay, QColor(255, 255, 255, int(std::lround(50 * m_look.gloss))));
        painter.fillPath(shapePath(m_look, m_shape, m_look.borderWidth), shine);
    }
    if (m_look.borderWidth > 0 && drawn.borderColour.alpha > 0) {
        // A pen paints half its width to each side of the path, so this inset keeps the border
        // within the shape: a width of 3 at inset 1.5 covers the outer 3 pixels.
        painter.strokePath(shapePath(m_look, m_shape, m_look.borderWidth / 2.0),
                           QPen(qColour(drawn.borderColour), m_look.borderWidth, Qt::SolidLine, Qt::FlatCap,
                                Qt::MiterJoin));
    }
}

void ButtonDrawing::paintContent(QPainter &painter, const StateLook &drawn, int ratio) const
{
    const bool turned = textTurned(m_look);
    const QPointF centre = m_shape.center();
    // Makes the shape's centre the origin before any turn, so the layout below is the same for
    // turned and upright text. A Left tab then reads upwards, a Right tab downwards.
    painter.translate(centre);
    if (turned)
        painter.rotate(m_look.tabEdge == TabEdge::Left ? -90 : 90);
    // The content's frame, centred at the origin, along the text and across it.
    const double along = turned ? m_shape.height() : m_shape.width();
    const double inset = m_look.padding + m_look.borderWidth;

    const bool icon = !m_icon.isNull();
    const bool beside = m_look.iconSide == IconSide::Left || m_look.iconSide == IconSide::Right;
    const double gap = icon && !m_label.isEmpty() ? m_look.iconGap : 0;
    const double iconSize = icon ? m_look.iconSize : 0;
    // Ink, gap and icon are aligned as one group. Ink 60, gap 6 and a 16 pixel icon beside it make
    // 82; along 200 with an inset of 10, left is -41 centred, -90 aligned left and 100 - 10 - 82 =
    // 8 aligned right.
    const double groupWidth = beside ? m_ink.width() + gap + iconSize : std::max(m_ink.width(), iconSize);
    const double groupHeight = beside ? std::max(m_ink.height(), iconSize) : m_ink.height() + gap + iconSize;

    double left = -groupWidth / 2;
    if (m_look.alignment == TextAlignment::Left)
        left = -along / 2 + inset;
    else if (m_look.alignment == TextAlignment::Right)
        left = along / 2 - inset - groupWidth;
    const double top = -groupHeight / 2;

    QPointF inkTopLeft(left, -m_ink.height() / 2);
    QRectF iconRect;
    if (icon) {
        switch (m_look.iconSide) {
        case IconSide::Left:
            iconRect = QRectF(left, -iconSize / 2, iconSize, iconSize);
            inkTopLeft.rx() += iconSize + gap;
            break;
        case IconSide::Right: iconRect = QRectF(left + m_ink.width() + gap, -iconSize / 2, iconSize, iconSize); break;
        case IconSide::Top:
            iconRect = QRectF(left + (groupWidth - iconSize) / 2, top, iconSize, iconSize);
            inkTopLeft = QPointF(left + (groupWidth - m_ink.width()) / 2, top + iconSize + gap);
            break;
        case IconSide::Bottom:
            iconRect = QRectF(left + (groupWidth - iconSize) / 2, top + m_ink.height() + gap, iconSize, iconSize);
            inkTopLeft = QPointF(left + (groupWidth - m_ink.width()) / 2, top);
            break;
        }
        paintIcon(painter, iconRect, drawn.textColour, ratio);
    }
    if (m_label.isEmpty())
        return;
    // The outline starts from its baseline, not its ink. Subtracting the ink's corner puts the
    // visible letters at inkTopLeft, so they are centred by what is seen and not by the font's
    // line height.
    const QPainterPath text = m_outline.translated(inkTopLeft - m_ink.topLeft());
    if (drawn.textShadowColour.alpha > 0 && (m_look.textShadowX != 0 || m_look.textShadowY != 0))
        painter.fillPath(text.translated(m_look.textShadowX, m_look.textShadowY), qColour(drawn.textShadowColour));
    painter.fillPath(text, qColour(drawn.textColour));
}

void ButtonDrawing::paintIcon(QPainter &painter, const QRectF &rect, LookColour tint, int ratio) const
{
    const QSize pixels = (rect.size() * ratio).toSize();
    QImage icon(pixels, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    {
        QPainter iconPainter(&icon);
        iconPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (m_icon.svg) {
            QSvgRenderer svg(m_icon.bytes);
            svg.render(&iconPainter, QRectF(QPointF(0, 0), QSizeF(pixels)));
        } else {
            iconPainter.drawImage(QRectF(QPointF(0, 0), QSizeF(pixels)), QImage::fromData(m_icon.bytes));
        }
        if (m_look.iconTinted) {
            // SourceIn keeps the alpha already drawn and replaces its colour. That needs an image
            // holding the icon alone: on the button's own image the fill would also recolour the
            // shape behind it.
            iconPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            iconPainter.fillRect(icon.rect(), qColour(tint));
        }
    }
    // Makes drawImage() count these as device pixels: at ratio 2 an icon of 16 units is held in 32
    // pixels and still drawn 16 units wide.
    icon.setDevicePixelRatio(ratio);
    painter.drawImage(rect.topLeft(), icon);
}
