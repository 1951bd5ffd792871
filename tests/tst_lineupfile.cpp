// The line-up file: Save Lineup, Open Lineup, applying a file, Save & View
// and the Lineup Viewer sheet.
#include "lineup/lineupfile.h"
#include "support/fixture.h"
#include "widgets/stringgrid.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

namespace {

// Counts the paints a widget receives.
struct PaintCount : QObject {
    // Installed as an event filter on the watched widget, so every event the widget gets passes
    // through eventFilter first; Qt drops the filter when this object is destroyed.
    explicit PaintCount(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The bool adds one for each paint event and nothing for any other event; returning false
        // lets the widget still handle and paint as usual.
        count += e->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// Built once when the program starts and shared by every test that opens TST.ros.
const QByteArray MarkedRoster = markedRoster();

// A player's conditional orders, held in column 8 of the roster grid; the saved file writes them
// after the position, name and mark fields.
const QString KeeperOrders = "Adams,,T,>=,45,D,a,,,,,,,,,,,,,,,,,,,"; // 26 fields
const QStringList Tactics{"G,>,1,T,>,60,D", "G,<,0,T,>=,75,A", "T,>,30,,,,P", "G,=,0,,,,N", "G,<=,-2,T,<,80,L"};

// Twenty-five commas are 26 empty fields, the same count as KeeperOrders: a player line with no
// conditional orders.
const QByteArray E25(25, ',');

// The bytes Save Lineup must write after prepareFullLineup: line one holds bonus 5, strategy L and
// the tactics; line two holds the coaching entries in its first four fields, the training entries
// in the next four and the penalty taker last; then 16 player lines and a closing ",", 19 lines in
// all. René is written with the single byte 0xE9.
QByteArray expectedFile()
{
    return "5,L,G,>,1,T,>,60,D,G,<,0,T,>=,75,A,T,>,30,,,,P,G,=,0,,,,N,G,<=,-2,T,<,80,L\r\n"
           "OTF,Back,,,Youth,Utility,,,Striker\r\n"
           "GK,Keeper,n,Adams,,T,>=,45,D,a,,,,,,,,,,,,,,,,,,,\r\n"
           "SW,Sweeper,a," + E25 + "\r\n"
           "DF,Stopper,n," + E25 + "\r\n"
           "DF,Back,p," + E25 + "\r\n"
           "DF,Anchor,n," + E25 + "\r\n"
           "MF,Middle,a," + E25 + "\r\n"
           "MF,Attack,n," + E25 + "\r\n"
           "WG,Winger,n," + E25 + "\r\n"
           "FW,Striker,a," + E25 + "\r\n"
           "FW,Utility,n," + E25 + "\r\n"
           "MF,Youth,p," + E25 + "\r\n"
           "MF,Sub1,n," + E25 + "\r\n"
           "DF,Ren\xe9,n," + E25 + "\r\n"
           "FW,Sub3,a," + E25 + "\r\n"
           "GK,Sub4,n," + E25 + "\r\n"
           "WG,Sub5,p," + E25 + "\r\n"
           ",\r\n";
}

// findText gives -1 for text that is not listed, and index -1 clears the box, so a missing entry
// leaves nothing selected instead of failing.
void select(QComboBox *box, const QString &text)
{
    box->setCurrentIndex(box->findText(text));
}

// Opens the marked roster and fills in every order of a match.
void prepareFullLineup(Fixture &fx)
{
    // Needs the form already started; every caller runs fx.start() first.
    TPelMainForm &w = fx.form();
    // The roster must be open before any mark is set, since the grid rows come from it.
    fx.openRoster("TST.ros", MarkedRoster);
    lineup::LineupDocument &doc = w.document();
    setMark(w, 8, 1, KeeperOrders);
    doc.setTeamTactics(Tactics, "L");
    select(ctl<QComboBox>(w, "HBCombo"), "5");
    // Match 3 with the abbreviation TST makes the saved file TST3.txt.
    select(ctl<QComboBox>(w, "MatchNoComboBox"), "3");
    select(ctl<QComboBox>(w, "PTakeBox"), "Striker");
    for (const char *coach : {"OTF", "Back"})
        doc.addCoaching(coach);
    for (const char *trainee : {"Youth", "Utility"})
        doc.addTraining(trainee);
}

// Joins the two header lines and the player lines with CR LF and closes with the "," line the
// format ends on.
QByteArray lineupOf(const QByteArray &line1, const QByteArray &line2, const QList<QByteArray> &players)
{
    QByteArray f = line1 + "\r\n" + line2 + "\r\n";
    for (const QByteArray &p : players)
        f += p + "\r\n";
    return f + ",\r\n";
}

// Sixteen player lines: eleven starters then five substitutes.
QList<QByteArray> players(const QList<QByteArray> &starters)
{
    // Each filler starter carries its list index in the mark field; E25.mid(1) plus "," keeps the
    // 25 commas, so the first filler is "MF,Nobody,0" followed by 26 empty fields.
    QList<QByteArray> out = starters;
    while (out.size() < 11)
        out.append("MF,Nobody," + QByteArray::number(out.size()) + E25.mid(1) + ",");
    for (const char *s : {"MF,Sub1,n", "DF,Ren\xe9,n", "FW,Sub3,a", "GK,Sub4,n", "WG,Sub5,p"})
        out.append(QByteArray(s) + "," + E25);
    return out;
}

} // namespace

// Each slot starts its own Fixture, so its files, prompts and form begin empty.
class TestLineupFile : public QObject {
    Q_OBJECT
private slots:
    void savesTheLeaguesFormat()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        QCOMPARE(fx.prompts.texts(), QStringList({"TST3.txt has been created"}));
        QCOMPARE(fx.prompts.boxes.first().caption, QString("Lineup Saved"));
        // The whole file is compared byte for byte, CR LF endings and the single-byte é included.
        QCOMPARE(fx.read("TST3.txt"), expectedFile());
        QCOMPARE(items(ctl<QListWidget>(w, "ZipListBox")), QStringList({"TST3.txt"}));

        fx.prompts.answers.enqueue(Prompts::Yes); // replace: listed a second time
        // The queued Yes answers the replace question, and a replaced file is still appended to
        // the zip list.
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        QCOMPARE(fx.prompts.boxes.at(1).text, QString("File exits. Replace it?"));
        QCOMPARE(fx.prompts.boxes.at(1).caption, QString("Confirm"));
        QCOMPARE(items(ctl<QListWidget>(w, "ZipListBox")), QStringList({"TST3.txt", "TST3.txt"}));
    }

    void savedOpenedAndSavedAgainIsIdentical()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        // New Lineup starts an empty line-up; choosing match 9 makes it TST9.txt, the name the
        // unsaved-changes prompt below shows.
        ctl<QAction>(w, "NewLineupMenu")->trigger();
        select(ctl<QComboBox>(w, "MatchNoComboBox"), "9");
        fx.prompts.files.enqueue(fx.path("TST3.txt"));
        fx.prompts.answers.enqueue(Prompts::Discard); // New Lineup is not saved
        ctl<QAction>(w, "OpenLineupMenu")->trigger();
        QCOMPARE(fx.prompts.boxes.at(1).text, QString("The line-up TST9.txt has changes that are not saved. Save them?"));
        QCOMPARE(fx.prompts.choosers.last().title, QString("Open Lineup"));
        QCOMPARE(fx.prompts.choosers.last().filters, QString("Lineup files|*.txt|All Files (*.*)|*.*"));
        // Opening TST3.txt brings back match 3 from the file name, not from the combo box's
        // previous choice of 9.
        QCOMPARE(ctl<QComboBox>(w, "MatchNoComboBox")->currentText(), QString("3"));
        QCOMPARE(ctl<QComboBox>(w, "HBCombo")->currentText(), QString("5"));
        QCOMPARE(ctl<QComboBox>(w, "PTakeBox")->currentText(), QString("Striker"));
        QCOMPARE(w.document().choices().StartStrategy, QString("L"));
        QCOMPARE(w.document().choices().TeamTacticList, Tactics);
        QCOMPARE(items(ctl<QListWidget>(w, "CPListBox")), QStringList({"OTF", "Back"}));
        QCOMPARE(items(ctl<QListWidget>(w, "TPListBox")), QStringList({"Youth", "Utility"}));
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(8, 1), KeeperOrders);
        // Row 12 is a substitute marked S2 in its substitute column.
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(7, 12), QString("S2"));
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(5, 17), QString()); // Bench
        // The totals grid is refilled from the opened line-up, not left from before.
        QCOMPARE(ctl<StringGrid>(w, "LineupTotGrid")->cell(1, 1), QString("1"));  // totals recomputed

        const QByteArray first = fx.read("TST3.txt");
        // Removing the first save means the second save asks no replace question, so no answer
        // need be queued.
        QFile::remove(fx.path("TST3.txt"));
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        // Equal bytes show that reading a file and writing it again loses nothing.
        QCOMPARE(fx.read("TST3.txt"), first);
    }

    void refusals_data()
    {
        // Each row changes one grid row: its play mark in column 5 and its substitute mark in
        // column 7, starting from the full line-up.
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("play");
        QTest::addColumn<QString>("subs");
        QTest::addColumn<QString>("message");
        const QString starters = "You need 11 starting players, Lineup not saved";
        const QString subs = "You need 5 substitutes, Lineup not saved";
        QTest::newRow("10 starters") << 11 << "" << "" << starters;
        QTest::newRow("12 starters") << 17 << "DF" << "" << starters;
        // Turning a substitute into a twelfth starter breaks both counts, and the starters message
        // is the one shown, so starters are checked first.
        QTest::newRow("12 starters and 4 subs") << 16 << "WG" << "" << starters;
        QTest::newRow("four substitutes") << 16 << "" << "S5" << subs;
        QTest::newRow("two S2 and no S4") << 15 << "GK" << "S2" << subs;
        QTest::newRow("a mark that names no slot") << 16 << "WG" << "S6" << subs;
    }
    void refusals()
    {
        QFETCH(int, row);
        QFETCH(QString, play);
        QFETCH(QString, subs);
        QFETCH(QString, message);
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        // Clears the start strategy so the test can see the save fill it with "N" before refusing.
        w.document().setTeamTactics(w.document().choices().TeamTacticList, QString());
        setMark(w, 5, row, play);
        setMark(w, 7, row, subs);
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        QCOMPARE(fx.prompts.texts(), QStringList({message}));
        QCOMPARE(fx.prompts.boxes.first().caption, QString("Invalid Lineup"));
        QVERIFY(!QFile::exists(fx.path("TST3.txt")));
        QCOMPARE(ctl<QListWidget>(w, "ZipListBox")->count(), 0);
        QCOMPARE(w.document().choices().StartStrategy, QString("N")); // set even when refused
    }

    void noMatchSelectedAndDeclinedReplace()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        // With no match selected the save names the file TST1.txt, as the first prompt below
        // shows.
        ctl<QComboBox>(w, "MatchNoComboBox")->setCurrentIndex(-1);
        ctl<QComboBox>(w, "HBCombo")->setCurrentIndex(-1);
        fx.write("TST1.txt", "old");
        // No to the replace question stops the save with a second box, "Lineup not saved", and
        // leaves the old bytes alone.
        fx.prompts.answers.enqueue(Prompts::No);
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        QCOMPARE(fx.prompts.texts(), QStringList({"File exits. Replace it?", "Lineup not saved"}));
        QCOMPARE(fx.prompts.boxes.at(1).caption, QString("Pellmore"));
        QCOMPARE(fx.read("TST1.txt"), QByteArray("old"));
        QCOMPARE(ctl<QListWidget>(w, "ZipListBox")->count(), 0);

        fx.prompts.answers.enqueue(Prompts::Yes);
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        // With the home bonus box empty the first field is written as 3.
        QVERIFY(fx.read("TST1.txt").startsWith("3,L,")); // no home bonus selected: "3"
    }

    void failedSavesLeaveOldFileAndListNothing()
    {
        // A working folder that does not exist makes the write fail with a single message box and
        // no replace question.
        Fixture fx("[Options]\r\nWorkingDir=" + QDir::tempPath().toUtf8() + "/no-such-pellmore-folder/\r\n");
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        ctl<QAction>(w, "SaveLineupMenu")->trigger();
        QCOMPARE(fx.prompts.boxes.size(), 1);
        QCOMPARE(fx.prompts.boxes.first().caption, QString("Pellmore"));
        // The message starts with the full path, working folder plus file name, then the system's
        // reason.
        QVERIFY(fx.prompts.boxes.first().text.startsWith("Cannot write " + w.state().workingDir + "TST3.txt: "));
        QCOMPARE(ctl<QListWidget>(w, "ZipListBox")->count(), 0);

        Fixture here;
        TPelMainForm &v = here.start();
        prepareFullLineup(here);
        here.write("TST3.txt", "old");
        // A character that Windows-1252 cannot hold in a player's orders makes the save fail.
        setMark(v, 8, 2, QString::fromUtf8("\u0141ukasz") + QString(25, u',')); // not in Windows-1252
        here.prompts.answers.enqueue(Prompts::Yes);
        ctl<QAction>(v, "SaveLineupMenu")->trigger();
        // The failure message names the character in double quotes.
        QVERIFY(here.prompts.boxes.last().text.contains(QString::fromUtf8("\"\u0141\"")));
        // The old file is still intact after Yes was given to replace it, so the character check
        // comes before the file is overwritten.
        QCOMPARE(here.read("TST3.txt"), QByteArray("old"));
        QCOMPARE(ctl<QListWidget>(v, "ZipListBox")->count(), 0);
    }

    void fileNames_data()
    {
        // Each row parses a path: directories are dropped, and a name with no digits before .txt
        // loses its last letter from the abbreviation and has no valid match, as ABC.txt gives AB
        // and match 0.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("abbreviation");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("match");
        QTest::newRow("ABC3.txt") << "/x/ABC3.txt" << "ABC" << true << 3;
        QTest::newRow("ABC12.txt") << "/x/y/ABC12.txt" << "ABC" << true << 12;
        QTest::newRow("AB3.txt") << "AB3.txt" << "AB" << true << 3;
        QTest::newRow("ABCD12.txt") << "ABCD12.txt" << "ABCD" << true << 1;
        QTest::newRow("ABC.txt") << "ABC.txt" << "AB" << false << 0;
        QTest::newRow("ABCD.txt") << "ABCD.txt" << "ABC" << false << 0;
    }
    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, abbreviation);
        QFETCH(bool, valid);
        QFETCH(int, match);
        const lineup::LineupName n = lineup::parseLineupName(path);
        QCOMPARE(n.abbreviation, abbreviation);
        QCOMPARE(n.matchValid, valid);
        QCOMPARE(n.match, match);
    }

    void openRefusesWrongLineCounts_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("valid");
        // A minimal valid file: 37-field first line, nine-field second line, 16 players and the
        // closing line, 19 lines in all.
        const QByteArray good = lineupOf("5,N" + QByteArray(35, ','), ",,,,,,,,", players({}));
        QTest::newRow("19 lines") << good << true;
        // The final CR LF may be missing; a trailing empty line, making 20 lines, is refused.
        QTest::newRow("last CR LF missing") << good.chopped(2) << true;
        QTest::newRow("20 lines") << good + "\r\n" << false;
        QTest::newRow("18 lines") << good.mid(good.indexOf('\n') + 1) << false;
    }
    void openRefusesWrongLineCounts()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, valid);
        Fixture fx;
        TPelMainForm &w = fx.start();
        fx.openRoster("TST.ros", MarkedRoster);
        fx.write("TST7.txt", file);
        fx.prompts.files.enqueue(fx.path("TST7.txt"));
        ctl<QAction>(w, "OpenLineupMenu")->trigger();
        if (valid) {
            QVERIFY(fx.prompts.boxes.isEmpty());
            // A valid file takes its match number, 7, from the name TST7.txt.
            QCOMPARE(ctl<QComboBox>(w, "MatchNoComboBox")->currentText(), QString("7"));
        } else {
            QCOMPARE(fx.prompts.texts(), QStringList({"Not a valid Lineup file"}));
            QCOMPARE(fx.prompts.boxes.first().caption, QString("Lineup Error"));
            // A refused file changes nothing: no match is selected and the strategy stays "N".
            QCOMPARE(ctl<QComboBox>(w, "MatchNoComboBox")->currentIndex(), -1);
            QCOMPARE(w.document().choices().StartStrategy, QString("N"));
        }
    }

    void applyEdgeCases()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        fx.openRoster("TST.ros", MarkedRoster);
        // Values set before opening, so the test can see which ones the file leaves alone.
        select(ctl<QComboBox>(w, "HBCombo"), "6");
        setMark(w, 8, 2, "kept");
        // Home bonus out of range, tactics in groups 2 and 4, a penalty
        // taker and a player who are not in the roster.
        const QByteArray line1 = "12,E,,,,,,,,G,>,1,,,,D,,,,,,,,T,<,80,,,,A,,,,,,,";
        // Empty coaching and training slots are skipped: "OTF,,SET" gives OTF and SET.
        const QByteArray file = lineupOf(line1, "OTF,,SET,,Youth,,,,Stranger",
                                         players({"GK,Stranger,n," + E25, "SW,Sweeper,a," + E25}));
        fx.write("ABC.txt", file);
        fx.prompts.files.enqueue(fx.path("ABC.txt"));
        // The mark set above leaves unsaved changes, so the first prompt asks to save them;
        // Discard answers it and the later checks skip that prompt.
        fx.prompts.answers.enqueue(Prompts::Discard);
        ctl<QAction>(w, "OpenLineupMenu")->trigger();
        // ABC.txt has no match number, so reading it reports this error while the rest of the file
        // is still applied.
        QCOMPARE(fx.prompts.texts().mid(1), QStringList({"OpenLineup error (reading Match No)EConvertError"}));
        QCOMPARE(fx.prompts.boxes.at(1).caption, QString("Error"));
        QCOMPARE(ctl<QComboBox>(w, "MatchNoComboBox")->currentText(), QString("1"));
        // A home bonus of 12 is not offered in the box, so the earlier 6 stays.
        QCOMPARE(ctl<QComboBox>(w, "HBCombo")->currentText(), QString("6"));
        QCOMPARE(w.document().choices().StartStrategy, QString("E"));
        // Of the five groups only groups 2 and 4 have fields; the empty groups are dropped, not
        // kept as blanks.
        QCOMPARE(w.document().choices().TeamTacticList, QStringList({"G,>,1,,,,D", "T,<,80,,,,A"}));
        QCOMPARE(items(ctl<QListWidget>(w, "CPListBox")), QStringList({"OTF", "SET"}));
        QCOMPARE(items(ctl<QListWidget>(w, "TPListBox")), QStringList({"Youth"}));
        // Stranger is not in the roster, so the taker box has no selection, yet the viewer below
        // still lists him as taker.
        QCOMPARE(ctl<QComboBox>(w, "PTakeBox")->currentIndex(), -1);
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(0, 1), QString("Keeper")); // no row for Stranger
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(8, 2), QString("kept")); // empty conditional keeps the cell
        QCOMPARE(ctl<QListWidget>(w, "StartersListBox")->item(0)->text(), "GK Stranger n       " + QString(26, u' '));
        QCOMPARE(ctl<QListWidget>(w, "TeamInfListBox")->item(8)->text(), QString("PK: Stranger"));

        // A first field that is not a number stops the reading with a bare EConvertError message.
        fx.write("TST4.txt", lineupOf("x,N", "", players({})));
        fx.prompts.files.enqueue(fx.path("TST4.txt"));
        ctl<QAction>(w, "OpenLineupMenu")->trigger();
        QCOMPARE(fx.prompts.texts().last(), QString("OpenLineup error EConvertError"));
        QCOMPARE(ctl<QComboBox>(w, "HBCombo")->currentText(), QString("6"));
        // After this failure the tactic list is empty; the file holds no tactic fields.
        QVERIFY(w.document().choices().TeamTacticList.isEmpty());
    }

    void openLoadsTheTeamsRoster()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        fx.write("TST3.txt", expectedFile());
        fx.prompts.files.enqueue(fx.path("TST3.txt"));
        // Opening a line-up loads the roster named by the file's abbreviation; when TST.ros is
        // missing nothing else is applied.
        ctl<QAction>(w, "OpenLineupMenu")->trigger(); // no roster: TST.ros is missing
        QCOMPARE(fx.prompts.texts(), QStringList({"Cannot open file TST.ros."}));
        QVERIFY(ctl<QLabel>(w, "AbbLabel")->text().isEmpty());
        QCOMPARE(ctl<QComboBox>(w, "MatchNoComboBox")->currentIndex(), -1);

        fx.write("TST.ros", MarkedRoster);
        fx.prompts.files.enqueue(fx.path("TST3.txt"));
        ctl<QAction>(w, "OpenLineupMenu")->trigger();
        QCOMPARE(ctl<QLabel>(w, "AbbLabel")->text(), QString("TST"));
        // The marked roster fills 18 grid rows.
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->rows(), 18);
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(8, 1), KeeperOrders);
        QCOMPARE(ctl<QComboBox>(w, "MatchNoComboBox")->currentText(), QString("3"));
    }

    // Save & View brings the viewer in one repaint: the sheet leaving and
    // the sheet coming do not each paint it.
    void viewerPaintedOnce()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Several rounds of posted and pending events let deferred layout and painting finish
        // before counting.
        auto settle = [] {
            for (int i = 0; i < 10; ++i) {
                QCoreApplication::sendPostedEvents();
                QCoreApplication::processEvents();
            }
        };
        settle();
        QWidget *viewer = ctl<QWidget>(w, "LineupSheet");
        // Counting starts only after the first settle, so paints from showing the window are not
        // included.
        PaintCount paints(viewer);
        ctl<QAction>(w, "SaveView1")->trigger();
        settle();
        QCOMPARE(ctl<QTabWidget>(w, "MainPageControl")->currentWidget(), viewer);
        QCOMPARE(paints.count, 1);
    }

    void viewer()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        ctl<QAction>(w, "SaveView1")->trigger();
        QCOMPARE(ctl<QTabWidget>(w, "MainPageControl")->currentWidget(), ctl<QWidget>(w, "LineupSheet"));
        // The validity panel is hidden while the viewer sheet is current and comes back when the
        // main sheet is chosen again.
        QVERIFY(ctl<QFrame>(w, "validPanel")->isHidden());
        QCOMPARE(items(ctl<QListWidget>(w, "TeamInfListBox")),
                 QStringList({"HomeBonus: 5            Starting Tactic: L",
                              "Conditional Tactic #1      G  >  1  T  >  60  D",
                              "Conditional Tactic #2      G  <  0  T  >=  75  A",
                              "Conditional Tactic #3      T  >  30        P",
                              "Conditional Tactic #4      G  =  0        N",
                              "Conditional Tactic #5      G  <=  -2  T  <  80  L", "CP:  OTF  Back    ",
                              "TP:  Youth  Utility    ", "PK: Striker"}));
        QCOMPARE(ctl<QListWidget>(w, "StartersListBox")->count(), 11);
        QCOMPARE(ctl<QListWidget>(w, "StartersListBox")->item(0)->text(),
                 "GK Keeper n       Adams  T >= 45 D a " + QString(19, u' '));
        QCOMPARE(ctl<QListWidget>(w, "SubsListBox")->item(1)->text(), QString::fromUtf8("S2: DF Ren\u00e9 n       ") + QString(26, u' '));
        QCOMPARE(pitchLabels(w)[0]->text(), QString("Keeper"));
        // Pitch slots follow positions; with three defenders, the fourth and fifth defender labels
        // stay empty.
        QCOMPARE(pitchLabels(w)[6]->text(), QString()); // three defenders: DF4, DF5 empty

        ctl<QTabWidget>(w, "MainPageControl")->setCurrentWidget(ctl<QWidget>(w, "MainSheet")); // as the user picks it
        QVERIFY(!ctl<QFrame>(w, "validPanel")->isHidden());
    }

    void viewerWithoutTacticsAndPitchSlots()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        fx.openRoster("TST.ros", MarkedRoster);
        QList<QByteArray> starters;
        // Two keepers, three wingers, five forwards and one unknown position, to see which
        // starters find a pitch slot.
        for (const char *s : {"GK,One,n", "GK,Two,n", "WG,W1,n", "WG,W2,n", "WG,W3,n", "FW,F1,n", "FW,F2,n",
                              "FW,F3,n", "FW,F4,n", "FW,F5,n", "XX,Odd,n"})
            starters.append(QByteArray(s) + "," + E25);
        const QByteArray file = lineupOf("4,N" + QByteArray(35, ','), ",,,,,,,,", players(starters));
        fx.write("TST2.txt", file);
        fx.prompts.files.enqueue(fx.path("TST2.txt"));
        ctl<QAction>(w, "OpenLineupMenu")->trigger();
        QCOMPARE(ctl<QListWidget>(w, "TeamInfListBox")->count(), 9);
        QCOMPARE(ctl<QListWidget>(w, "TeamInfListBox")->item(0)->text(), QString("HomeBonus: 4            Starting Tactic: N"));
        // An empty conditional tactic still gets its line, its fields shown as 12 spaces.
        QCOMPARE(ctl<QListWidget>(w, "TeamInfListBox")->item(3)->text(), "Conditional Tactic #3      " + QString(12, u' '));
        QCOMPARE(ctl<QListWidget>(w, "TeamInfListBox")->item(6)->text(), QString("CP:        "));
        QCOMPARE(ctl<QListWidget>(w, "TeamInfListBox")->item(8)->text(), QString("PK: "));
        QStringList pitch;
        for (QLabel *l : pitchLabels(w))
            pitch.append(l->text());
        // The second keeper takes the single keeper slot; W1 to W3 fill slots 12 to 14, F1 to F4
        // fill 16 to 19, and F5 and XX get no slot.
        QCOMPARE(pitch, QStringList({"Two", "", "", "", "", "", "", "", "", "", "", "", "W1", "W2", "W3", "",
                                     "F1", "F2", "F3", "F4"}));
        QCOMPARE(ctl<QTabWidget>(w, "MainPageControl")->currentWidget(), ctl<QWidget>(w, "MainSheet")); // Open Lineup stays on the sheet
    }

    void saveAndViewAfterRefusalAppliesNothing()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        prepareFullLineup(fx);
        // An old TST3.txt is present so that a refused save could not appear to succeed by reading
        // it back.
        fx.write("TST3.txt", expectedFile());
        setMark(w, 5, 11, ""); // ten starters
        ctl<QAction>(w, "SaveView1")->trigger();
        QCOMPARE(fx.prompts.texts(), QStringList({"You need 11 starting players, Lineup not saved"}));
        QCOMPARE(ctl<GridView>(w, "RosterStringGrid")->cell(5, 11), QString());
        QCOMPARE(ctl<QTabWidget>(w, "MainPageControl")->currentWidget(), ctl<QWidget>(w, "MainSheet"));
        // The viewer lists stay empty because nothing is applied after a refusal.
        QCOMPARE(ctl<QListWidget>(w, "StartersListBox")->count(), 0);
    }

    // The pitch is decoded when the viewer is first shown, however it is shown.
    void pitchPictureOnFirstView_data()
    {
        QTest::addColumn<bool>("saveAndView");
        QTest::newRow("sheet picked") << false;
        QTest::newRow("Save & View") << true;
    }

    void pitchPictureOnFirstView()
    {
        QFETCH(bool, saveAndView);
        Fixture fx;
        TPelMainForm &w = fx.start();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto *field = ctl<QLabel>(w, "FieldImage");
        auto *pages = ctl<QTabWidget>(w, "MainPageControl");
        QWidget *viewer = ctl<QWidget>(w, "LineupSheet");
        // The pitch picture is not loaded until the viewer sheet is first shown.
        QVERIFY(field->pixmap().isNull());
        if (saveAndView) {
            prepareFullLineup(fx);
            ctl<QAction>(w, "SaveView1")->trigger();
        } else {
            pages->setCurrentWidget(viewer);
        }
        QCOMPARE(pages->currentWidget(), viewer);
        const QImage shown = field->pixmap().toImage();
        // The picture must match the resource pixel for pixel, compared in one format so storage
        // differences do not count.
        QCOMPARE(shown.size(), QSize(300, 356));
        QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32),
                 QImage(":/pitch.png").convertToFormat(QImage::Format_ARGB32));
    }

    void zipSheetRemovesExactRepeats()
    {
        Fixture fx;
        TPelMainForm &w = fx.start();
        for (const char *p : {"b.txt", "A.txt", "a.txt", "b.txt", "a.txt", "C.txt"})
            listForZip(w, p);
        // Adding keeps the list ordered with case ignored, A.txt before a.txt, and keeps repeats
        // for now.
        QCOMPARE(items(ctl<QListWidget>(w, "ZipListBox")), QStringList({"A.txt", "a.txt", "a.txt", "b.txt", "b.txt", "C.txt"}));
        ctl<QTabWidget>(w, "MainPageControl")->setCurrentWidget(ctl<QWidget>(w, "SummarySheet"));
        // Showing the summary sheet removes only exact repeats; a.txt and A.txt differ in case and
        // both stay.
        QCOMPARE(items(ctl<QListWidget>(w, "ZipListBox")), QStringList({"A.txt", "a.txt", "b.txt", "C.txt"}));
        QVERIFY(ctl<QFrame>(w, "validPanel")->isHidden());
    }
};

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_MAIN(TestLineupFile)
#include "tst_lineupfile.moc"
