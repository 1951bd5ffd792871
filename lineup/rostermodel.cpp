/*
 * Presents the line-up document's roster as a table. Row 0 holds the column headers and row n
 * holds the document's player n - 1; before any roster is read, a fixed number of blank rows is
 * shown instead. The document's reset signals bracket a model reset, and mark changes repaint only
 * their own cells.
 */
#include "lineup/rostermodel.h"
#include "lineup/lineupdocument.h"
#include "roster/rosterfile.h"
#include "widgets/wincolour.h"

RosterModel::RosterModel(const lineup::LineupDocument &document, QObject *parent)
    : QAbstractTableModel(parent), doc(document)
{
    connect(&doc, &lineup::LineupDocument::rosterAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&doc, &lineup::LineupDocument::rosterReset, this, [this] { endResetModel(); });
    // first and last are player indices, one lower than their rows because of the header row.
    // firstMark and lastMark count columns from ColPlay.
    connect(&doc, &lineup::LineupDocument::marksChanged, this, [this](int first, int last, int firstMark, int lastMark) {
        // Only the cells of the marks that changed are painted again.
        emit dataChanged(index(first + 1, roster::ColPlay + firstMark), index(last + 1, roster::ColPlay + lastMark),
                         {Qt::DisplayRole});
    });
}

int RosterModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return doc.rosterRead() ? doc.playerCount() + 1 : InitialRows;
}

int RosterModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : roster::ColumnCount;
}

QVariant RosterModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        if (index.row() == 0)
            return roster::headers().at(index.column());
        // Rows past the players, such as the blank rows shown before a roster is read, have empty
        // text.
        if (index.row() - 1 < doc.playerCount())
            return doc.player(index.row() - 1).field(index.column());
        return QString();
    case Qt::BackgroundRole: return isFixed(index) ? fixedColour : cellColour;
    // The header cells' text reads on the window's colour; the players'
    // cells keep the grid's own text colour.
    case Qt::ForegroundRole: return isFixed(index) ? QVariant(readableTextColour(fixedColour)) : QVariant();
    default: return {};
    }
}

Qt::ItemFlags RosterModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return isFixed(index) ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RosterModel::setFixedColour(const QColor &colour)
{
    fixedColour = colour;
    const int last = rowCount() - 1;
    // The header row and the first column are announced separately, since one rectangle spanning
    // both would take in every cell.
    emit dataChanged(index(0, 0), index(0, roster::ColumnCount - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
    emit dataChanged(index(0, 0), index(last, 0), {Qt::BackgroundRole, Qt::ForegroundRole});
}

void RosterModel::setCellColour(const QColor &colour)
{
    cellColour = colour;
    emit dataChanged(index(1, 1), index(rowCount() - 1, roster::ColumnCount - 1), {Qt::BackgroundRole});
}
