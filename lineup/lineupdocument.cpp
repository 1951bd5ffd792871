/*
 * Implements the line-up document's rules. Each marking and choice setter stages its change
 * through edit, so it becomes one undoable command. The commands apply through applyMarks or
 * swapState, which then rerun UpdateLineupTotals and updateModified. The marked set holds the
 * players with any mark, and totals, orders and New Lineup walk it rather than the whole roster.
 * Name look-ups use a hash built lazily and invalidated by rebuildIndex.
 */
#include "lineup/lineupdocument.h"
#include "app/pelerror.h"
#include "roster/rosterfile.h"

#include <QUndoStack>

namespace lineup {

namespace {

bool isChoice(const QString &text, int from, int to)
{
    bool ok = false;
    const int n = text.toInt(&ok, 10);
    // Requires the canonical form as well as the range: "07" parses to 7 but is refused, because
    // "7" differs from "07".
    return ok && from <= n && n <= to && QString::number(n) == text;
}

} // namespace

LineupDocument::LineupDocument(QObject *parent) : QObject(parent), stack(new QUndoStack(this))
{
    // Records the empty line-up as saved, so a new document starts unmodified.
    markSaved();
}

LineupDocument::~LineupDocument()
{
    // The commands refer to the document: they go first.
    delete stack;
}

int LineupDocument::findPlayer(const QString &name) const
{
    // The index by name is made at the first look-up after a roster load:
    // only applying a line-up file needs it.
    if (!indexed) {
        firstIndex.clear();
        firstIndex.reserve(state.players.size());
        // Walking backwards means the lower index of a duplicate name is inserted last and wins.
        // For example, with "Smith" at 2 and 5, the hash keeps 2.
        for (int i = int(state.players.size()) - 1; i >= 0; --i)
            firstIndex.insert(state.players.at(i).name, i); // the first of a name stays
        indexed = true;
    }
    return firstIndex.value(name, -1);
}

void LineupDocument::rebuildIndex()
{
    // The name index is only invalidated here, but the marked set is rebuilt at once. Since
    // indexes ascend, each insertion goes at the end.
    indexed = false;
    firstIndex.clear();
    marked.clear();
    for (int i = 0; i < state.players.size(); ++i)
        if (!state.players.at(i).marks.isEmpty())
            marked.insert(marked.end(), i);
}

void LineupDocument::clampChoices(LineupChoices &c) const
{
    // An empty choice means none and stays. A non-empty one outside the range is cleared: with 30
    // matches, "31" becomes empty.
    if (!c.session.isEmpty() && !isChoice(c.session, 1, range.sessions))
        c.session.clear();
    if (!c.match.isEmpty() && !isChoice(c.match, 1, range.matches))
        c.match.clear();
    if (!c.homeBonus.isEmpty() && !isChoice(c.homeBonus, range.homeBonusMin, range.homeBonusMax))
        c.homeBonus.clear();
}

void LineupDocument::setRanges(const ChoiceRanges &ranges)
{
    range = ranges;
    const LineupChoices before = state.choices;
    clampChoices(state.choices);
    // Range changes bypass the undo stack. choicesChanged is always emitted, but totals and the
    // modified flag are only refreshed when a choice was dropped.
    emit choicesChanged();
    if (state.choices != before) {
        UpdateLineupTotals();
        updateModified();
    }
}

void LineupDocument::choosePosition(int index, const QString &play, const QString &style, const QString &commandText)
{
    edit(commandText, [&](LineupEdit &e) {
        PlayerMarks m = e.marks(index);
        m.play = play;
        m.style = style;
        e.setMarks(index, m);
    });
}

void LineupDocument::chooseSubstitute(int index, const QString &mark, const QString &commandText)
{
    edit(commandText, [&](LineupEdit &e) {
        PlayerMarks m = e.marks(index);
        m.subs = mark;
        // The default position is applied only when a substitute mark is being set on a real
        // player. An empty mark just clears Subs.
        if (!mark.isEmpty() && index >= 0 && index < playerCount())
            SetDefaultSubPosition(m, player(index).pos);
        e.setMarks(index, m);
    });
}

void LineupDocument::SetDefaultSubPosition(PlayerMarks &m, const QString &rosterPos)
{
    if (!m.play.isEmpty())
        return; // a substitute with a position keeps it and his style
    m.play = defaultSubPosition(rosterPos);
    m.style = QStringLiteral("n");
}

void LineupDocument::setConditionals(int index, const QString &text)
{
    edit(QStringLiteral("Player Conditionals"), [&](LineupEdit &e) {
        PlayerMarks m = e.marks(index);
        m.conditionals = text;
        e.setMarks(index, m);
    });
}

void LineupDocument::setMarks(const QVector<RowMarks> &rows, const QString &commandText)
{
    edit(commandText, [&](LineupEdit &e) {
        for (const RowMarks &r : rows)
            e.setMarks(r.index, r.marks);
    });
}

void LineupDocument::setSession(const QString &text)
{
    edit(QStringLiteral("Session"), [&](LineupEdit &e) { e.choices().session = text; });
}

void LineupDocument::setMatch(const QString &text)
{
    edit(QStringLiteral("Match No."), [&](LineupEdit &e) { e.choices().match = text; });
}

void LineupDocument::setHomeBonus(const QString &text)
{
    edit(QStringLiteral("Home Bonus"), [&](LineupEdit &e) { e.choices().homeBonus = text; });
}

void LineupDocument::setPenaltyTaker(const QString &name)
{
    edit(QStringLiteral("Penalty Taker"), [&](LineupEdit &e) { e.choices().penaltyTaker = name; });
}

bool LineupDocument::addTraining(const QString &entry)
{
    // The limit is checked against the current list before anything is staged.
    if (state.choices.training.size() >= 4)
        return false;
    edit(QStringLiteral("Train (TP)"), [&](LineupEdit &e) { e.choices().training.append(entry); });
    return true;
}

bool LineupDocument::addCoaching(const QString &entry)
{
    if (state.choices.coaching.size() >= 4)
        return false;
    edit(QStringLiteral("Coach (CP)"), [&](LineupEdit &e) { e.choices().coaching.append(entry); });
    return true;
}

void LineupDocument::removeTraining(int at)
{
    // An index outside the list is ignored and pushes no command.
    if (at >= 0 && at < state.choices.training.size())
        edit(QStringLiteral("Delete Training"), [&](LineupEdit &e) { e.choices().training.removeAt(at); });
}

void LineupDocument::removeCoaching(int at)
{
    if (at >= 0 && at < state.choices.coaching.size())
        edit(QStringLiteral("Delete Coaching"), [&](LineupEdit &e) { e.choices().coaching.removeAt(at); });
}

void LineupDocument::setTeamTactics(const QStringList &tactics, const QString &startStrategy)
{
    edit(QStringLiteral("Team Tactics"), [&](LineupEdit &e) {
        // Tactics beyond MaxTactics are dropped.
        e.choices().TeamTacticList = tactics.mid(0, MaxTactics);
        e.choices().StartStrategy = startStrategy;
    });
}

void LineupDocument::setOpponent(const QString &caption, const QStringList &players)
{
    edit(QStringLiteral("Opponent"), [&](LineupEdit &e) {
        e.choices().opponent = caption;
        e.choices().OppPlayerList = players;
    });
}

void LineupDocument::ensureStartStrategy()
{
    // Bypasses the undo stack, so undo cannot remove the "N".
    if (!state.choices.StartStrategy.isEmpty())
        return;
    state.choices.StartStrategy = QStringLiteral("N");
    emit choicesChanged();
    UpdateLineupTotals();
    updateModified();
}

void LineupDocument::newLineup(bool autoIncrease)
{
    if (!hasRoster())
        return;
    edit(QStringLiteral("New Lineup"), [&](LineupEdit &e) {
        // Only players who carry marks need clearing.
        for (int i : marked)
            e.setMarks(i, PlayerMarks());
        LineupChoices &c = e.choices();
        c.training.clear();
        c.coaching.clear();
        c.TeamTacticList.clear();
        c.penaltyTaker.clear();
        c.homeBonus.clear();
        c.StartStrategy.clear();
        c.opponent = QStringLiteral("None");
        c.OppPlayerList.clear();
        // An empty match counts as 0 and becomes "1". The last match stays put: with 30 matches,
        // "30" stays "30".
        if (autoIncrease && range.matches > 0) {
            const int match = c.match.isEmpty() ? 0 : c.match.toInt();
            c.match = QString::number(std::min(match + 1, range.matches));
        }
    });
}

bool LineupDocument::applyLineup(const LineupFile &file, std::optional<int> matchNumber, const QString &commandText)
{
    bool bonusRead = false;
    // The bonus is parsed before staging so its success can be returned after the command.
    const int bonus = file.homeBonus.toInt(&bonusRead, 10);
    edit(commandText, [&](LineupEdit &e) {
        LineupChoices &c = e.choices();
        if (matchNumber) {
            // Example: 0 or less gives "1", and 31 with 30 matches gives no match.
            const int entry = *matchNumber <= 0 ? 1 : *matchNumber;
            c.match = entry <= range.matches ? QString::number(entry) : QString();
        }
        const int shown = bonusRead ? bonus : 0;
        // A bonus outside the range, including the 0 of an unreadable one under the default range,
        // leaves the choice as it was.
        if (range.homeBonusMin <= shown && shown <= range.homeBonusMax)
            c.homeBonus = QString::number(shown);
        c.StartStrategy = file.strategy;
        c.TeamTacticList = file.tactics;
        c.coaching = file.coaching;
        c.training = file.training;
        // The penalty taker is kept only if that name is in the roster.
        c.penaltyTaker = findPlayer(file.penaltyTaker) >= 0 ? file.penaltyTaker : QString();
        auto mark = [&](const LineupFile::Player &p, const QString &subs) {
            const int i = findPlayer(p.name);
            // Players in the file but not in the roster are skipped. Empty conditionals or subs in
            // the file leave the existing marks in place, so a starter keeps any substitute mark
            // he had.
            if (i < 0)
                return;
            PlayerMarks m = e.marks(i);
            m.style = p.style;
            m.play = p.play;
            if (!p.conditionals.isEmpty())
                m.conditionals = p.conditionals;
            if (!subs.isEmpty())
                m.subs = subs;
            e.setMarks(i, m);
        };
        for (const auto &p : file.starters)
            mark(p, QString());
        // Substitutes are numbered S1, S2 and so on in the file's order.
        for (int k = 0; k < file.substitutes.size(); ++k)
            mark(file.substitutes.at(k), QStringLiteral("S%1").arg(k + 1));
    });
    return bonusRead;
}

void LineupDocument::UpdateLineupTotals()
{
    QVector<Marks> rows;
    rows.reserve(qsizetype(marked.size()));
    for (int i : marked) {
        const Player &p = state.players.at(i);
        // Only players with a Play mark count toward the totals.
        if (!p.marks.play.isEmpty())
            rows.append({p.skill, p.pos, p.marks.play, p.marks.style, p.marks.subs});
    }
    try {
        const Totals t = computeTotals(rows, mods);
        totalsNow = t;
        lightsNow = checkLineup(t, state.choices.StartStrategy);
    } catch (const PelError &e) {
        pendingError = e.message();
    }
    emit totalsChanged();
}

QString LineupDocument::takeError()
{
    // Returns the message and empties it, so each error is reported once.
    return std::exchange(pendingError, QString());
}

void LineupDocument::setModifiers(const Modifiers &m)
{
    mods = m;
    UpdateLineupTotals();
}

LineupOrders LineupDocument::orders() const
{
    const LineupChoices &c = state.choices;
    LineupOrders o;
    o.homeBonus = c.homeBonus;
    o.strategy = c.StartStrategy;
    o.tactics = c.TeamTacticList;
    o.coaching = c.coaching;
    o.training = c.training;
    o.penaltyTaker = c.penaltyTaker;
    for (int i : marked) {
        const Player &p = state.players.at(i);
        if (!p.marks.play.isEmpty())
            o.rows.append({p.name, p.marks.play, p.marks.style, p.marks.subs, p.marks.conditionals});
    }
    return o;
}

void LineupDocument::markSaved()
{
    // The snapshot is the composed file text, so "modified" means a save would write different
    // lines.
    savedLines = compose().lines;
    updateModified();
}

void LineupDocument::updateModified()
{
    const bool now = compose().lines != savedLines;
    // modifiedChanged fires only when the flag actually flips.
    if (now == modified)
        return;
    modified = now;
    emit modifiedChanged(modified);
}

} // namespace lineup
