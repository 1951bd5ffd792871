#pragma once
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

// Paints the plain text cells of the program's grids and lists: the cell's
// background, its text clipped to the cell (no ellipsis) and the focus frame
// of the current cell. Each text is laid out once and kept, so a repaint
// draws glyphs already shaped; the kept layouts are dropped when the font
// changes or too many have gathered. Editing and size hints stay those of
// QStyledItemDelegate.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const QStaticText &laidOut(const QString &text, const QFont &font) const;
    mutable QHash<QString, QStaticText> layouts;
    mutable QFont layoutFont;
};
