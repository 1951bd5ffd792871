/*
 * Draws a label's text on a rounded plate in the palette's window colour, sized to the text and
 * clipped to the widget. The text is laid out once into a cached QStaticText and laid out again
 * only when the text or font changes.
 */
#include "widgets/nameplate.h"

#include <QPainter>
#include <QStyle>

NamePlate::NamePlate(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    // paintEvent reads the plate colour and caption colour back from the palette, so a later
    // palette change recolours both.
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    pal.setColor(QPalette::Window, plateColour());
    setPalette(pal);
}

void NamePlate::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    // The font is compared too, because a new font changes size and shaping without changing the
    // text.
    if (text() != laidText || font() != laidFont) {
        laidText = text();
        laidFont = font();
        textSize = fontMetrics().size(0, laidText);
        laid = QStaticText(laidText);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), laidFont);
    }
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect textRect = QStyle::alignedRect(layoutDirection(), alignment(), textSize, contentsRect());
    // The plate reaches 3 pixels either side of the text, but never past the widget.
    const QRect plate = textRect.adjusted(-3, 0, 3, 0).intersected(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::Window));
    p.drawRoundedRect(plate, 3, 3);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(laidFont);
    // Centred in the text's box as drawText would place it.
    const QSizeF size = laid.size();
    p.drawStaticText(QPointF(textRect.x() + (textRect.width() - size.width()) / 2,
                             textRect.y() + (textRect.height() - size.height()) / 2),
                     laid);
}
