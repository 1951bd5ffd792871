/*
 * A one-off event filter, parented to the widget, runs a stored step on the widget's first Show
 * event, then removes itself and is deleted. setPictureOnShow uses it to load a label's pixmap
 * late.
 */
#include "widgets/pictureonshow.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace {

class FirstShow : public QObject {
public:
    FirstShow(QWidget *widget, std::function<void()> step) : QObject(widget), step(std::move(step))
    {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            step();
            deleteLater();
        }
        // Returning false lets the Show event still reach the widget.
        return false;
    }

private:
    std::function<void()> step;
};

} // namespace

void onFirstShow(QWidget *widget, std::function<void()> step)
{
    new FirstShow(widget, std::move(step));
}

void setPictureOnShow(QLabel *label, const QString &path)
{
    onFirstShow(label, [label, path] { label->setPixmap(QPixmap(path)); });
}
