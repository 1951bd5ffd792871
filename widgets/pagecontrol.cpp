/*
 * Tab-bar tabs are painted directly in three flat colours. The current tab gets the style's focus
 * frame when the bar has focus. hovered tracks the tab under the pointer, so only the tabs whose
 * shade changes are repainted. PageControl only installs this bar in place of the default one.
 */
#include "widgets/pagecontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
const QColor TabColour(0x3a, 0x5a, 0x8a);
const QColor ShownColour(0x1f, 0x3d, 0x6b);
const QColor HoverColour(0x5c, 0x85, 0xc4);
constexpr int TabHeight = 25, CaptionPadding = 6;
} // namespace

PageTabBar::PageTabBar(QWidget *parent) : QTabBar(parent)
{
    setElideMode(Qt::ElideNone);
    setDrawBase(false);
    // Mouse tracking delivers moves with no button held, which hover tracking needs.
    setMouseTracking(true);
}

QSize PageTabBar::tabSizeHint(int index) const
{
    // For example, a 50-pixel caption gives a tab 62 by 25. The minimum hint is the same size, so
    // tabs are never shrunk.
    return {fontMetrics().horizontalAdvance(tabText(index)) + 2 * CaptionPadding, TabHeight};
}

void PageTabBar::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    p.setFont(font());
    for (int i = 0; i < count(); ++i) {
        const QRect tab = tabRect(i);
        // Tabs outside the repainted region are skipped, so a hover update redraws only one or two
        // tabs.
        if (!event->rect().intersects(tab))
            continue;
        // The current tab keeps its darker colour even under the pointer.
        p.fillRect(tab, i == currentIndex() ? ShownColour : i == hovered ? HoverColour : TabColour);
        p.setPen(Qt::white);
        p.drawText(tab, Qt::AlignCenter, tabText(i));
        if (i == currentIndex() && hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = tab.adjusted(2, 2, -2, -2);
            focus.backgroundColor = ShownColour;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
}

void PageTabBar::mouseMoveEvent(QMouseEvent *event)
{
    // tabAt gives -1 off every tab. Both the old and the new tab are repainted so that the light
    // shade moves.
    const int now = tabAt(event->position().toPoint());
    if (now != hovered) {
        if (hovered >= 0)
            update(tabRect(hovered));
        hovered = now;
        if (hovered >= 0)
            update(tabRect(hovered));
    }
    QTabBar::mouseMoveEvent(event);
}

void PageTabBar::leaveEvent(QEvent *event)
{
    if (hovered >= 0)
        update(tabRect(hovered));
    // Leaving the bar clears the hover after repainting the tab that had it.
    hovered = -1;
    QTabBar::leaveEvent(event);
}

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    auto *tabs = new PageTabBar(this);
    tabs->setObjectName(QStringLiteral("qt_tabwidget_tabbar")); // the name QTabWidget gives its own bar
    // The bar must be set before any tab is added.
    setTabBar(tabs);
}
