#pragma once
#include <QTabBar>
#include <QTabWidget>

// The tabs of the main window's pages: white captions on blue, the page
// shown darker and the tab under the pointer lighter, each tab 25 pixels
// high with 6 pixels either side of its caption. Painted directly: a style
// sheet would route every repaint of the bar through the style-sheet engine.
class PageTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit PageTabBar(QWidget *parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int hovered = -1;
};

// A tabbed page control with those tabs.
class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget *parent = nullptr);
};
