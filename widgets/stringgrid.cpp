/*
 * TextCells is a table model of strings that colours each cell by whether isFixed holds and makes
 * only unfixed cells selectable. StringGrid is a GridView that owns and shows one such model.
 * Setters emit dataChanged only for what they touch. setRows grows or shrinks from the end through
 * the model's row signals, so removals reach GridView's keepSelection.
 */
#include "widgets/stringgrid.h"
#include "widgets/wincolour.h"

TextCells::TextCells(int columns, int rows, int fixedColumns, QObject *parent)
    : QAbstractTableModel(parent), columns(columns), fixedCols(fixedColumns), text(rows, QVector<QString>(columns))
{
}

int TextCells::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(text.size());
}

int TextCells::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columns;
}

QVariant TextCells::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return cell(index.column(), index.row());
    case Qt::BackgroundRole: return isFixed(index.column(), index.row()) ? fixedColour : cellColour;
    case Qt::ForegroundRole:
        // Fixed cells get black or white text chosen by the fixed colour's luminance; other cells
        // use the text colour given to setCellColour.
        return isFixed(index.column(), index.row()) ? readableTextColour(fixedColour) : cellText;
    default: return {};
    }
}

Qt::ItemFlags TextCells::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Fixed cells are enabled but unselectable, and that flag is what GridView's isFixed reads.
    return isFixed(index.column(), index.row()) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QString TextCells::cell(int col, int row) const
{
    // Out-of-range coordinates give an empty string.
    if (row < 0 || row >= text.size() || col < 0 || col >= columns)
        return QString();
    return text.at(row).at(col);
}

void TextCells::setCell(int col, int row, const QString &t)
{
    if (row < 0 || row >= text.size() || col < 0 || col >= columns || text.at(row).at(col) == t)
        return; // an unchanged cell is not painted again
    text[row][col] = t;
    // Only the display role of that one cell is reported.
    emit dataChanged(index(row, col), index(row, col), {Qt::DisplayRole});
}

// For example, going from 5 rows to 3 removes rows 3 and 4. Added rows hold an empty string in
// every column.
void TextCells::setRows(int rows)
{
    const int old = int(text.size());
    if (rows < old) {
        beginRemoveRows({}, rows, old - 1);
        text.resize(rows);
        endRemoveRows();
    } else if (rows > old) {
        beginInsertRows({}, old, rows - 1);
        text.resize(rows, QVector<QString>(columns));
        endInsertRows();
    }
}

void TextCells::setFixedColour(const QColor &colour)
{
    fixedColour = colour;
    coloursChanged();
}

void TextCells::setCellColour(const QColor &colour, const QColor &textColour)
{
    cellColour = colour;
    cellText = textColour;
    coloursChanged();
}

void TextCells::coloursChanged()
{
    // With no rows there is no range to report. Otherwise every cell is reported, because both
    // roles depend on the colours.
    if (!text.isEmpty())
        emit dataChanged(index(0, 0), index(int(text.size()) - 1, columns - 1),
                         {Qt::BackgroundRole, Qt::ForegroundRole});
}

StringGrid::StringGrid(int columns, int rows, int fixedColumns, QWidget *parent)
    : GridView(parent), cells(new TextCells(columns, rows, fixedColumns, this))
{
    // The model is a child of the grid, so it lives as long as the grid.
    setModel(cells);
}

