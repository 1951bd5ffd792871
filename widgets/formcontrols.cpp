/*
 * Helpers that create child widgets at fixed coordinates on a parent, give them object names, and
 * read or change their state. List boxes get a CellDelegate. Titles and windows defer part of
 * their sizing or placement to onFirstShow. A validator cleans what is typed into line edits, and
 * small helpers map combo-box and list selections to text or row numbers.
 */
#include "widgets/formcontrols.h"
#include "widgets/celldelegate.h"
#include "widgets/fonts.h"
#include "widgets/keyguard.h"
#include "widgets/pictureonshow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QScreen>

QLabel *addLabel(const QString &text, QWidget *parent, int x, int y)
{
    auto *l = new QLabel(text, parent);
    l->move(x, y);
    return l;
}

QLabel *addLabel(const QString &text, QWidget *parent, int x, int y, int w, int h, const QFont *font)
{
    QLabel *l = addLabel(text, parent, x, y);
    if (font)
        l->setFont(*font);
    l->adjustSize();
    // A negative w or h keeps what adjustSize fitted to the text; w=200, h=-1 gives a 200-wide
    // label of the text's height.
    l->resize(w < 0 ? l->width() : w, h < 0 ? l->height() : h);
    return l;
}

QLabel *addTitle(const QString &text, QWidget *sheet)
{
    // Sized to its text when its sheet is first shown: start-up loads no
    // title font for sheets the manager has not opened.
    QLabel *l = addLabel(text, sheet, 12, 8);
    l->setFont(titleFont());
    onFirstShow(l, [l] { l->adjustSize(); });
    return l;
}

QListWidget *addListBox(QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *list = new QListWidget(parent);
    // Parented to the list, the delegate is deleted with it.
    list->setItemDelegate(new CellDelegate(list));
    nameControl(list, name);
    list->setGeometry(x, y, w, h);
    return list;
}

QPushButton *addButton(const QString &text, QWidget *parent, const char *name, int x, int y, int w, int h)
{
    auto *b = new QPushButton(text, parent);
    nameControl(b, name);
    b->setGeometry(x, y, w, h);
    return b;
}

void nameControl(QObject *control, const char *name)
{
    // The name is read as Latin-1.
    control->setObjectName(QString::fromLatin1(name));
}

QComboBox *addPickList(QWidget *parent, const QStringList &items, int x, int y, int width)
{
    auto *box = new QComboBox(parent);
    pickOnly(box);
    box->addItems(items);
    // With index -1 nothing is picked, and chosenText returns an empty string until the user
    // chooses.
    box->setCurrentIndex(-1);
    box->setGeometry(x, y, width, 22);
    return box;
}

namespace {

// Refuses a comma; drops line breaks and other control characters from
// what is typed or pasted, so "Smith" followed by CR LF lands as "Smith".
class SingleFieldValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        // Invalid makes the line edit reject the whole edit, so a typed or pasted comma changes
        // nothing.
        if (input.contains(u','))
            return Invalid;
        // Walking backwards keeps the indices still to check unshifted. The cursor moves back once
        // per removed character before it: "Smith\r\n" with pos 7 becomes "Smith" with pos 5.
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            const char16_t c = input.at(i).unicode();
            if (c < 0x20 || c == 0x7F) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        return Acceptable;
    }
};

} // namespace

void refuseCommas(QLineEdit *field)
{
    field->setValidator(new SingleFieldValidator(field));
}

QString chosenText(const QComboBox *box)
{
    return box->currentIndex() < 0 ? QString() : box->currentText();
}

int selectedEntry(const QListWidget *list)
{
    const QListWidgetItem *item = list->currentItem();
    // A current item that is not selected, for example after a Ctrl-click deselects it, counts as
    // no entry.
    return item && item->isSelected() ? list->row(item) : -1;
}

void deleteSelected(QListWidget *list)
{
    if (const int row = selectedEntry(list); row >= 0)
        delete list->takeItem(row);
}

void showEntries(QListWidget *list, const QStringList &texts)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown.append(list->item(i)->text());
    // An unchanged list is left alone, which keeps its selection and scroll position.
    if (shown == texts)
        return;
    list->clear();
    list->addItems(texts);
    if (list->isVisible())
        list->doItemsLayout(); // now, not after the next paint: one paint shows the entries
}

void centreOnScreen(QWidget *window, const QSize &outer)
{
    // A window not yet on a screen falls back to the primary screen; with neither, the window
    // stays where it is.
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // A 1920x1040 free area at the origin and an 800x600 frame place the window at (560, 220).
    window->move(free.x() + (free.width() - outer.width()) / 2, free.y() + (free.height() - outer.height()) / 2);
}

void centreOnScreen(QWidget *window)
{
    // Placed now with the frame size known so far, so the window is already near centre before it
    // is first shown.
    centreOnScreen(window, window->frameGeometry().size());
    // Again when first shown, its frame known by then.
    onFirstShow(window, [window] { centreOnScreen(window, window->frameGeometry().size()); });
}
