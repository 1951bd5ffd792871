/*
 * Builds and drives one benchmark roster size. The constructor writes a generated squad and a
 * same-sized opponent into the fixture's folder and picks sixteen players; the other methods open
 * files by queuing prompt answers, mark a full line-up and check what the window shows. The grid
 * and popup entries are cached in QPointers, which empty themselves when a fresh window replaces
 * the old one, so they are searched for again; column indexes are kept across windows. Call
 * findRows after the roster is open and before buildLineup.
 */
#include "bench/session.h"
#include "bench/drive.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>

namespace bench {

const QString TeamLine = QStringLiteral("BEN,Bench Athletic,R. Tester");

namespace {

const QString OpponentLine = QStringLiteral("OPP,Opposition Town,S. Rival");
const QString LineupName = QStringLiteral("BEN1.txt"); // no match chosen: match 1
constexpr unsigned OpponentSeed = 41;

} // namespace

QByteArray defaultSettings()
{
    QFile f(QStringLiteral(PELLMORE_SOURCE_DIR "/resources/pellmore.INI"));
    // A missing or unreadable settings file gives an empty byte array rather than stopping the
    // run.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure too, so a half-written roster never reaches a timed run.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

Session::Session(int players, const QByteArray &ini)
    : fixture(ini), squad(generateSquad(players, TeamLine, SquadSeed)),
      roster(fixture.path(QStringLiteral("BEN.ros"))), opponent(fixture.path(QStringLiteral("OPP.ros"))),
      lineup(fixture.path(LineupName))
{
    writeFile(roster, squad.bytes);
    writeFile(opponent, generateSquad(players, OpponentLine, OpponentSeed).bytes);
    // Spreads the picks evenly with integer division: k=0 takes the first player and k=15 the
    // last. With 31 players, k=1 gives index 2 and k=7 gives 14. With fewer than sixteen players,
    // names repeat. The qint64 keeps the product from overflowing on large rosters.
    for (int k = 0; k < 16; ++k)
        chosen.append(squad.names.at(int((qint64(k) * (players - 1)) / 15)));
}

QAbstractItemView *Session::grid()
{
    if (!gridFound)
        gridFound = window().findChild<QAbstractItemView *>(QStringLiteral("RosterStringGrid"));
    return gridFound;
}

QAction *Session::entry(const char *popup, const QString &submenu, const QString &text)
{
    // The key joins popup, submenu and text. The reference lets a fresh search be stored straight
    // into the cache.
    const QString key = QString::fromLatin1(popup) + u'/' + submenu + u'/' + text;
    QPointer<QAction> &found = entriesFound[key];
    if (!found)
        found = popupEntry(&window(), popup, submenu, text);
    return found;
}

QString Session::label(const char *name)
{
    return window().findChild<QLabel *>(QString::fromLatin1(name))->text();
}

QComboBox *Session::box(const char *name)
{
    return window().findChild<QComboBox *>(QString::fromLatin1(name));
}

QString Session::cell(int row, const QString &header)
{
    return grid()->model()->index(row, column(header)).data().toString();
}

void Session::freshWindow()
{
    // The queues are emptied before the window starts, so answers left over from an earlier run
    // cannot be consumed by the new window's prompts.
    clearQueues();
    fixture.start();
    showAndSettle(&window());
}

void Session::clearQueues()
{
    prompts().answers.clear();
    prompts().files.clear();
    prompts().dialogs.clear();
}

bool Session::trigger(const QString &entry)
{
    QAction *a = menuEntry(&window(), entry);
    if (!a)
        return false;
    a->trigger();
    return true;
}

void Session::openRoster()
{
    // The path is queued before the trigger so the scripted file prompt answers with it.
    prompts().files.enqueue(roster);
    trigger(QStringLiteral("&Open Roster"));
}

void Session::openLineup()
{
    prompts().files.enqueue(lineup);
    trigger(QStringLiteral("Open &Lineup"));
}

bool Session::rosterOpen()
{
    // Both ends of the squad must be present, so a partly filled grid does not count as an open
    // roster.
    return label("AbbLabel") == QLatin1String("BEN") && rowOf(grid(), squad.names.last()) >= 0
           && rowOf(grid(), squad.names.first()) >= 0;
}

void Session::findRows()
{
    rows.clear();
    for (const QString &name : chosen)
        rows.append(rowOf(grid(), name));
}

void Session::mark(int row, const QString &position, const QString &style)
{
    // The click on the Play cell opens the popup. An entry that is not found is skipped, and any
    // open popup is closed so the next click starts clean.
    clickCell(grid(), row, column(QStringLiteral("Play")));
    if (QAction *a = entry("PlayPopup", position, style))
        a->trigger();
    closePopups();
}

void Session::markSubstitute(int row, int k)
{
    // The substitute popup has no submenu. Its entries read "S 1" to "S 5".
    clickCell(grid(), row, column(QStringLiteral("Subs")));
    if (QAction *a = entry("SubPopup", QString(), QStringLiteral("S %1").arg(k)))
        a->trigger();
    closePopups();
}

int Session::column(const QString &header)
{
    // The grid's columns are the same in every window.
    auto it = columnsFound.constFind(header);
    // Each header's column is looked up once and then served from the cache.
    if (it == columnsFound.cend())
        it = columnsFound.insert(header, columnOf(grid(), header));
    return *it;
}

void Session::buildLineup()
{
    // Chosen rows 0 to 10 become starters with styles cycling normal, aggressive, passive. Rows 11
    // to 15 become substitutes S 1 to S 5.
    static const char *const positions[11] = {"GK", "SW", "DF", "DF", "DF", "MF", "MF", "MF", "WG", "FW", "FW"};
    static const char *const styles[3] = {"[n]ormal", "[a]ggressive", "[p]assive"};
    for (int k = 0; k < 11; ++k)
        mark(rows.at(k), QString::fromLatin1(positions[k]), QString::fromLatin1(styles[k % 3]));
    for (int k = 1; k <= 5; ++k)
        markSubstitute(rows.at(10 + k), k);
    box("HBCombo")->setCurrentIndex(2);
    // The penalty taker is the eighth chosen player, who was marked as a starter above.
    box("PTakeBox")->setCurrentIndex(box("PTakeBox")->findText(chosen.at(7)));
    int n = 0;
    for (const char *name : {"TPBox", "CPBox", "TPBox", "CPBox"}) {
        QComboBox *b = box(name);
        // n=0 and 1 pick entry 3 for TPBox and CPBox, and n=2 and 3 pick entry 4, so each list
        // gets two different entries. A shorter box is clamped to its last entry, and an empty one
        // gives -1 and is skipped.
        const int pick = std::min(3 + n++ / 2, b->count() - 1);
        if (pick < 0)
            continue;
        b->setCurrentIndex(pick);
        emit b->activated(pick); // as a pick from the list delivers it
    }
    settle();
}

bool Session::lineupMarked()
{
    // The first chosen row's goalkeeper mark stands for the whole line-up having been marked.
    return cell(rows.at(0), QStringLiteral("Play")) == QLatin1String("GK");
}

bool Session::boxesFine(qsizetype mark, const QString &lastEnding)
{
    const QList<ScriptedPrompts::Box> &boxes = prompts().boxes;
    // Only boxes shown since the caller's mark are checked.
    for (qsizetype i = mark; i < boxes.size(); ++i)
        if (boxes.at(i).kind == Prompts::Kind::Error || boxes.at(i).caption == QLatin1String("Invalid Lineup")
            || boxes.at(i).caption == QLatin1String("Lineup Error"))
            return false;
    // With lastEnding given, at least one box must have appeared since mark, and the last one must
    // end with it.
    return lastEnding.isEmpty() || (boxes.size() > mark && boxes.last().text.endsWith(lastEnding));
}

} // namespace bench
