// The "Pellmore" sheet: marking in the roster grid, the opponent, the
// training, coaching and penalty-taker choices, team tactics and totals.
#include "lineup/rostersheet.h"
#include "app/pelerror.h"
#include "app/prompts.h"
#include "app/sharedstate.h"
#include "app/textfile.h"
#include "lineup/lineupdocument.h"
#include "lineup/playcondunit.h"
#include "lineup/rostermodel.h"
#include "lineup/teamtacticunit.h"
#include "roster/rosterfile.h"
#include "widgets/fonts.h"
#include "widgets/formcontrols.h"
#include "widgets/keyguard.h"
#include "widgets/gridview.h"
#include "widgets/stringgrid.h"
#include "widgets/wincolour.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringListModel>

using namespace roster;
using lineup::LineupDocument;

namespace {

// Creates a pick list with no entries, named for lookup. Its entries come later from showNumbers
// or FillPlayerBoxes.
QComboBox *dropDown(QWidget *parent, const char *name, int x, int y, int w)
{
    QComboBox *box = addPickList(parent, {}, x, y, w);
    nameControl(box, name);
    return box;
}

// The entries from..to as decimal texts, refilled only when they differ.
void showNumbers(QComboBox *box, int from, int to, const QString &chosen)
{
    // A reversed range gives no entries. The box is rebuilt only when its count or first entry
    // differs: a range of 1 to 3 over a box holding 1 to 3 keeps its entries, while a range of 0
    // to 2 is rebuilt.
    const int count = std::max(0, to - from + 1);
    if (box->count() != count || (count > 0 && box->itemText(0) != QString::number(from))) {
        box->clear();
        for (int n = from; n <= to; ++n)
            box->addItem(QString::number(n));
    }
    // An empty choice, or one not among the entries (findText then gives -1), leaves nothing
    // selected.
    box->setCurrentIndex(chosen.isEmpty() ? -1 : box->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

RosterSheet::RosterSheet(LineupDocument &document, SharedState &state, QWidget *parent)
    : QWidget(parent), doc(document), shared(state)
{
    nameControl(this, "MainSheet");
    model = new RosterModel(doc, this);
    model->setCellColour(fromWinColour(16776176, QPalette()));
    RosterStringGrid = new GridView(this);
    nameControl(RosterStringGrid, "RosterStringGrid");
    RosterStringGrid->setModel(model);
    RosterStringGrid->setGeometry(0, 0, 518, 439);
    RosterStringGrid->setFont(programFont(12));
    // The scroll bar's place is kept whatever the roster's length: a roster
    // load never widens or narrows the grid, which would repaint the sheet.
    RosterStringGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (int c = 0; c < ColumnCount; ++c) {
        RosterStringGrid->setColumnWidth(c, columnWidth(c));
        RosterStringGrid->widenToText(c); // "Style" and "Subs" need more than 30 pixels
    }
    // Player cells give no text colour of their own, so the dark blue of this palette is what they
    // show.
    QPalette navy = RosterStringGrid->palette();
    navy.setColor(QPalette::Text, QColor(Qt::darkBlue));
    RosterStringGrid->setPalette(navy);
    connect(RosterStringGrid, &GridView::mouseUp, this, [this](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
        runGuarded([&] { RosterStringGridMouseUp(b, x, y); });
    });
    // The keys on the current cell do what a click on it does.
    addCellKeys(
        RosterStringGrid,
        [this](const QModelIndex &, QPoint at) {
            runGuarded([&] { RosterStringGridMouseUp(Qt::LeftButton, at.x(), at.y()); });
        },
        [this](const QModelIndex &) { runGuarded([this] { RosterStringGridDeleteKey(); }); });

    // The option boxes, the totals grid and the menus must exist before the document's signals are
    // connected and before showChoices fills the boxes.
    buildOptions();
    buildTotals();
    buildPopups();
    connect(&doc, &LineupDocument::choicesChanged, this, &RosterSheet::showChoices);
    // A new roster refills all three player boxes, penalty takers included.
    connect(&doc, &LineupDocument::rosterReset, this, [this] { runGuarded([this] { FillPlayerBoxes(true); }); });
    connect(&doc, &LineupDocument::totalsChanged, this, &RosterSheet::UpdateLineupTotals);
    showChoices();
}

void RosterSheet::buildOptions()
{
    LUOptionsGroupBox = new QGroupBox(QStringLiteral("Lineup Options"), this);
    nameControl(LUOptionsGroupBox, "LUOptionsGroupBox");
    LUOptionsGroupBox->setGeometry(524, 0, 240, 266);
    // Its boxes change at every roster load: it paints its own area, and
    // the sheet and the page frame below it stay as they are.
    LUOptionsGroupBox->setAutoFillBackground(true);
    QWidget *g = LUOptionsGroupBox;
    addLabel(QStringLiteral("Session"), g, 8, 22, -1);
    SessionNoComboBox = dropDown(g, "SessionNoComboBox", 78, 18, 40);
    addLabel(QStringLiteral("Opponent"), g, 124, 22, -1);
    ChooseOppButton = addButton(QStringLiteral("None"), g, "ChooseOppButton", 180, 18, 52, 22);
    ChooseOppButton->setToolTip(QStringLiteral("Select Opponent for current match"));
    addLabel(QStringLiteral("Match No."), g, 8, 46, -1);
    MatchNoComboBox = dropDown(g, "MatchNoComboBox", 78, 42, 40);
    MatchTacBtn = addButton(QStringLiteral("Team Tactics"), g, "MatchTacBtn", 122, 41, 110, 23);
    MatchTacBtn->setToolTip(QStringLiteral("Enter Tactics for current match"));
    addLabel(QStringLiteral("Home Bonus"), g, 8, 70, -1);
    HBCombo = dropDown(g, "HBCombo", 78, 66, 40);
    TTListBox = addListBox(g, "TTListBox", 122, 66, 110, 46);
    addLabel(QStringLiteral("Penalty Taker"), g, 8, 92, -1);
    PTakeBox = dropDown(g, "PTakeBox", 8, 106, 106);
    addLabel(QStringLiteral("Train (TP)"), g, 8, 132, -1);
    addLabel(QStringLiteral("Coach (CP)"), g, 124, 132, -1);
    TPBox = dropDown(g, "TPBox", 8, 146, 108);
    CPBox = dropDown(g, "CPBox", 124, 146, 108);
    // The player boxes hold a whole roster: plain lists of names.
    for (QComboBox *box : {PTakeBox, TPBox, CPBox})
        box->setModel(new QStringListModel(box));
    TPListBox = addListBox(g, "TPListBox", 8, 170, 108, 62);
    CPListBox = addListBox(g, "CPListBox", 124, 170, 108, 62);
    addLabel(QStringLiteral("Double click on a player in a list to delete them."), g, 8, 233, 224, 28)
        ->setWordWrap(true);

    // Wraps a handler that takes no arguments so that it runs inside runGuarded.
    auto guarded = [this](void (RosterSheet::*handler)()) {
        return [this, handler] { runGuarded([&] { (this->*handler)(); }); };
    };
    // activated comes only from the user's own pick, so refilling these boxes never adds a player.
    connect(TPBox, &QComboBox::activated, this, guarded(&RosterSheet::TPBoxChange));
    connect(CPBox, &QComboBox::activated, this, guarded(&RosterSheet::CPBoxChange));
    connect(TPListBox, &QListWidget::itemDoubleClicked, this, guarded(&RosterSheet::TPListBoxDblClick));
    connect(CPListBox, &QListWidget::itemDoubleClicked, this, guarded(&RosterSheet::CPListBoxDblClick));
    deleteKeyRuns(TPListBox, guarded(&RosterSheet::TPListBoxDblClick));
    deleteKeyRuns(CPListBox, guarded(&RosterSheet::CPListBoxDblClick));
    connect(ChooseOppButton, &QPushButton::clicked, this, guarded(&RosterSheet::ChooseOppButtonClick));
    connect(MatchTacBtn, &QPushButton::clicked, this, guarded(&RosterSheet::MatchTacBtnClick));
    // These four boxes pass their text straight to the document. currentIndexChanged also fires
    // when the sheet sets the index itself, and chooseFromBox ignores it while showing is set.
    const std::pair<QComboBox *, void (LineupDocument::*)(const QString &)> choices[] = {
        {SessionNoComboBox, &LineupDocument::setSession},
        {MatchNoComboBox, &LineupDocument::setMatch},
        {HBCombo, &LineupDocument::setHomeBonus},
        {PTakeBox, &LineupDocument::setPenaltyTaker}};
    for (const auto &[box, set] : choices)
        connect(box, &QComboBox::currentIndexChanged, this, [this, box, set] { chooseFromBox(box, set); });
}

void RosterSheet::buildTotals()
{
    LUTotalsGroupBox = new QGroupBox(QStringLiteral("Lineup Totals"), this);
    nameControl(LUTotalsGroupBox, "LUTotalsGroupBox");
    LUTotalsGroupBox->setGeometry(524, 268, 240, 76);
    // The grid is sized exactly to its columns and rows, 38 + 6 * 29 + 2 = 214 by 4 * 13 + 2 = 54
    // pixels. With its scroll bars off and no mouse or focus, it only displays.
    LineupTotGrid = new StringGrid(7, 4, 1, LUTotalsGroupBox);
    nameControl(LineupTotGrid, "LineupTotGrid");
    LineupTotGrid->setDefaultRowHeight(13);
    LineupTotGrid->setColumnWidth(0, 38);
    for (int c = 1; c < 7; ++c)
        LineupTotGrid->setColumnWidth(c, 29);
    LineupTotGrid->setGeometry(12, 18, 38 + 6 * 29 + 2, 4 * 13 + 2);
    LineupTotGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LineupTotGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LineupTotGrid->setSelectionMode(QAbstractItemView::NoSelection);
    LineupTotGrid->setFocusPolicy(Qt::NoFocus);
    LineupTotGrid->setAttribute(Qt::WA_TransparentForMouseEvents);
    LineupTotGrid->setFont(programFont(10));
    // The top row names six position codes, so assignedCodes must give at least six. Rows 1 and 2
    // of column 0 label the count and the skill total that UpdateLineupTotals writes beneath each
    // code.
    const QStringList positions = lineup::assignedCodes();
    for (int c = 1; c <= 6; ++c)
        LineupTotGrid->setCell(c, 0, positions.at(c - 1));
    LineupTotGrid->setCell(0, 1, QStringLiteral("Num"));
    LineupTotGrid->setCell(0, 2, QStringLiteral("SL"));
    UpdateLineupTotals();
}

namespace {

// Delete on a grid cell runs the entry: the menu shows the key beside it.
void showsDeleteKey(QAction *entry)
{
    entry->setShortcut(QKeySequence(Qt::Key_Delete));
    entry->setShortcutContext(Qt::WidgetShortcut); // only while its menu is open
    entry->setShortcutVisibleInContextMenu(true);
}

// A menu entry's text as the manager reads it, without its access-letter mark.
QString shownText(const QAction *entry)
{
    // For example, [&p]assive reads [p]assive.
    return QString(entry->text()).remove(u'&');
}

} // namespace

void RosterSheet::buildPopups()
{
    PlayPopup = new QMenu(this);
    nameControl(PlayPopup, "PlayPopup");
    PlayDeselect = PlayPopup->addAction(QStringLiteral("[deselect]"));
    nameControl(PlayDeselect, "PlayDeselect");
    // Deselect carries empty data, which choosePlayer tells apart from a position entry because it
    // does not split into two parts.
    PlayDeselect->setData(QString());
    PlayPopup->setDefaultAction(PlayDeselect);
    showsDeleteKey(PlayDeselect);
    PlayPopup->addSeparator();
    QList<QAction *> playEntries{PlayDeselect};
    // The letters of the positions and of the styles in brackets open and
    // choose the entries from the keyboard.
    const char *styles[][2] = {{"[&p]assive", "p"}, {"[&n]ormal", "n"}, {"[&a]ggressive", "a"}};
    for (const QString &pos : lineup::assignedCodes()) {
        // Each position gets a submenu titled with its code and an access mark. The disabled Play
        // Style entry serves as a heading.
        QMenu *sub = PlayPopup->addMenu(u'&' + pos);
        sub->setObjectName(pos);
        sub->addAction(QStringLiteral("Play Style"))->setEnabled(false);
        for (const auto &style : styles) {
            playEntries.append(sub->addAction(QString::fromLatin1(style[0])));
            // An entry's data is its position code, a bar and the style letter. Code X with
            // [&a]ggressive gives X|a, which choosePlayer splits back into position and style.
            playEntries.last()->setData(pos + u'|' + QString::fromLatin1(style[1]));
        }
    }
    for (QAction *a : playEntries)
        connect(a, &QAction::triggered, this, [this, a] { runGuarded([&] { choosePlayer(a); }); });

    SubPopup = new QMenu(this);
    nameControl(SubPopup, "SubPopup");
    SubPopup->setToolTipsVisible(true);
    SubDeselect = SubPopup->addAction(QStringLiteral("[&deselect]"));
    nameControl(SubDeselect, "SubDeselect");
    SubDeselect->setToolTip(QStringLiteral("not a sub"));
    // Empty data clears the player's substitute mark.
    SubDeselect->setData(QString());
    showsDeleteKey(SubDeselect);
    SubPopup->addSeparator();
    QList<QAction *> subEntries{SubDeselect};
    const char *hints[] = {"1st sub", "2nd Sub", "3rd Sub", "4th Sub", "5th Sub"};
    for (int k = 1; k <= 5; ++k) {
        // The shown text is S 1 to S 5, with the digit as access key. The data is S1 to S5, the
        // marks composeLineup places in substitute slots.
        subEntries.append(SubPopup->addAction(QStringLiteral("S &%1").arg(k)));
        subEntries.last()->setToolTip(QString::fromLatin1(hints[k - 1]));
        subEntries.last()->setData(QStringLiteral("S%1").arg(k));
    }
    for (QAction *a : subEntries)
        connect(a, &QAction::triggered, this, [this, a] { runGuarded([&] { popSubClick(a); }); });
}

void RosterSheet::showChoices()
{
    // While showing is set, index changes made here are not passed back to the document. The
    // rollback restores the previous value, so when FillPlayerBoxes calls this with showing
    // already set, it stays set until that caller ends.
    const QScopedValueRollback<bool> refilling(showing, true);
    const lineup::ChoiceRanges &r = doc.ranges();
    const lineup::LineupChoices &c = doc.choices();
    showNumbers(SessionNoComboBox, 1, r.sessions, c.session);
    showNumbers(MatchNoComboBox, 1, r.matches, c.match);
    showNumbers(HBCombo, r.homeBonusMin, r.homeBonusMax, c.homeBonus);
    PTakeBox->setCurrentIndex(c.penaltyTaker.isEmpty()
                                  ? -1
                                  : PTakeBox->findText(c.penaltyTaker, Qt::MatchExactly | Qt::MatchCaseSensitive));
    showEntries(TTListBox, c.TeamTacticList);
    showEntries(TPListBox, c.training);
    showEntries(CPListBox, c.coaching);
    ChooseOppButton->setText(c.opponent);
}

void RosterSheet::chooseFromBox(QComboBox *box, void (LineupDocument::*set)(const QString &))
{
    if (!showing)
        (doc.*set)(chosenText(box));
}

int RosterSheet::currentPlayer() const
{
    // Row 0 is the header and rows past the roster are blank, so both give -1.
    const int row = RosterStringGrid->selectedRow();
    return row >= 1 && row <= doc.playerCount() ? row - 1 : -1;
}

void RosterSheet::RosterStringGridMouseUp(Qt::MouseButton, int x, int y)
{
    if (!doc.hasRoster() || currentPlayer() < 0 || x <= 100)
        return;
    const QPoint at = RosterStringGrid->popupPoint(x, y);
    // The Play and Style columns share one menu, since one entry sets both the position and the
    // style.
    switch (RosterStringGrid->selectedCol()) {
    case ColPlay:
    case ColStyle: PlayPopup->popup(at); break;
    case ColSubs: SubPopup->popup(at); break;
    case ColConditionals: openPlayerConditionals(); break;
    default: break;
    }
}

void RosterSheet::RosterStringGridDeleteKey()
{
    if (!doc.hasRoster())
        return;
    // Only the mark columns react. choosePlayer and popSubClick check for themselves that a player
    // row is selected.
    switch (RosterStringGrid->selectedCol()) {
    case ColPlay:
    case ColStyle: choosePlayer(PlayDeselect); break;
    case ColSubs: popSubClick(SubDeselect); break;
    default: break;
    }
}

void RosterSheet::openPlayerConditionals()
{
    const int i = currentPlayer();
    if (i < 0)
        return;
    // p is a copy taken before the dialog runs. When written() gives no text, the player's
    // conditionals stay as they were.
    const lineup::Player p = doc.player(i);
    TPlayCondForm dialog(p.marks.conditionals, p.name, doc.choices().OppPlayerList, shared.timeSteps, shared.colour,
                         this);
    Prompts::current().runDialog(&dialog);
    if (const std::optional<QString> text = dialog.written())
        doc.setConditionals(i, *text);
}

void RosterSheet::choosePlayer(QAction *entry)
{
    const int i = currentPlayer();
    if (i < 0)
        return;
    // The empty data of Deselect splits into one part, and any position entry splits into two. The
    // document stores the shown entry text, prefixed by the position code for a position, as in X
    // [a]ggressive for code X.
    const QStringList chosen = entry->data().toString().split(u'|');
    const bool deselect = chosen.size() != 2;
    const QString text = deselect ? shownText(entry) : chosen.at(0) + u' ' + shownText(entry);
    doc.choosePosition(i, deselect ? QString() : chosen.at(0), deselect ? QString() : chosen.at(1), text);
}

void RosterSheet::popSubClick(QAction *entry)
{
    if (const int i = currentPlayer(); i >= 0)
        doc.chooseSubstitute(i, entry->data().toString(), shownText(entry));
}

QString RosterSheet::openRosterFile()
{
    return Prompts::current().openFile(this, QStringLiteral("Open Roster File"),
                                       QStringLiteral("Roster Files|*.ros|All files|*.*"), shared.rosterFolder);
}

void RosterSheet::ChooseOppButtonClick()
{
    const QString path = openRosterFile();
    if (path.isEmpty())
        return;
    // On any failure the opponent's player list is emptied while its caption stays, and the same
    // exception is rethrown.
    try {
        LoadOpponent(textfile::readLines(path));
    } catch (...) {
        // The list is emptied before the file is read; the caption stays.
        doc.setOpponent(doc.choices().opponent, {});
        throw;
    }
}

void RosterSheet::LoadOpponent(const QStringList &lines)
{
    const Opponent opponent = readOpponent(lines);
    // A roster with the sheet's own team abbreviation is refused. After the warning, the opponent
    // is reset to None with no players.
    if (opponent.abbreviation == doc.team().abbreviation) {
        showMessage(Prompts::Kind::Warning, QStringLiteral("Choose the team you are playing AGAINST!"),
                    Prompts::Cancel);
        doc.setOpponent(QStringLiteral("None"), {});
        return;
    }
    doc.setOpponent(opponent.abbreviation, opponent.players);
}

void RosterSheet::FillPlayerBoxes(bool fullMode)
{
    const QScopedValueRollback<bool> refilling(showing, true);
    // The coaching and training filters come from the CoachFilt settings, with DefaultMinSkill and
    // DefaultMaxAge as fallbacks.
    const int minSkill = shared.settings->readInteger("CoachFilt", "MinSkill", DefaultMinSkill);
    const int maxAge = shared.settings->readInteger("CoachFilt", "MaxAge", DefaultMaxAge);
    // The coaching box always offers OTF and SET ahead of the players. candidateFor sends each
    // player to training, to coaching or to neither.
    QStringList coaching{QStringLiteral("OTF"), QStringLiteral("SET")}, training, takers;
    // Without fullMode only the coaching and training boxes change; the penalty-taker box keeps
    // its entries and selection.
    if (fullMode)
        takers.reserve(doc.playerCount());
    for (int i = 0; i < doc.playerCount(); ++i) {
        const lineup::Player &p = doc.player(i);
        if (fullMode)
            takers.append(p.name);
        switch (candidateFor(p.ageNumber, p.skillNumber, maxAge, minSkill)) {
        case Candidate::Training: training.append(p.name); break;
        case Candidate::Coaching: coaching.append(p.name); break;
        case Candidate::None: break;
        }
    }
    // Each box takes its entries at once, not entry by entry.
    auto fill = [](QComboBox *box, const QStringList &entries) {
        static_cast<QStringListModel *>(box->model())->setStringList(entries);
        // A refilled box shows no pick. For the penalty-taker box this index change is ignored
        // because showing is set, and showChoices below selects the document's taker again.
        box->setCurrentIndex(-1);
    };
    fill(CPBox, coaching);
    fill(TPBox, training);
    if (fullMode) {
        fill(PTakeBox, takers);
        showChoices();
    }
}

namespace {

// A pick from a choice box onto its list of at most four.
void chooseInto(QComboBox *box, int listed, const std::function<void(const QString &)> &add, const QString &message,
                const QString &caption)
{
    // A pick when the list already holds four, or no pick at all, adds nothing. The message shows
    // only when the list holds exactly four, and the box is cleared afterwards either way.
    if (listed >= 4 || box->currentIndex() < 0) {
        if (listed == 4)
            showPlain(caption, message);
    } else {
        add(box->currentText());
    }
    box->setCurrentIndex(-1);
}

} // namespace

void RosterSheet::TPBoxChange()
{
    chooseInto(TPBox, int(doc.choices().training.size()), [this](const QString &e) { doc.addTraining(e); },
               QStringLiteral("Four players already chosen."), QStringLiteral("Training Problem"));
}

void RosterSheet::CPBoxChange()
{
    chooseInto(CPBox, int(doc.choices().coaching.size()), [this](const QString &e) { doc.addCoaching(e); },
               QStringLiteral("Four players already chosen"), QStringLiteral("Coaching Problem"));
}

void RosterSheet::TPListBoxDblClick()
{
    doc.removeTraining(selectedEntry(TPListBox));
}

void RosterSheet::CPListBoxDblClick()
{
    doc.removeCoaching(selectedEntry(CPListBox));
}

void RosterSheet::MatchTacBtnClick()
{
    // Without a roster the button does nothing. Tactics and strategy change only when the dialog
    // is accepted.
    if (!doc.hasRoster())
        return;
    const lineup::LineupChoices &c = doc.choices();
    TTeamTacticForm dialog(c.TeamTacticList, c.StartStrategy, *shared.settings, shared.timeSteps, shared.colour, this);
    if (Prompts::current().runDialog(&dialog) == QDialog::Accepted)
        doc.setTeamTactics(dialog.savedTactics(), dialog.savedStrategy());
}

void RosterSheet::UpdateLineupTotals()
{
    const lineup::Totals &t = doc.totals();
    // Column a + 1 gets the count and the skill total of assigned code a, in rows 1 and 2.
    for (int a = 0; a < lineup::AssignedCount; ++a) {
        LineupTotGrid->setCell(a + 1, 1, QString::number(t.count[a]));
        LineupTotGrid->setCell(a + 1, 2, QString::number(t.sum[a]));
    }
    LineupTotGrid->clearSelectionShown();
    // Any non-empty error text from the document is reported after the totals are shown.
    if (const QString error = doc.takeError(); !error.isEmpty())
        showErrorReport(error);
}

void RosterSheet::setColour(const QColor &colour)
{
    model->setFixedColour(colour);
    // The boxes and lists of "Lineup Options" and the totals grid take the
    // window's colour, as field and as text background.
    for (QWidget *c : LUOptionsGroupBox->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (qobject_cast<QComboBox *>(c) || qobject_cast<QListWidget *>(c))
            setFieldColour(c, colour);
    setFieldColour(LineupTotGrid, colour);
    LineupTotGrid->setFixedColour(colour);
    LineupTotGrid->setCellColour(colour, readableTextColour(colour));
    setButtonColour(ChooseOppButton, colour);
    setButtonColour(MatchTacBtn, colour);
}

void RosterSheet::arrange(int gridWidth, int gridHeight, int groupLeft)
{
    // Only the left edge of the groups moves; their tops stay as built.
    RosterStringGrid->resize(gridWidth, gridHeight);
    LUOptionsGroupBox->move(groupLeft, LUOptionsGroupBox->y());
    LUTotalsGroupBox->move(groupLeft, LUTotalsGroupBox->y());
}

QList<QWidget *> RosterSheet::tabStops() const
{
    return {RosterStringGrid, SessionNoComboBox, ChooseOppButton, MatchNoComboBox, MatchTacBtn, HBCombo,
            TTListBox,        PTakeBox,          TPBox,           CPBox,           TPListBox,   CPListBox};
}
