#include "lineup/lineupfile.h"
#include "app/textfile.h"

namespace lineup {

namespace {

// These are the conditionals of a row that has none: ConditionalFields empty fields need
// ConditionalFields - 1 commas between them. parseLineup compares against this same text, so such
// a row reads back as empty.
const QString EmptyConditional = QString(ConditionalFields - 1, u',');
// A used tactic is written as a comma followed by its text. An unused slot keeps the field count
// with a leading comma plus TacticFields - 1 separators, which makes TacticFields commas in all.
const QString EmptyTactic = QString(TacticFields, u','); // an unused tactic's commas

bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok, 10);
    return ok;
}

} // namespace

// An empty match text falls back to match 1: ("ABC", "") gives ABC1.txt, and ("ABC", "12") gives
// ABC12.txt.
QString lineupFileName(const QString &abbreviation, const QString &matchText)
{
    return abbreviation + (matchText.isEmpty() ? QStringLiteral("1") : matchText) + QStringLiteral(".txt");
}

ComposedLineup composeLineup(const LineupOrders &o)
{
    // The window composes after every mark: the message is built only for a
    // field that holds a control character.
    auto check = [](const QString &t, const auto &what) {
        if (textfile::controlCharacterAt(t, true) >= 0)
            textfile::checkSingleLine(t, what());
    };
    for (const QString *t : {&o.homeBonus, &o.strategy, &o.penaltyTaker})
        check(*t, [t] { return QStringLiteral("\"%1\"").arg(*t); });
    for (const QStringList *list : {&o.tactics, &o.coaching, &o.training})
        for (const QString &t : *list)
            check(t, [&t] { return QStringLiteral("\"%1\"").arg(t); });
    for (const PlayerRow &r : o.rows)
        if (!r.play.isEmpty())
            for (const QString *t : {&r.name, &r.play, &r.style, &r.conditionals})
                check(*t, [&r] { return QStringLiteral("The line of %1").arg(r.name); });
    // Each line is built in one string of room enough for a league line.
    QString team;
    team.reserve(textfile::MaxLineLength);
    team += o.homeBonus.isEmpty() ? QStringLiteral("3") : o.homeBonus;
    team += u',';
    team += o.strategy;
    // Exactly MaxTactics groups are written, whatever the list holds. Extra tactics are dropped
    // and missing ones are padded with EmptyTactic, so parseLineup finds each group at the same
    // field offset.
    for (qsizetype i = 0; i < MaxTactics; ++i) {
        if (i < o.tactics.size()) {
            team += u',';
            team += o.tactics.at(i);
        } else {
            team += EmptyTactic;
        }
    }

    // The line has nine fields. Four coaching entries come first, then four training entries, each
    // followed by a comma whether present or not, and the penalty taker comes last. Entries past
    // the fourth in either list are not written.
    QString coaching;
    coaching.reserve(textfile::MaxLineLength);
    for (const QStringList *list : {&o.coaching, &o.training})
        for (int i = 0; i < 4; ++i) {
            if (i < list->size())
                coaching += list->at(i);
            coaching += u',';
        }
    coaching += o.penaltyTaker;

    QStringList starters;
    // There are five empty slots, filled by the marks S1 to S5. A slot that no row names stays an
    // empty line, and a later row with the same mark replaces an earlier one.
    QStringList subs(5);
    for (const PlayerRow &r : o.rows) {
        if (r.play.isEmpty())
            continue;
        const QString &conditionals = r.conditionals.isEmpty() ? EmptyConditional : r.conditionals;
        QString line;
        line.reserve(r.play.size() + r.name.size() + r.style.size() + conditionals.size() + 3);
        line += r.play;
        line += u',';
        line += r.name;
        line += u',';
        line += r.style;
        line += u',';
        line += conditionals;
        if (r.subs.isEmpty()) {
            starters.append(line);
            continue;
        }
        // Only the marks S1 to S5 name a slot; any other text goes nowhere.
        static const QStringList marks{"S1", "S2", "S3", "S4", "S5"};
        if (const qsizetype slot = marks.indexOf(r.subs); slot >= 0)
            subs[slot] = line;
    }

    ComposedLineup c;
    c.starters = int(starters.size());
    c.substitutesComplete = std::all_of(subs.begin(), subs.end(), [](const QString &s) { return !s.isEmpty(); });
    // The starters come in roster order, and all five substitute lines are written even when
    // empty, so the closing comma line always follows them.
    c.lines << team << coaching << starters << subs << QStringLiteral(",");
    return c;
}

// Adds a cause to the message from textfile::tooLongLine, and returns an empty message as it is.
// The first line longer than MaxLineLength decides the cause: index 0 means the tactics, index 1
// the coaching line, and any later index the player whose name is that line's second field.
QString ComposedLineup::tooLong(const QString &fileName) const
{
    const QString problem = textfile::tooLongLine(lines, fileName);
    if (problem.isEmpty())
        return problem;
    qsizetype at = 0;
    while (lines.at(at).size() <= textfile::MaxLineLength)
        ++at;
    QString cause;
    if (at == 0)
        cause = QStringLiteral("the team tactics make it long");
    else if (at == 1)
        cause = QStringLiteral("the names of the coaching and training players and the penalty taker make it long");
    else
        cause = QStringLiteral("the name and the conditionals of %1 make it long").arg(fieldsOf(lines.at(at), 2).at(1));
    return problem + QStringLiteral(": ") + cause;
}

// Splits on every comma and pads with empty strings up to count, so callers may index below count.
// A line with more fields keeps all of them.
QStringList fieldsOf(const QString &line, int count)
{
    QStringList fields = line.split(u',');
    while (fields.size() < count)
        fields.append(QString());
    return fields;
}

// Keeps at most the first five characters of the file name and drops its dot, or the dot and the
// character after it when the dot is not last. AB12.txt becomes AB12. and then AB12; its last two
// characters 12 are a number, so match is 12 and the abbreviation is AB. For ABC3.txt the last
// two, C3, are not a number, so 3 is the match and ABC the abbreviation.
LineupName parseLineupName(const QString &path)
{
    QString name = path.mid(path.lastIndexOf(u'/') + 1).left(5);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0)
        name.remove(dot, dot == name.size() - 1 ? 1 : 2);
    QString matchText = name.right(2);
    if (!isWholeNumber(matchText))
        matchText = name.right(1);
    LineupName n;
    n.match = matchText.toInt(&n.matchValid, 10);
    n.abbreviation = name;
    if (const qsizetype at = name.indexOf(matchText); at >= 0 && !matchText.isEmpty())
        n.abbreviation.remove(at, matchText.size());
    return n;
}

LineupFile parseLineup(const QStringList &lines)
{
    LineupFile f;
    const QStringList team = fieldsOf(lines.value(0), TeamLineFields);
    f.homeBonus = team.at(0);
    f.strategy = team.at(1);
    for (int g = 0; g < MaxTactics; ++g) {
        const QString entry = team.mid(2 + g * TacticFields, TacticFields).join(u',');
        // A group of empty fields joins to exactly TacticFields - 1 commas. Any longer text has a
        // field with content, so only that is kept as a tactic.
        if (entry.size() > TacticFields - 1)
            f.tactics.append(entry);
    }
    const QStringList coaching = fieldsOf(lines.value(1), CoachingLineFields);
    for (int i = 0; i < 8; ++i)
        if (!coaching.at(i).isEmpty())
            (i < 4 ? f.coaching : f.training).append(coaching.at(i));
    f.penaltyTaker = coaching.at(8);
    for (int l = 2; l < 18 && l < lines.size(); ++l) {
        const QStringList p = fieldsOf(lines.at(l), PlayerLineFields);
        QString conditional = p.mid(3, ConditionalFields).join(u',');
        if (conditional == EmptyConditional)
            conditional.clear();
        (l < 13 ? f.starters : f.substitutes).append({p.at(0), p.at(1), p.at(2), conditional});
    }
    return f;
}

QStringList viewerTeamInformation(const QStringList &lines, const QString &homeBonusShown)
{
    const QStringList team = fieldsOf(lines.value(0), TeamLineFields);
    const QStringList coaching = fieldsOf(lines.value(1), CoachingLineFields);
    QStringList info;
    info << QStringLiteral("HomeBonus: ") + homeBonusShown + QStringLiteral("            Starting Tactic: ")
                + team.at(1);
    for (int g = 0; g < MaxTactics; ++g)
        info << QStringLiteral("Conditional Tactic #%1      ").arg(g + 1)
                    + team.mid(2 + g * TacticFields, TacticFields).join(QStringLiteral("  "));
    QString cp = QStringLiteral("CP:"), tp = QStringLiteral("TP:");
    for (int i = 0; i < 4; ++i) {
        cp += QStringLiteral("  ") + coaching.at(i);
        tp += QStringLiteral("  ") + coaching.at(4 + i);
    }
    info << cp << tp << QStringLiteral("PK: ") + coaching.at(8);
    return info;
}

// Each comma becomes a space, and a space ends the text. After the third field six more spaces are
// added: A,B,C,D gives A B C, seven spaces, D and a space. A,B,C gives A B C and seven trailing
// spaces, through the check after the loop.
QString viewerPlayerText(const QString &line)
{
    // The fields apart by one space each, six more after the third.
    static const QString wider(6, u' ');
    QString text;
    text.reserve(line.size() + wider.size() + 1);
    int field = 0;
    for (const QChar c : line) {
        if (c != u',') {
            text += c;
            continue;
        }
        text += u' ';
        if (field++ == 2)
            text += wider;
    }
    text += u' ';
    if (field == 2)
        text += wider;
    return text;
}

} // namespace lineup
