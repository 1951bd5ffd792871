/*
 * Implements CellDelegate's text and size caches and its painting. laidOut and sizeHint both call
 * keepFor first, and keepFor empties both hashes together whenever the font differs from keptFont
 * or either hash reaches MaxKept entries. Every kept layout or size therefore belongs to keptFont.
 * paint draws the grid lines, then either hands the cell to QStyledItemDelegate or fills the
 * background, draws the cached static text and draws the focus frame itself.
 */
#include "widgets/celldelegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>

namespace {
// Enough for every cell of a tall grid and a few screens of scrolling.
constexpr qsizetype MaxKept = 4096;
} // namespace

void CellDelegate::keepFor(const QFont &font) const
{
    // Both hashes are cleared together even when only one is full, so they never hold entries for
    // different fonts. For example, the 4096th kept layout empties the sizes as well.
    if (font != keptFont || layouts.size() >= MaxKept || sizes.size() >= MaxKept) {
        layouts.clear();
        sizes.clear();
        keptFont = font;
    }
}

const QStaticText &CellDelegate::laidOut(const QString &text, const QFont &font) const
{
    keepFor(font);
    auto it = layouts.find(text);
    if (it == layouts.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.setPerformanceHint(QStaticText::AggressiveCaching);
        // Plain-text format makes markup-like strings draw as typed. Preparing with an identity
        // transform and the cell's font shapes the glyphs once, here, rather than on each paint.
        laid.prepare(QTransform(), font);
        it = layouts.insert(text, laid);
    }
    // The reference points into layouts, so paint uses it before any other call can clear or grow
    // the hash.
    return *it;
}

namespace {

// A cell of text alone: no check box, no icon.
bool isTextOnly(const QModelIndex &index)
{
    return !index.data(Qt::CheckStateRole).isValid() && !index.data(Qt::DecorationRole).isValid();
}

} // namespace

QSize CellDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Cells with a check box, an icon or their own size hint go to the base class uncached, since
    // a size keyed only by text would not account for them.
    if (!isTextOnly(index) || index.data(Qt::SizeHintRole).isValid())
        return QStyledItemDelegate::sizeHint(option, index);
    keepFor(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    auto it = sizes.find(text);
    // The key is the display text alone, so rows with equal text in the same font share one
    // measurement.
    if (it == sizes.end())
        it = sizes.insert(text, QStyledItemDelegate::sizeHint(option, index));
    return *it;
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    QStyle *style = option.widget ? option.widget->style() : nullptr;
    QRect cell = option.rect;
    if (gridColour.isValid()) {
        // For a 100x20 cell at the origin, the line is column x=99 and row y=19 over x=0..98; the
        // width minus one avoids drawing the corner twice. The cell then shrinks to 99x19, so
        // nothing painted later covers the lines.
        painter->fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), gridColour);
        painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width() - 1, 1), gridColour);
        cell.adjust(0, 0, -1, -1);
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // The same inner margin as the style's item text.
    const int margin = (style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) : 2) + 1;
    const QRect inner = cell.adjusted(margin, 0, -margin, 0);
    const bool textOnly = isTextOnly(index);
    // laid is null for empty text, which still gets its background and focus frame.
    const QStaticText *laid = text.isEmpty() || !textOnly ? nullptr : &laidOut(text, option.font);
    const bool elides = view && view->textElideMode() != Qt::ElideNone;
    // For example, text 120 pixels wide in a 93-pixel inner rect with ElideRight goes to the base
    // class for its ellipsis. Its rect is set to the shrunk cell so it stays inside the grid
    // lines.
    if (!textOnly || (laid && elides && laid->size().width() > inner.width())) {
        QStyleOptionViewItem within = option;
        within.rect = cell;
        QStyledItemDelegate::paint(painter, within, index);
        return;
    }

    // Disabled takes precedence over active.
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active)  ? QPalette::Active
                                                                                 : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(cell, option.palette.brush(group, QPalette::Highlight));
    } else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid()) {
        painter->fillRect(cell, qvariant_cast<QBrush>(background));
    }

    if (laid) {
        QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        // A selected cell ignores the model's foreground so its text keeps the highlighted-text
        // colour.
        if (!selected)
            if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.isValid())
                colour = qvariant_cast<QBrush>(foreground).color();
        const QSizeF size = laid->size();
        // Text taller than inner gets a negative offset and is centred around the middle.
        const QPointF at(inner.left(), inner.top() + (inner.height() - size.height()) / 2);
        // Saving and restoring keeps this cell's pen, font and clip from reaching the next cell.
        painter->save();
        painter->setPen(colour);
        painter->setFont(option.font);
        if (size.width() > inner.width() || size.height() > inner.height())
            painter->setClipRect(inner, Qt::IntersectClip);
        painter->drawStaticText(at, *laid);
        painter->restore();
    }

    if ((option.state & QStyle::State_HasFocus) && style) {
        QStyleOptionFocusRect focus;
        // Copies only the QStyleOption part: state, palette, rect, direction and the like.
        focus.QStyleOption::operator=(option);
        focus.rect = cell;
        // The keyboard-focus flag makes styles that draw the frame only after keyboard navigation
        // draw it for the current cell.
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
    }
}
