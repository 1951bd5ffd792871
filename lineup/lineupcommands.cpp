/*
 * Every change to marks or choices passes through edit. A callback stages it on a LineupEdit, edit
 * keeps only what differs from the document, and it pushes a MarksCommand. Pushing runs redo, so
 * the change takes effect through applyMarks. A roster load instead pushes a RosterCommand that
 * swaps in the whole state. A CommandGroup turns every push made during its life into one macro
 * entry.
 */
#include "lineup/lineupdocument.h"

#include <QUndoCommand>
#include <QUndoStack>

// The undo side of the line-up document: its two kinds of command and the
// staging of a change.
namespace lineup {

namespace {

// Marks and choices before and after one change of the manager's.
class MarksCommand : public QUndoCommand {
public:
    MarksCommand(LineupDocument *doc, const QString &text, QVector<LineupDocument::RowMarks> before,
                 QVector<LineupDocument::RowMarks> after, std::optional<LineupChoices> choicesBefore,
                 std::optional<LineupChoices> choicesAfter)
        : QUndoCommand(text), doc(doc), before(std::move(before)), after(std::move(after)),
          choicesBefore(std::move(choicesBefore)), choicesAfter(std::move(choicesAfter))
    {
    }
    // An empty optional means the command leaves the choices untouched in both directions.
    void redo() override { doc->applyMarks(after, choicesAfter ? &*choicesAfter : nullptr); }
    void undo() override { doc->applyMarks(before, choicesBefore ? &*choicesBefore : nullptr); }

private:
    LineupDocument *doc;
    QVector<LineupDocument::RowMarks> before, after;
    std::optional<LineupChoices> choicesBefore, choicesAfter;
};

// A roster load: the whole state is swapped in, and out again on undo.

class RosterCommand : public QUndoCommand {
public:
    // The stash starts as the new state. Redo swaps it in and leaves the old state in the stash,
    // and undo swaps it back, so the same operation serves both ways.
    RosterCommand(LineupDocument *doc, const QString &text, LineupDocument::State next)
        : QUndoCommand(text), doc(doc), stash(std::move(next))
    {
    }
    void redo() override { doc->swapState(stash); }
    void undo() override { doc->swapState(stash); }

private:
    LineupDocument *doc;
    LineupDocument::State stash;
};

} // namespace

PlayerMarks LineupEdit::marks(int index) const
{
    // An index outside the roster yields empty marks instead of failing.
    if (index < 0 || index >= doc.playerCount())
        return PlayerMarks();
    const auto it = rows.find(index);
    // Marks staged earlier in the same command take precedence over the document's.
    return it != rows.cend() ? it->second : doc.player(index).marks;
}

void LineupEdit::setMarks(int index, const PlayerMarks &m)
{
    // insert_or_assign lets a later setMarks for the same index replace an earlier one, so the
    // last staging wins.
    if (index >= 0 && index < doc.playerCount()) // no such player: nothing to mark
        rows.insert_or_assign(index, m);
}

LineupDocument::CommandGroup::CommandGroup(LineupDocument &doc, const QString &commandText) : stack(doc.stack)
{
    // The macro opened here is closed in the destructor.
    stack->beginMacro(commandText);
}

LineupDocument::CommandGroup::~CommandGroup()
{
    stack->endMacro();
}

QStringList LineupDocument::loadRoster(ReadRoster roster, const QString &commandText)
{
    // The push runs redo at once, so the document holds the new roster from here on.
    stack->push(new RosterCommand(this, commandText, std::move(roster.state)));
    if (!roster.sameTeam)
        markSaved(); // a new team's line-up has nothing unsaved yet
    return roster.lost;
}

void LineupDocument::swapState(State &other)
{
    // The reset signals bracket the swap so views drop their rows before the players change.
    emit rosterAboutToBeReset();
    std::swap(state, other);
    // The swapped-in choices may lie outside the current ranges and are clamped. rebuildIndex then
    // recomputes the marked set for the new players.
    clampChoices(state.choices);
    rebuildIndex();
    emit rosterReset();
    emit choicesChanged();
    UpdateLineupTotals();
    updateModified();
}

void LineupDocument::applyMarks(const QVector<RowMarks> &rows, const LineupChoices *choices)
{
    // 4 and -1 serve as "none yet" values, so the signal goes out only when some field really
    // changed. Example: if row 3's Style and row 7's Subs change, the result is marksChanged(3, 7,
    // 1, 2).
    int first = -1, last = -1;
    int firstField = 4, lastField = -1; // 0 "Play" to 3 "Conditionals"
    for (const RowMarks &r : rows) {
        PlayerMarks &now = state.players[r.index].marks;
        const bool differs[4] = {now.play != r.marks.play, now.style != r.marks.style, now.subs != r.marks.subs,
                                 now.conditionals != r.marks.conditionals};
        for (int f = 0; f < 4; ++f)
            if (differs[f]) {
                firstField = std::min(firstField, f);
                lastField = std::max(lastField, f);
            }
        now = r.marks;
        // The marked set is kept in step with the marks, since totals and orders iterate only over
        // it.
        if (r.marks.isEmpty())
            marked.erase(r.index);
        else
            marked.insert(r.index);
        first = first < 0 ? r.index : std::min(first, r.index);
        last = std::max(last, r.index);
    }
    if (first >= 0 && lastField >= 0)
        emit marksChanged(first, last, firstField, lastField);
    // Choices are applied after the marks and clamped again, because the ranges may have changed
    // since the command was made.
    if (choices) {
        state.choices = *choices;
        clampChoices(state.choices);
        emit choicesChanged();
    }
    UpdateLineupTotals();
    updateModified();
}

void LineupDocument::edit(const QString &commandText, const std::function<void(LineupEdit &)> &change)
{
    LineupEdit e(*this);
    // The callback only stages; the document is untouched until the command is pushed.
    change(e);
    QVector<RowMarks> before, after;
    // std::map iterates by index, so before and after list rows in ascending order, and only rows
    // whose marks differ are recorded.
    for (const auto &[index, marks] : e.rows) {
        const PlayerMarks &old = state.players.at(index).marks;
        if (old != marks) {
            before.append({index, old});
            after.append({index, marks});
        }
    }
    // Clamping the staged choices before the comparison means an out-of-range entry that clamps
    // back to the current value counts as no change.
    clampChoices(e.staged);
    const bool choicesDiffer = e.staged != state.choices;
    if (before.isEmpty() && !choicesDiffer)
        return; // nothing to undo
    std::optional<LineupChoices> choicesBefore, choicesAfter;
    // When the choices are unchanged, both optionals stay empty and the command will not touch the
    // choices.
    if (choicesDiffer) {
        choicesBefore = state.choices;
        choicesAfter = e.staged;
    }
    stack->push(new MarksCommand(this, commandText, std::move(before), std::move(after), std::move(choicesBefore),
                                 std::move(choicesAfter)));
}

} // namespace lineup
