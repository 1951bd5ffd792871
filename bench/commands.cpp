/*
 * Times each command of the Pellmore window at one roster size on a single Session, filling a
 * SizeResults map keyed by row name. measure runs set-up, the timed action with settle, and an
 * untimed check, repeating after one warm-up. runSize goes through the rows in an order where
 * later rows rely on the state earlier ones leave: the built line-up, the marked forward, the
 * saved line-up file. Prompts are answered from queues that the set-up steps fill in the session's
 * prompts object. repsFor picks the same-window and fresh-window repetition counts.
 */
#include "bench/commands.h"
#include "bench/anchor.h"
#include "bench/drive.h"
#include "bench/procinfo.h"
#include "bench/session.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <memory>

namespace bench {

Reps repsFor(int players, int override)
{
    // For example, 25 players gives 101 same-window and 31 fresh-window repetitions, 2000 gives 31
    // and 15, 20000 gives 15 and 7, and --reps 5 gives 5 and 5.
    if (override > 0)
        return {override, override};
    if (players <= 100)
        return {101, 31};
    if (players <= 5000)
        return {31, 15};
    return {15, 7};
}

QString &onlyRow()
{
    // Set by --only; an empty value means every row is timed.
    static QString row;
    return row;
}

namespace {

// Runs setup, then the timed action and what it posted, then the untimed
// check, reps + 1 times; the first run only warms up.
Measured measure(const char *row, int reps, const std::function<void()> &setup, const std::function<void()> &action,
                 const std::function<bool()> &check)
{
    Measured m;
    // A prefix match: "--only Open" keeps every row whose name starts with Open.
    if (!onlyRow().isEmpty() && !QString::fromLatin1(row).startsWith(onlyRow()))
        reps = 0; // profiling another row: the warm-up run only
    // Runs reps + 1 times; with reps 31, for example, there are 32 runs and 31 times recorded.
    // settle lies inside the timed part, so work the action posted is counted. A failing check in
    // any run, the warm-up included, marks the whole row as failed.
    for (int i = 0; i <= reps; ++i) {
        setup();
        const std::int64_t t0 = monotonicNs();
        action();
        settle();
        const std::int64_t t1 = monotonicNs();
        if (!check())
            m.failed = true;
        if (i > 0)
            m.ms.append(double(t1 - t0) / 1e6);
    }
    return m;
}

} // namespace

SizeResults runSize(int players, int repsOverride, const QByteArray &ini)
{
    const Reps reps = repsFor(players, repsOverride);
    SizeResults out;
    Session s(players, ini);
    auto none = [] {};

    // OpenFresh opens the roster in a new window each run; OpenAgain reopens it in the same
    // window.
    out[OpenFresh] = measure(OpenFresh, reps.fresh, [&] { s.freshWindow(); }, [&] { s.openRoster(); },
                             [&] { return s.rosterOpen(); });
    out[OpenAgain] = measure(OpenAgain, reps.same, [&] { s.clearQueues(); }, [&] { s.openRoster(); },
                             [&] { return s.rosterOpen(); });
    {
        std::unique_ptr<AnchorWindow> anchor;
        // The anchor window is rebuilt and shown in the set-up, so only its fill is timed; the
        // check expects one row more than there are players.
        out[AnchorFill] = measure(AnchorFill, reps.fresh,
            [&] {
                anchor = std::make_unique<AnchorWindow>();
                showAndSettle(anchor.get());
            },
            [&] { anchor->fill(s.roster); }, [&] { return anchor->table->rowCount() == players + 1; });
    }

    s.findRows();
    s.buildLineup();
    // Any failure to build the line-up is kept in MarkingClick before that row is measured.
    if (!s.lineupMarked())
        out[MarkingClick].failed = true;

    // The last starter, a forward, changes his style at each click.
    const int forward = s.rows.at(10);
    int click = 0;
    auto styleNow = [&] { return s.cell(forward, QStringLiteral("Style")); };
    // The counter alternates the style: an odd click sets "[n]ormal", an even click
    // "[a]ggressive", and the check compares the cell against the same parity, so click 1 expects
    // "n".
    Measured marking = measure(
        MarkingClick, reps.same, none,
        [&] { s.mark(forward, QStringLiteral("FW"), ++click % 2 ? QStringLiteral("[n]ormal") : QStringLiteral("[a]ggressive")); },
        [&] { return styleNow() == (click % 2 ? QLatin1String("n") : QLatin1String("a")); });
    // The OR keeps a failure recorded earlier, which the assignment below would otherwise lose.
    marking.failed |= out[MarkingClick].failed;
    out[MarkingClick] = marking;

    // The Undo row is marked absent when no menu entry starts with "Undo". Its set-up marks the
    // opposite style, untimed, so that each undo has a change to reverse.
    if (QAction *undo = menuEntryStartingWith(&s.window(), QStringLiteral("Undo"))) {
        QString before;
        out[UndoMark] = measure(UndoMark, reps.same,
            [&] {
                before = styleNow();
                s.mark(forward, QStringLiteral("FW"), before == QLatin1String("n") ? QStringLiteral("[a]ggressive")
                                                                               : QStringLiteral("[n]ormal"));
                settle();
            },
            [&] { undo->trigger(); }, [&] { return styleNow() == before; });
    } else {
        out[UndoMark].absent = true;
    }

    // A Yes is queued only when the line-up file already exists, for the question about replacing
    // it.
    auto answerReplace = [&] {
        s.clearQueues();
        if (QFile::exists(s.lineup))
            s.prompts().answers.enqueue(Prompts::Yes);
    };
    qsizetype boxes = 0;
    // The wrapper runs the given set-up and then records how many boxes have been shown, so that
    // the check can hand boxesFine the count from before the action.
    auto markBoxes = [&](const std::function<void()> &then) {
        return [&, then] {
            then();
            boxes = s.prompts().boxes.size();
        };
    };
    out[SaveLineup] = measure(SaveLineup, reps.same, markBoxes(answerReplace), [&] { s.trigger(QStringLiteral("&Save Lineup")); },
                              [&] { return s.boxesFine(boxes, QStringLiteral(" has been created")); });

    QTabWidget *sheets = s.window().findChild<QTabWidget *>(QStringLiteral("MainPageControl"));
    out[SaveView] = measure(SaveView, reps.same,
        markBoxes([&] {
            // Going back to the first sheet before each run lets the check see the switch to
            // Lineup Viewer.
            sheets->setCurrentIndex(0);
            settle();
            answerReplace();
        }),
        [&] { s.trigger(QStringLiteral("Save && &View")); },
        [&] {
            return s.boxesFine(boxes, QStringLiteral(" has been created"))
                   && sheets->tabText(sheets->currentIndex()) == QLatin1String("Lineup Viewer");
        });
    // The window is left on the first sheet for the rows that follow.
    sheets->setCurrentIndex(0);
    settle();

    out[OpenLineupOpen] = measure(OpenLineupOpen, reps.same, markBoxes([&] { s.clearQueues(); }), [&] { s.openLineup(); },
                                  [&] { return s.boxesFine(boxes) && s.lineupMarked(); });

    out[CoachFilter] = measure(CoachFilter, reps.same,
        markBoxes([&] {
            s.clearQueues();
            // The queued handler clicks the dialog's Done button, or accepts the dialog when there
            // is none.
            s.prompts().dialogs.enqueue([](QDialog *dialog) {
                for (QPushButton *b : dialog->findChildren<QPushButton *>())
                    if (b->text() == QLatin1String("Done")) {
                        b->click();
                        return;
                    }
                dialog->accept();
            });
        }),
        [&] { s.trigger(QStringLiteral("Coaching Filter")); },
        [&] { return s.boxesFine(boxes) && s.box("CPBox")->count() > 2; });

    QPushButton *opponentButton = s.window().findChild<QPushButton *>(QStringLiteral("ChooseOppButton"));
    out[OpponentRow] = measure(OpponentRow, reps.same,
        markBoxes([&] {
            s.clearQueues();
            // The opponent's file is queued as the answer to the file prompt.
            s.prompts().files.enqueue(s.opponent);
        }),
        [&] { opponentButton->click(); },
        [&] { return s.boxesFine(boxes) && opponentButton->text() == QLatin1String("OPP"); });

    out[NewLineup] = measure(NewLineup, reps.same,
        [&] {
            s.clearQueues();
            // The saved line-up is reopened in the set-up, so that each New Lineup has something
            // to clear; the check then wants an empty Play cell in the first row.
            s.openLineup();
            settle();
        },
        [&] { s.trigger(QStringLiteral("&New Lineup")); },
        [&] { return s.cell(s.rows.at(0), QStringLiteral("Play")).isEmpty(); });

    if (QAction *suggest = menuEntryStartingWith(&s.window(), QStringLiteral("Suggest"))) {
        out[Suggest] = measure(Suggest, reps.same, markBoxes([&] { s.clearQueues(); }), [&] { suggest->trigger(); },
                               [&] { return s.boxesFine(boxes); });
    } else {
        out[Suggest].absent = true;
    }

    // This row runs last because freshWindow replaces the window. The check wants the roster open
    // and the line-up marked after opening the line-up alone.
    out[OpenLineupNone] = measure(OpenLineupNone, reps.fresh, markBoxes([&] { s.freshWindow(); }), [&] { s.openLineup(); },
        [&] { return s.boxesFine(boxes) && s.rosterOpen() && s.lineupMarked(); });
    return out;
}

} // namespace bench
