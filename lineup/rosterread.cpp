#include "lineup/lineupdocument.h"
#include "app/pelerror.h"
#include "roster/rosterfile.h"

#include <array>

// Reading a roster file into the line-up document's state.
namespace lineup {

using namespace roster;

namespace {

// A whole number as QString::toInt reads it, after trimming; plain digits
// with an optional sign are read here, anything else by Qt.
int wholeNumber(QStringView text, bool *ok)
{
    const QStringView t = text.trimmed();
    qsizetype i = !t.isEmpty() && (t.front() == u'-' || t.front() == u'+') ? 1 : 0;
    if (t.size() - i < 1 || t.size() - i > 9)
        return t.toInt(ok, 10);
    int value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return t.toInt(ok, 10);
        value = value * 10 + (c - u'0');
    }
    *ok = true;
    return t.front() == u'-' ? -value : value;
}

} // namespace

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
    // equal short fields share one string, found by their characters in a
    // small table (a field that finds no room there gets a string of its own).
    struct Shared {
        quint64 key = 0; // 0: free
        QString text;
    };
    constexpr int SharedBits = 9;
    std::array<Shared, 1 << SharedBits> shortFields;
    auto fieldText = [&shortFields](QStringView field) {
        if (field.size() > 3)
            return field.toString();
        quint64 key = quint64(field.size()) + 1;
        for (QChar c : field)
            key = key << 16 | c.unicode();
        for (quint64 at = (key * 0x9E3779B97F4A7C15ull) >> (64 - SharedBits), probes = 0; probes < 16; ++probes) {
            Shared &slot = shortFields[(at + probes) & ((1 << SharedBits) - 1)];
            if (slot.key == key)
                return slot.text;
            if (slot.key == 0) {
                slot.key = key;
                slot.text = field.toString();
                return slot.text;
            }
        }
        return field.toString();
    };

    next.players.reserve(lines.size() - 1);
    for (qsizetype r = 1; r < lines.size(); ++r) {
        const QString &line = lines.at(r);
        Player p;
        QString *fields[ColumnCount] = {&p.name, &p.age, &p.skill, &p.pos, &p.el,
                                        &p.marks.play, &p.marks.style, &p.marks.subs, &p.marks.conditionals};
        // The fields up to each comma; the ninth ends at a comma too.
        int count = 0;
        const QChar *chars = line.constData();
        const qsizetype length = line.size();
        for (qsizetype i = 0, start = 0; length > 0 && count < ColumnCount && i <= length; ++i) {
            if (i < length && chars[i] != u',')
                continue;
            const QStringView field(chars + start, i - start);
            *fields[count] = count == ColName ? field.toString() : fieldText(field);
            ++count;
            start = i + 1;
        }
        if (sameTeam && !earlier.isEmpty()) {
            if (const auto it = earlier.constFind(p.name); it != earlier.cend()) {
                const int n = seen[p.name]++;
                if (n < it->size()) {
                    // The earlier marks, where the roster line itself names none.
                    PlayerMarks carried = state.players.at(it->at(n)).marks;
                    QString *into[] = {&carried.play, &carried.style, &carried.subs, &carried.conditionals};
                    for (int c = ColPlay; c < count; ++c)
                        *into[c - ColPlay] = *fields[c];
                    p.marks = std::move(carried);
                    kept[it->at(n)] = true;
                }
            }
        }
        // The candidate lists and the ratings read Age and SL as whole numbers.
        bool ageRead = false, skillRead = false;
        p.ageNumber = wholeNumber(p.age, &ageRead);
        p.skillNumber = wholeNumber(p.skill, &skillRead);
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
