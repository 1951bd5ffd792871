// The line-up document's rules, without a window: roster loads, marking,
// New Lineup, the choices and undo.
#include "app/pelerror.h"
#include "app/textfile.h"
#include "lineup/lineupdocument.h"

#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

using namespace lineup;

namespace {

// Decodes and splits the bytes the same way a file on disk is read, giving the lines loadRoster
// takes.
QStringList linesOf(const QByteArray &bytes)
{
    return textfile::splitLines(textfile::decode(bytes));
}

// Each player as "name:play/style/subs/conditionals", in roster order.
QStringList shown(const LineupDocument &doc)
{
    QStringList out;
    for (int i = 0; i < doc.playerCount(); ++i) {
        const Player &p = doc.player(i);
        out.append(p.name + u':' + QStringList{p.marks.play, p.marks.style, p.marks.subs, p.marks.conditionals}.join(u'/'));
    }
    return out;
}

// The first line is the team's abbreviation, name and manager. In each player line, the fields
// after the fifth are the play, style, substitute and conditionals marks. For example, Brown's
// "DF,a,,x" shows as DF/a//x. White has no marks.
const QByteArray MarkedAbc = "ABC,Athletic Borough,J. Smith\r\n"
                             "Jones,2,34,GK,5,GK,n\r\n"
                             "Brown,1,20,DF,3,DF,a,,x\r\n"
                             "Green,3,15,MF,2,MF,p,S1\r\n"
                             "White,4,12,FW,1\r\n";

} // namespace

class TestDocument : public QObject {
    Q_OBJECT
private slots:
    // Each row loads a second roster over the marked MarkedAbc. It gives the marks expected
    // afterwards, the names loadRoster reports as removed, and whether training, coaching and the
    // penalty taker survive.
    void rosterLoads_data()
    {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QStringList>("players");
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<bool>("choicesKept"); // training, coaching, penalty taker
        const QString none = "///";
        // With another abbreviation, every mark and choice goes and no name counts as removed.
        QTest::newRow("another team over a marked one")
            << QByteArray("XYZ,Zealots,Rival\r\nAdams,3,30,GK,5\r\nBaker,1,1,DF,1\r\n")
            << QStringList{"Adams:" + none, "Baker:" + none} << QStringList{} << false;
        QTest::newRow("the same roster again")
            << MarkedAbc << QStringList{"Jones:GK/n//", "Brown:DF/a//x", "Green:MF/p/S1/", "White:" + none}
            << QStringList{} << true;
        // Marks are matched to players by name, not by line, so White stays unmarked at the top
        // and Brown keeps DF/a//x at the bottom.
        QTest::newRow("reordered: marks follow the names")
            << QByteArray("ABC,Athletic Borough,J. Smith\r\nWhite,4,12,FW,1\r\nGreen,3,15,MF,2\r\nJones,2,34,GK,5\r\n"
                          "Brown,1,20,DF,3\r\n")
            << QStringList{"White:" + none, "Green:MF/p/S1/", "Jones:GK/n//", "Brown:DF/a//x"} << QStringList{}
            << true;
        // Green keeps his own marks rather than taking Brown's place, and Brown is reported as
        // removed.
        QTest::newRow("a player leaves: nothing slides")
            << QByteArray("ABC,Athletic Borough,J. Smith\r\nJones,2,34,GK,5\r\nGreen,3,15,MF,2\r\nWhite,4,12,FW,1\r\n")
            << QStringList{"Jones:GK/n//", "Green:MF/p/S1/", "White:" + none} << QStringList{"Brown"} << true;
        // Blank lines at the end add no players, so only Jones remains and both Brown and Green
        // are reported.
        QTest::newRow("trailing empty lines are no players")
            << QByteArray("ABC,Athletic Borough,J. Smith\r\nJones,2,34,GK,5\r\n\r\n\r\n")
            << QStringList{"Jones:GK/n//"} << QStringList{"Brown", "Green"} << true;
        // Jones's SW from the file replaces his carried GK while his style n is carried. Brown
        // ends with only the file's S2 and his carried conditional x.
        QTest::newRow("marks in the file win over carried ones")
            << QByteArray("ABC,Athletic Borough,J. Smith\r\nJones,2,34,GK,5,SW\r\nBrown,1,20,DF,3,,,S2\r\n")
            << QStringList{"Jones:SW/n//", "Brown://S2/x"} << QStringList{"Green"} << true;
        // The first Jones takes the carried marks and the second starts unmarked.
        QTest::newRow("two of a name keep their own marks")
            << QByteArray("ABC,A,B\r\nJones,2,34,GK,5\r\nJones,2,34,GK,5\r\n") << QStringList{"Jones:GK/n//", "Jones:" + none}
            << QStringList{"Brown", "Green"} << true;
    }
    void rosterLoads()
    {
        QFETCH(QByteArray, second);
        QFETCH(QStringList, players);
        QFETCH(QStringList, removed);
        QFETCH(bool, choicesKept);
        LineupDocument doc;
        // The first load of an empty document returns no removed names.
        QVERIFY(doc.loadRoster(linesOf(MarkedAbc)).isEmpty());
        doc.addTraining("Brown");
        doc.addCoaching("OTF");
        doc.setPenaltyTaker("Jones");
        // The GK total counts Jones, the only GK-marked player, and shows the totals are filled by
        // the first load.
        QCOMPARE(doc.totals().count[GK], 1);

        QCOMPARE(doc.loadRoster(linesOf(second)), removed);
        QCOMPARE(shown(doc), players);
        QCOMPARE(doc.choices().training, choicesKept ? QStringList{"Brown"} : QStringList{});
        QCOMPARE(doc.choices().coaching, choicesKept ? QStringList{"OTF"} : QStringList{});
        QCOMPARE(doc.choices().penaltyTaker, QString(choicesKept ? "Jones" : ""));
        // After every load in these rows the start strategy reads N, whether or not the other
        // choices were kept.
        QCOMPARE(doc.choices().StartStrategy, QString("N"));
        // The totals follow the roster at once.
        int starters = 0;
        // A starter has a play mark and no substitute mark. In MarkedAbc that is Jones and Brown,
        // since Green is S1 and White is unmarked.
        for (int i = 0; i < doc.playerCount(); ++i)
            starters += !doc.player(i).marks.play.isEmpty() && doc.player(i).marks.subs.isEmpty();
        QCOMPARE(doc.totals().starters, starters);

        // Undo gives back the earlier roster and line-up whole.
        doc.undoStack()->undo();
        // The second load is a single undo command, so one undo brings back the first roster, its
        // marks, the team and the choices.
        QCOMPARE(shown(doc), QStringList({"Jones:GK/n//", "Brown:DF/a//x", "Green:MF/p/S1/", "White:///"}));
        QCOMPARE(doc.team().abbreviation, QString("ABC"));
        QCOMPARE(doc.choices().training, QStringList{"Brown"});
    }

    void refusedRosterChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // An empty line between players is refused with the integer message for its age field,
        // unlike blank lines at the end.
        QTest::newRow("empty line inside") << QByteArray("XYZ,Z,R\r\nA,2,10,GK,1\r\n\r\nC,3,10,MF,1\r\n")
                                           << "'' is not a valid integer value";
        QTest::newRow("age not a number") << QByteArray("XYZ,Z,R\r\nA,two,10,GK,1\r\n") << "'two' is not a valid integer value";
        QTest::newRow("only empty lines") << QByteArray("\r\n\r\n") << "List index out of bounds (0)";
    }
    void refusedRosterChangesNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        LineupDocument doc;
        // The loaded roster is the state the failed load must leave untouched.
        doc.loadRoster(linesOf(MarkedAbc));
        const int commands = doc.undoStack()->count();
        QSignalSpy resets(&doc, &LineupDocument::rosterReset);
        // A refused roster throws PelError. It emits no rosterReset, pushes no undo command and
        // keeps the team and all 4 players.
        try {
            doc.loadRoster(linesOf(file));
            QFAIL("the roster was taken");
        } catch (const PelError &e) {
            QCOMPARE(e.message(), message);
        }
        QCOMPARE(resets.count(), 0);
        QCOMPARE(doc.undoStack()->count(), commands);
        QCOMPARE(doc.team().abbreviation, QString("ABC"));
        QCOMPARE(doc.playerCount(), 4);
    }

    // Age and SL are read as QString::toInt reads them, and SL within the
    // rated range; anything else refuses the roster with the field's text.
    void wholeNumbers_data()
    {
        QTest::addColumn<QString>("text");
        // The inputs cover spaces, signs, leading zeros, the int limits and one past them,
        // five-digit bounds, non-numbers, empty text, hex and exponent forms, and non-ASCII input.
        for (const char *t : {"7", " 12 ", "+5", "-3", "007", "-0", "123456789", "2147483647", "2147483648",
                              "-2147483648", "99999", "100000", "-99999", "-100000", "1 2", "-", "+", "", "4a",
                              "0x1F", "1e3", "\xd9\xa3", "\xef\xbc\x97", "\t9"})
            QTest::newRow(t) << QString::fromUtf8(t);
    }
    void wholeNumbers()
    {
        QFETCH(QString, text);
        bool ok = false;
        // The expected value comes from the same trimmed base-10 toInt. For example, " 12 " gives
        // 12, while "0x1F" and "2147483648" set ok to false.
        const int value = text.trimmed().toInt(&ok, 10);
        for (const bool skill : {false, true}) {
            LineupDocument doc;
            // The same text is tried first as the age, the second field, and then as the skill
            // level, the third.
            const QString line = skill ? "A,20," + text + ",GK,1" : "A," + text + ",20,GK,1";
            // A skill level must also lie within -99999 to 99999. For example, "100000" is taken
            // as an age but refuses the roster as a skill level.
            const bool accepted = ok && (!skill || (value >= -99999 && value <= 99999));
            try {
                doc.loadRoster(QStringList{"XYZ,Z,R", line});
                QVERIFY2(accepted, qPrintable(line));
                QCOMPARE(skill ? doc.player(0).skillNumber : doc.player(0).ageNumber, value);
            } catch (const PelError &e) {
                QVERIFY2(!accepted, qPrintable(line + ": " + e.message()));
                // The exact message is compared only for a non-number age, because a refused skill
                // level can carry other wording.
                if (!ok && !skill) // a skill level of digits only is "too large to rate"
                    QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
            }
        }
    }

    void teamLineWithFewerFieldsKeepsTheRest()
    {
        LineupDocument doc;
        // A team line with only an abbreviation and a name sets the name and leaves the manager
        // unset on an empty document.
        doc.loadRoster(linesOf("T2,Second\r\n"));
        QCOMPARE(doc.team().name, QString("Second"));
        QVERIFY(!doc.team().manager);
        doc.loadRoster(linesOf(MarkedAbc));
        // Over MarkedAbc, "T3" replaces only the abbreviation, keeps the name and manager, and
        // leaves no players, since no player lines follow.
        doc.loadRoster(linesOf("T3\r\n"));
        QCOMPARE(doc.team().abbreviation, QString("T3"));
        QCOMPARE(doc.team().name, QString("Athletic Borough"));
        QCOMPARE(doc.team().manager.value_or(""), QString("J. Smith"));
        QCOMPARE(doc.playerCount(), 0);
    }

    // Each row makes a player a substitute and checks his play/style. Without a chosen position,
    // the roster code is mapped (DM to DF, UT to FW, SD to SW, MA to MF) or copied as it is, with
    // style n. A chosen position is kept.
    void substitutes_data()
    {
        QTest::addColumn<QString>("pos");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("after"); // play/style after "S 3"
        QTest::newRow("DM without a position") << "DM" << "" << "" << "DF/n";
        QTest::newRow("UT without a position") << "UT" << "" << "" << "FW/n";
        QTest::newRow("SD without a position") << "SD" << "" << "" << "SW/n";
        QTest::newRow("MA without a position") << "MA" << "" << "" << "MF/n";
        QTest::newRow("unknown code is copied") << "QQ" << "" << "" << "QQ/n";
        QTest::newRow("a position is kept") << "DM" << "FW" << "a" << "FW/a";
    }
    void substitutes()
    {
        QFETCH(QString, pos);
        QFETCH(QString, play);
        QFETCH(QString, style);
        QFETCH(QString, after);
        LineupDocument doc;
        // The roster position code is the player line's fourth field.
        doc.loadRoster(linesOf("ABC,A,B\r\nX,2,10," + pos.toLatin1() + ",1\r\n"));
        if (!play.isEmpty())
            doc.choosePosition(0, play, style, "mark");
        doc.chooseSubstitute(0, "S3", "S 3");
        const PlayerMarks m = doc.player(0).marks;
        QCOMPARE(m.play + u'/' + m.style, after);
        QCOMPARE(m.subs, QString("S3"));
        // Clearing the substitute mark with an empty code keeps the play and style, so the player
        // counts as a starter again.
        doc.chooseSubstitute(0, QString(), "[deselect]"); // a former substitute keeps his position
        QCOMPARE(doc.player(0).marks.play + u'/' + doc.player(0).marks.style, after);
        QCOMPARE(doc.totals().starters, after.startsWith("QQ") ? 0 : 1); // an unknown code counts nowhere
    }

    void newLineupClearsTheLineup()
    {
        LineupDocument doc;
        // Without a roster, New Lineup pushes no command and leaves the match empty.
        doc.newLineup(true); // without a roster: nothing
        QCOMPARE(doc.undoStack()->count(), 0);
        QCOMPARE(doc.choices().match, QString());

        doc.loadRoster(linesOf(MarkedAbc));
        doc.setSession("4");
        doc.setMatch("30");
        doc.setHomeBonus("5");
        doc.setTeamTactics({"G,>,1,,,,P"}, "L");
        doc.setOpponent("XYZ", {"Adams"});
        // Every mark is cleared, along with the home bonus, the start strategy, the tactics and
        // the opponent's players, and the opponent becomes "None". The session and match stay, and
        // the whole change is one undo step named "New Lineup".
        doc.newLineup(true);
        QCOMPARE(shown(doc), QStringList({"Jones:///", "Brown:///", "Green:///", "White:///"}));
        const LineupChoices &c = doc.choices();
        QCOMPARE(c.session, QString("4"));
        QCOMPARE(c.match, QString("30")); // the last match stays
        QCOMPARE(c.homeBonus, QString());
        QCOMPARE(c.StartStrategy, QString());
        QVERIFY(c.TeamTacticList.isEmpty() && c.OppPlayerList.isEmpty());
        QCOMPARE(c.opponent, QString("None"));
        QCOMPARE(doc.totals().starters, 0);
        QCOMPARE(doc.undoStack()->undoText(), QString("New Lineup"));
    }

    void choicesStayInRange()
    {
        LineupDocument doc;
        // Under the default ranges a session of 12 is refused and the session stays empty.
        doc.setSession("12"); // beyond the ten sessions: no choice
        QCOMPARE(doc.choices().session, QString());
        doc.setSession("7");
        doc.setHomeBonus("8");
        // The first bound decides the session: 7 survives a bound of 12 but not of 5. The home
        // bonus of 8 is already cleared by this first call.
        doc.setRanges({12, 30, 3, 7});
        QCOMPARE(doc.choices().session, QString("7"));
        QCOMPARE(doc.choices().homeBonus, QString());
        doc.setRanges({5, 30, 3, 8});
        QCOMPARE(doc.choices().session, QString());
        doc.undoStack()->undo(); // an older choice comes back only within range
        QCOMPARE(doc.choices().session, QString());
    }

    // At most four training entries are taken, and addTraining returns false for a fifth.
    void fourEntriesAtMost()
    {
        LineupDocument doc;
        for (const char *name : {"A", "B", "C", "D"})
            QVERIFY(doc.addTraining(name));
        QVERIFY(!doc.addTraining("E"));
        QCOMPARE(doc.choices().training, QStringList({"A", "B", "C", "D"}));
        doc.removeTraining(1);
        QCOMPARE(doc.choices().training, QStringList({"A", "C", "D"}));
        // An index of -1 removes nothing, so the count of 5 is the four additions plus the one
        // removal.
        doc.removeTraining(-1); // nothing selected
        QCOMPARE(doc.undoStack()->count(), 5);
    }

    void changesThatChangeNothingAreNoCommands()
    {
        LineupDocument doc;
        doc.loadRoster(linesOf(MarkedAbc));
        const int commands = doc.undoStack()->count();
        // Each call here would leave the document as it is. White has no position to clear, the
        // penalty taker is already empty, index 4 is past the four players and -1 names none. So
        // no undo command is pushed.
        doc.choosePosition(3, QString(), QString(), "[deselect]"); // White has no position
        doc.setPenaltyTaker(QString());
        doc.chooseSubstitute(4, "S1", "S 1"); // no such player
        doc.choosePosition(-1, "GK", "n", "GK [n]ormal");
        QCOMPARE(doc.undoStack()->count(), commands);
    }

    void marksChangedNamesTheRows()
    {
        LineupDocument doc;
        doc.loadRoster(linesOf(MarkedAbc));
        QSignalSpy spy(&doc, &LineupDocument::marksChanged);
        doc.choosePosition(2, "FW", "a", "FW [a]ggressive");
        QCOMPARE(spy.count(), 1);
        // The signal carries the first row, the last row, the first column and the last column of
        // the changed marks.
        QCOMPARE(spy.first(), QVariantList({2, 2, 0, 1})); // Play and Style
        doc.setConditionals(0, "x");
        QCOMPARE(spy.last(), QVariantList({0, 0, 3, 3})); // Conditionals alone
        doc.newLineup(false);
        // Rows 0 to 2 are the players MarkedAbc marks, and White's row 3 has none to clear.
        QCOMPARE(spy.last(), QVariantList({0, 2, 0, 3})); // the marked rows only, every mark
    }

    void modifiedUntilSavedOrUndone()
    {
        LineupDocument doc;
        doc.loadRoster(linesOf(MarkedAbc));
        // A freshly loaded roster is unmodified.
        QVERIFY(!doc.isModified());
        QSignalSpy spy(&doc, &LineupDocument::modifiedChanged);
        doc.choosePosition(3, "FW", "n", "FW [n]ormal");
        QVERIFY(doc.isModified());
        doc.undoStack()->undo();
        QVERIFY(!doc.isModified());
        // The session is not saved in the file, so changing it leaves the document unmodified.
        doc.setSession("3"); // not in the file
        QVERIFY(!doc.isModified());
        doc.choosePosition(3, "FW", "n", "FW [n]ormal");
        doc.markSaved();
        QVERIFY(!doc.isModified());
        // The four signals are on, off (by the undo), on again and off (by markSaved).
        QCOMPARE(spy.count(), 4);
    }

    void applyingALineupFile()
    {
        LineupDocument doc;
        doc.loadRoster(linesOf(MarkedAbc));
        LineupFile file;
        file.homeBonus = "12";
        file.strategy = "E";
        file.tactics = QStringList{"T,>,45,,,,L"};
        file.coaching = QStringList{"SET"};
        file.penaltyTaker = "Stranger";
        // Players are matched by name and "Stranger" is not in the roster, so his lines are
        // dropped.
        file.starters = {{"SW", "White", "a", ""}, {"GK", "Stranger", "n", ""}};
        file.substitutes = {{"DF", "Jones", "n", "c"}};
        QVERIFY(doc.applyLineup(file, 40));
        // Applying a lineup leaves the marks of players it does not name, so Brown and Green keep
        // theirs and both Green and Jones read S1.
        QCOMPARE(shown(doc), QStringList({"Jones:DF/n/S1/c", "Brown:DF/a//x", "Green:MF/p/S1/", "White:SW/a//"}));
        const LineupChoices &c = doc.choices();
        // Each choice is checked against the ranges and dropped when outside them, here the match
        // 40, the home bonus 12 and a penalty taker who is not in the roster.
        QCOMPARE(c.match, QString()); // match 40 of 30: none
        QCOMPARE(c.homeBonus, QString()); // 12 is out of range
        QCOMPARE(c.penaltyTaker, QString()); // not in the roster
        QCOMPARE(c.TeamTacticList, QStringList({"T,>,45,,,,L"}));
        QCOMPARE(doc.undoStack()->undoText(), QString("Open Lineup"));
        file.homeBonus = "x";
        // With a home bonus of "x", applyLineup returns false, and match 0 still leaves the match
        // at 1.
        QVERIFY(!doc.applyLineup(file, 0));
        QCOMPARE(doc.choices().match, QString("1"));
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "tst_document.moc"
