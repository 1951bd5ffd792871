#include "lineup/lineupdocument.h"
#include "app/pelerror.h"
#include "roster/rosterfile.h"

// Reading a roster file into the line-up document's state.
namespace lineup {

using namespace roster;

QString Player::field(int column) const
{
    switch (column) {
    case ColName: return name;
    case ColAge: return age;
    case ColSL: return skill;
    case ColPos: return pos;
    case ColEL: return el;
    case ColPlay: return marks.play;
    case ColStyle: return marks.style;
    case ColSubs: return marks.subs;
    case ColConditionals: return marks.conditionals;
    default: return QString();
    }
}

QString LineupDocument::rosterAbbreviation(const QStringList &lines)
{
    return splitFields(dropLeadingEmpty(lines).first()).value(0);
}

LineupDocument::ReadRoster LineupDocument::readRoster(const QStringList &fileLines) const
{
    QStringList lines = dropLeadingEmpty(fileLines);
    while (lines.last().isEmpty())
        lines.removeLast(); // trailing empty lines are no players
    const QStringList teamFields = splitFields(lines.first());
    checkAbbreviation(teamFields.value(0));

    State next;
    next.read = true;
    next.team = state.team; // a missing field keeps the label's text
    if (teamFields.size() > 0)
        next.team.abbreviation = teamFields.at(0);
    if (teamFields.size() > 1)
        next.team.name = teamFields.at(1);
    if (teamFields.size() > 2)
        next.team.manager = teamFields.at(2);
    const bool sameTeam = state.read && next.team.abbreviation == state.team.abbreviation;

    // The n-th player of a name takes the marks of the n-th of that name.
    QHash<QString, QVector<int>> earlier;
    if (sameTeam)
        for (int i : marked)
            earlier[state.players.at(i).name].append(i);
    std::vector<bool> kept(state.players.size(), false);
    QHash<QString, int> seen;
    // Ages, skill levels, positions and experience repeat across a squad:
    // equal short fields share one string.
    QHash<QStringView, QString> shortFields;
    auto fieldText = [&shortFields](QStringView field) {
        if (field.size() > 4)
            return field.toString();
        auto it = shortFields.constFind(field);
        if (it == shortFields.cend()) {
            QString text = field.toString();
            it = shortFields.insert(QStringView(text), text); // the key views the kept value
        }
        return *it;
    };

    next.players.reserve(lines.size() - 1);
    for (qsizetype r = 1; r < lines.size(); ++r) {
        const QString &line = lines.at(r);
        Player p;
        QString *fields[ColumnCount] = {&p.name, &p.age, &p.skill, &p.pos, &p.el,
                                        &p.marks.play, &p.marks.style, &p.marks.subs, &p.marks.conditionals};
        int count = 0;
        for (qsizetype start = 0; !line.isEmpty() && count < ColumnCount;) {
            const qsizetype comma = line.indexOf(u',', start);
            const QStringView field = QStringView(line).mid(start, (comma < 0 ? line.size() : comma) - start);
            *fields[count] = count == ColName ? field.toString() : fieldText(field);
            ++count;
            if (comma < 0)
                break;
            start = comma + 1;
        }
        if (sameTeam && !earlier.isEmpty()) {
            if (const auto it = earlier.constFind(p.name); it != earlier.cend()) {
                const int n = seen[p.name]++;
                if (n < it->size()) {
                    PlayerMarks fromFile = p.marks; // a roster line's own mark fields win
                    p.marks = state.players.at(it->at(n)).marks;
                    for (int c = ColPlay; c < count; ++c)
                        *fields[c] = c == ColPlay            ? fromFile.play
                                     : c == ColStyle         ? fromFile.style
                                     : c == ColSubs          ? fromFile.subs
                                                             : fromFile.conditionals;
                    kept[it->at(n)] = true;
                }
            }
        }
        // The candidate lists and the ratings read Age and SL as whole numbers.
        bool ageRead = false, skillRead = false;
        p.ageNumber = QStringView(p.age).trimmed().toInt(&ageRead, 10);
        p.skillNumber = QStringView(p.skill).trimmed().toInt(&skillRead, 10);
        if (!ageRead || !skillRead || p.skillNumber > MaxSkill || p.skillNumber < -MaxSkill) {
            checkSkill(p.name, p.skill); // a skill level too large to rate
            toWholeNumber(p.age);        // throws its message
            toWholeNumber(p.skill);
        }
        next.players.append(std::move(p));
    }

    ReadRoster read;
    read.sameTeam = sameTeam;
    if (sameTeam)
        for (int i : marked)
            if (!kept[i])
                read.lost.append(state.players.at(i).name);

    next.choices = state.choices;
    next.choices.StartStrategy = QStringLiteral("N");
    if (!sameTeam) {
        next.choices.training.clear();
        next.choices.coaching.clear();
        next.choices.penaltyTaker.clear();
    } else if (!next.choices.penaltyTaker.isEmpty()) {
        const bool present = std::any_of(next.players.cbegin(), next.players.cend(),
                                         [&](const Player &p) { return p.name == next.choices.penaltyTaker; });
        if (!present)
            next.choices.penaltyTaker.clear();
    }
    read.state = std::move(next);
    return read;
}

} // namespace lineup
