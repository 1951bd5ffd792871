/*
 * A single-cell table view over a model that marks some cells as fixed by leaving them
 * unselectable. Clicks, keyboard moves and the selection are all kept on selectable cells. selCol
 * and selRow remember the last selectable cell chosen; selectCell, mouse presses and
 * currentChanged update them. keepSelection restores that cell after the model resets or loses
 * rows. The delegate draws the grid lines, so the table's own grid is switched off. cell, cellRect
 * and widenToText use model() directly, so they need setModel first.
 */
#include "widgets/gridview.h"
#include "widgets/celldelegate.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyle>
#include <algorithm>

GridView::GridView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets setColumnWidth and setDefaultRowHeight go below the minimum section size
    // the header would otherwise keep.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(30);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    // The cells draw the grid lines, in the colour the table would.
    auto *cells = new CellDelegate(this);
    // The option is filled from this view, so the style answers the grid-colour hint for this
    // widget's palette and state.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // styleHint returns an int, which is reread as a QRgb with its alpha.
    cells->setGridLines(QColor::fromRgba(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this))));
    // The table's own grid is off, so the lines are not drawn twice.
    setShowGrid(false);
    setItemDelegate(cells);
    setDefaultRowHeight(16);
}

void GridView::setModel(QAbstractItemModel *m)
{
    QTableView::setModel(m);
    // A new set of rows is laid out at once, scroll bars included, not after
    // the next paint: else the grid is painted once at the old width and
    // again when its scroll bar appears.
    connect(m, &QAbstractItemModel::modelReset, this, [this] {
        doItemsLayout();
        QCoreApplication::sendPostedEvents(this); // the scroll bars shown or hidden
    });
    // This is connected after the layout lambda, so it runs against the new layout. It also runs
    // when rows are removed, where the remembered row may no longer exist.
    connect(m, &QAbstractItemModel::modelReset, this, &GridView::keepSelection);
    connect(m, &QAbstractItemModel::rowsRemoved, this, &GridView::keepSelection);
    // The first player cell starts selected.
    for (int c = 0; c < m->columnCount() && selCol < 0; ++c)
        if (!isFixed(c, selRow))
            selCol = c;
    // If row selRow has no selectable cell, column 0 is used; isFixed is then true there, so
    // keepSelection sets no current index.
    if (selCol < 0)
        selCol = 0;
    keepSelection();
}

// When the remembered row is past the end, it moves to the first selectable row of the selected
// column, or to the last row if the whole column is fixed. For example, with 3 rows, rows 0 and 1
// fixed and selRow 5, fixedRows reaches 2 and 3 > 2, so selRow becomes 2. With no rows, selRow
// becomes -1, which isFixed reports as fixed.
void GridView::keepSelection()
{
    const int count = rows();
    if (selRow >= count) {
        int fixedRows = 0;
        while (fixedRows < count && isFixed(selCol, fixedRows))
            ++fixedRows;
        selRow = count > fixedRows ? fixedRows : count - 1;
    }
    if (!isFixed(selCol, selRow))
        setCurrentIndex(model()->index(selRow, selCol));
}

// An invalid index, from no model or coordinates outside it, counts as fixed; otherwise the
// model's ItemIsSelectable flag decides.
bool GridView::isFixed(int col, int row) const
{
    const QModelIndex index = model() ? model()->index(row, col) : QModelIndex();
    return !index.isValid() || !(index.flags() & Qt::ItemIsSelectable);
}

QString GridView::cell(int col, int row) const
{
    return model()->index(row, col).data().toString();
}

int GridView::rows() const
{
    return model() ? model()->rowCount() : 0;
}

// Rows cannot be resized by the user; their height is the header's default section size.
void GridView::setDefaultRowHeight(int height)
{
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(height);
}

void GridView::widenToText(int col)
{
    // The margin is a focus-frame margin plus one pixel on each side. For example, a margin of 2
    // gives 6, so a 40-pixel caption in row 0 needs 46. The width only ever grows.
    const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    setColumnWidth(col, std::max(columnWidth(col), fontMetrics().horizontalAdvance(cell(col, 0)) + margin));
}

void GridView::selectCell(int col, int row)
{
    // Fixed and out-of-range cells are ignored, and the remembered cell is kept.
    if (isFixed(col, row))
        return;
    selCol = col;
    selRow = row;
    setCurrentIndex(model()->index(row, col));
}

void GridView::clearSelectionShown()
{
    clearSelection();
    // NoUpdate clears the current index without selecting anything. selCol and selRow are kept, so
    // keepSelection can bring the cell back.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

QRect GridView::cellRect(int col, int row) const
{
    // visualRect is in viewport coordinates; adding the viewport's offset gives the rectangle in
    // the view's own coordinates.
    return visualRect(model()->index(row, col)).translated(viewport()->pos());
}

QPoint GridView::popupPoint(int x, int y) const
{
    const QPoint windowEdge = window()->frameGeometry().topLeft();
    // Adds the window frame's top-left corner, the view's position in its parent and the
    // viewport's offset to the viewport point (x, y).
    return windowEdge + pos() + viewport()->pos() + QPoint(x, y);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Other buttons, and clicks on fixed cells or empty space, never reach the base class, so they
    // neither select nor move the current cell. The remembered cell is set first, so it matches
    // the cell the base class makes current.
    if (event->button() == Qt::LeftButton && index.isValid() && !isFixed(index.column(), index.row())) {
        selCol = index.column();
        selRow = index.row();
        QTableView::mousePressEvent(event);
    }
}

void GridView::mouseMoveEvent(QMouseEvent *)
{
    // No drag selection: one cell is selected by a click.
}

void GridView::mouseReleaseEvent(QMouseEvent *event)
{
    // The base class handles the release first, so a mouseUp receiver already sees the click's
    // selection. The coordinates are viewport ones.
    QTableView::mouseReleaseEvent(event);
    const QPoint p = event->position().toPoint();
    emit mouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

// Counts the leading rows that are unselectable in the last column; if rows 0 and 1 are fixed
// there, the result is 2.
int GridView::fixedRows() const
{
    const int lastCol = model() ? model()->columnCount() - 1 : 0;
    int r = 0;
    while (r < rows() && isFixed(lastCol, r))
        ++r;
    return r;
}

// Counts the leading columns that are unselectable in the last row.
int GridView::fixedColumns() const
{
    const int columns = model() ? model()->columnCount() : 0;
    int c = 0;
    while (c < columns && isFixed(c, rows() - 1))
        ++c;
    return c;
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // Every move of the keyboard ends on a player cell.
    const QModelIndex to = QTableView::moveCursor(action, modifiers);
    if (!to.isValid() || !isFixed(to.column(), to.row()))
        return to;
    // A move that lands on a fixed cell is pushed down and right past the fixed rows and columns.
    // For example, with one fixed row and column, (row 0, column 0) becomes (1, 1). If the result
    // is still fixed, the cursor stays put.
    const int row = std::max(to.row(), fixedRows()), col = std::max(to.column(), fixedColumns());
    if (isFixed(col, row))
        return currentIndex();
    return model()->index(row, col);
}

void GridView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    // Keeps the remembered cell in step with keyboard moves and setCurrentIndex calls. An invalid
    // or fixed current index, such as clearSelectionShown sets, leaves it unchanged.
    if (current.isValid() && !isFixed(current.column(), current.row())) {
        selCol = current.column();
        selRow = current.row();
    }
}

QItemSelectionModel::SelectionFlags GridView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    // The current cell stays the highlighted one: Ctrl never takes it away.
    const QItemSelectionModel::SelectionFlags flags = QTableView::selectionCommand(index, event);
    // Any command that would deselect, such as a Ctrl-click toggle, becomes ClearAndSelect, so
    // that cell ends up as the only one selected.
    if (flags.testFlag(QItemSelectionModel::Deselect))
        return QItemSelectionModel::ClearAndSelect;
    return flags;
}
