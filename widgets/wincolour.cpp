/*
 * Converts between the settings file's integer colours and QColor, measures contrast, and applies
 * colours to widgets through their palettes. Text colours are chosen from the background by
 * luminance. paintsOwnBackground attaches an event filter that fills the page's background before
 * the page paints itself.
 */
#include "widgets/wincolour.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <cmath>

QColor fromWinColour(int value, const QPalette &palette)
{
    const quint32 v = static_cast<quint32>(value);
    // With the top bit set, only the low byte picks a system colour from the given palette; any
    // index not listed gives the button face.
    if (v & 0x80000000u) {
        switch (v & 0xFF) {
        case 5: return palette.color(QPalette::Base);         // window background
        case 8: return palette.color(QPalette::Text);         // window text
        case 13: return palette.color(QPalette::Highlight);   // highlight
        case 15:                                              // button face
        default: return palette.color(QPalette::Button);
        }
    }
    // Byte 0 is red, byte 1 green and byte 2 blue; for example, 0x00FF8000 gives red 0, green 128
    // and blue 255.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

int toWinColour(const QColor &colour)
{
    // Alpha is dropped. The result is at most 0xFFFFFF, so its top bit is clear and it always
    // reads back as a plain colour.
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

double relativeLuminance(const QColor &colour)
{
    // Each sRGB channel is converted to linear light before weighting; for example, 128 gives
    // about 0.216.
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // toRgb makes colours held in other specs give their RGB channels.
    const QColor c = colour.toRgb();
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 added to both keeps the ratio finite for black; white on black gives 1.05 / 0.05 =
    // 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColour(const QColor &background)
{
    // At this luminance black and white contrast equally (about 4.58:1).
    return relativeLuminance(background) > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor readableShade(const QColor &colour, const QColor &background)
{
    const QColor target = readableTextColour(background);
    const QColor from = colour.toRgb();
    // Mixes the colour towards the readable text colour in 5% steps and returns the first mix that
    // reaches ReadableContrast. Step 0 is the colour itself; if no mix reaches it, the text colour
    // is returned.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
        const QColor c(mix(from.red(), target.red()), mix(from.green(), target.green()),
                       mix(from.blue(), target.blue()));
        if (contrastRatio(c, background) >= ReadableContrast)
            return c;
    }
    return target;
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, colour);
    pal.setColor(QPalette::WindowText, readableTextColour(colour));
    widget->setPalette(pal);
    // Auto-fill paints the widget with its Window role, and children inheriting the palette take
    // the same colours.
    widget->setAutoFillBackground(true);
}

namespace {

class OwnBackground : public QObject {
public:
    explicit OwnBackground(QWidget *page) : QObject(page) { page->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *page = static_cast<QWidget *>(watched);
            QPainter painter(page);
            // Fills only the damaged region with the background brush. Returning false lets the
            // page's own paintEvent draw on top.
            painter.fillRect(static_cast<QPaintEvent *>(event)->rect(), page->palette().brush(page->backgroundRole()));
        }
        return false;
    }
};

} // namespace

void paintsOwnBackground(QWidget *page)
{
    // With auto-fill off, Qt does not fill the background itself; the filter does.
    page->setAutoFillBackground(false);
    new OwnBackground(page);
}

void setButtonColour(QWidget *button, const QColor &colour)
{
    QPalette pal = button->palette();
    pal.setColor(QPalette::Button, colour);
    pal.setColor(QPalette::ButtonText, readableTextColour(colour));
    button->setPalette(pal);
}

void setFieldColour(QWidget *control, const QColor &colour)
{
    const QColor text = readableTextColour(colour);
    QPalette pal = control->palette();
    // Sets all three background roles with their text roles, so fields, button faces and plain
    // areas inside the control all take the colour.
    for (auto [back, fore] : {std::pair{QPalette::Base, QPalette::Text}, std::pair{QPalette::Button, QPalette::ButtonText},
                              std::pair{QPalette::Window, QPalette::WindowText}}) {
        pal.setColor(back, colour);
        pal.setColor(fore, text);
    }
    control->setPalette(pal);
}

void keepSystemColours(QWidget *widget)
{
    // Starts from the application's palette rather than the widget's, which may be inherited from
    // its parent.
    QPalette pal = QApplication::palette();
    pal.setResolveMask(~QPalette::ResolveMask(0)); // every role its own, none inherited
    widget->setPalette(pal);
}
