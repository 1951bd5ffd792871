#include "widgets/celldelegate.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>

namespace {
// Enough for every cell of a tall grid and a few screens of scrolling.
constexpr qsizetype MaxLayouts = 4096;
} // namespace

const QStaticText &CellDelegate::laidOut(const QString &text, const QFont &font) const
{
    if (font != layoutFont || layouts.size() >= MaxLayouts) {
        layouts.clear();
        layoutFont = font;
    }
    auto it = layouts.find(text);
    if (it == layouts.end()) {
        QStaticText st(text);
        st.setTextFormat(Qt::PlainText);
        st.setPerformanceHint(QStaticText::AggressiveCaching);
        st.prepare(QTransform(), font);
        it = layouts.insert(text, st);
    }
    return *it;
}

void CellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QWidget *view = option.widget;
    QStyle *style = view ? view->style() : nullptr;
    const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (option.state & QStyle::State_Active)  ? QPalette::Active
                                                                                 : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
    } else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid()) {
        painter->fillRect(option.rect, qvariant_cast<QBrush>(background));
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        QColor colour = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        if (!selected)
            if (const QVariant foreground = index.data(Qt::ForegroundRole); foreground.isValid())
                colour = qvariant_cast<QBrush>(foreground).color();
        // The same inner margin as the style's item text.
        const int margin = (style ? style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) : 2) + 1;
        const QRect inner = option.rect.adjusted(margin, 0, -margin, 0);
        const QStaticText &laid = laidOut(text, option.font);
        const QSizeF size = laid.size();
        const QPointF at(inner.left(), inner.top() + (inner.height() - size.height()) / 2);
        painter->save();
        painter->setPen(colour);
        painter->setFont(option.font);
        if (size.width() > inner.width() || size.height() > inner.height())
            painter->setClipRect(inner, Qt::IntersectClip);
        painter->drawStaticText(at, laid);
        painter->restore();
    }

    if ((option.state & QStyle::State_HasFocus) && style) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = option.rect;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Window);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
    }
}
