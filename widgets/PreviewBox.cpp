#include "widgets/PreviewBox.h"

#include "data/Artwork.h"
#include "widgets/Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMouseEvent>

PreviewBox::PreviewBox(QWidget *parent) : QLabel(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(Border);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xFF, 0xC0, 0x80));
    setPalette(colours);
    setFocusPolicy(Qt::ClickFocus);
}

bool PreviewBox::showPicture(const QString &path)
{
    // The file of that very name only: given a name, Qt's reader would try it with other
    // suffixes, and a pipe would keep it waiting for data that never comes.
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    QPixmap picture = Artwork::shippedPicture(file);
    if (picture.isNull()) {
        QImageReader reader(&file);
        picture = QPixmap::fromImage(reader.read());
        if (picture.isNull())
            return false;
    }
    setPixmap(picture);
    resize(picture.width() + 2 * Border, picture.height() + 2 * Border);
    return true;
}

void PreviewBox::showNothing()
{
    clear();
}

void PreviewBox::resetSize()
{
    resize(twipsToPixels(WidthTwips), twipsToPixels(HeightTwips));
}

void PreviewBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void PreviewBox::focusOutEvent(QFocusEvent *event)
{
    QLabel::focusOutEvent(event);
    // Only another control taking the focus counts; a dialog over the window does not.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit lostFocus();
}
