#pragma once
#include <QColor>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the plain text cells of the program's grids and lists: the cell's
// background, its text and the focus frame of the current cell. Each text is
// laid out once and kept, so a repaint draws glyphs already shaped; the kept
// layouts are dropped when the font changes or too many have gathered. A
// text too wide for its cell is clipped where the view elides nothing, and
// drawn by QStyledItemDelegate (with its ellipsis) where the view elides, as
// is a cell with a check box or an icon.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // QStyledItemDelegate's size, kept for each text: a list laid out again
    // with the same texts measures none of them again.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Grid lines drawn by the cells themselves, one pixel at each cell's
    // right and bottom edge, in place of the table's own (which the raster
    // engine draws line by line, at more cost than all the cells' text).
    void setGridLines(const QColor &colour) { gridColour = colour; }

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const;
    void keepFor(const QFont &font) const; // drops what was kept for another font
    mutable QHash<QString, QStaticText> layouts;
    mutable QHash<QString, QSize> sizes;
    mutable QFont keptFont;
    QColor gridColour; // invalid: no grid lines
};
