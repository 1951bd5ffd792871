// The main window's menus and toolbar, and the frame's own commands.
#include "app/aboutbox.h"
#include "app/helpwindow.h"
#include "app/pelmainunit1.h"
#include "app/prompts.h"
#include "lineup/lineupdocument.h"
#include "orders/zipsheet.h"
#include "widgets/formcontrols.h"
#include "widgets/pictureonshow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QToolButton>
#include <QUndoStack>

void TPelMainForm::buildMenus()
{
    QMenuBar *bar = menuBar();
    // The entry helper adds an action to the given menu, names it through nameControl and sets its
    // shortcut (an empty sequence leaves none), then connects the handler only when one is passed;
    // it returns the action so callers can keep it in a member or change it further. Entries built
    // without a handler, such as the size presets, time steps and colours, get their own
    // connections below.
    auto entry = [this](QMenu *menu, const char *name, const QString &caption,
                        void (TPelMainForm::*handler)() = nullptr, const QKeySequence &keys = {}) {
        QAction *a = menu->addAction(caption);
        nameControl(a, name);
        a->setShortcut(keys);
        if (handler)
            connect(a, &QAction::triggered, this, [this, handler] { runGuarded([&] { (this->*handler)(); }); });
        return a;
    };

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    entry(file, "OpenSubMenu", "&Open Roster", &TPelMainForm::OpenSubMenuClick, QKeySequence("Ctrl+O"));
    entry(file, "OpenLineupMenu", "Open &Lineup", &TPelMainForm::OpenLineupMenuClick);
    file->addSeparator();
    entry(file, "SaveLineupMenu", "&Save Lineup", &TPelMainForm::SaveLineupMenuClick, QKeySequence("Ctrl+S"));
    entry(file, "SaveView1", "Save && &View", &TPelMainForm::SaveView1Click, QKeySequence("Ctrl+E"));
    entry(file, "NewLineupMenu", "&New Lineup", &TPelMainForm::NewLineupMenuClick, QKeySequence("Ctrl+N"));
    QAction *suggest = entry(file, "SuggestLineupMenu", "Su&ggest Lineup", &TPelMainForm::SuggestLineupMenuClick,
                             QKeySequence("Ctrl+G"));
    // Enabled while a roster is open.
    auto followRoster = [this, suggest] { suggest->setEnabled(doc->hasRoster()); };
    connect(doc, &lineup::LineupDocument::rosterReset, suggest, followRoster);
    // Called once now so that the entry starts in the right state; rosterReset only updates it on
    // later changes to the roster.
    followRoster();
    file->addSeparator();
    // Exit goes through ExitMenuClick, which asks about unsaved work before closing; closing by
    // the window's frame goes through closeEvent instead.
    entry(file, "ExitMenu", "E&xit", &TPelMainForm::ExitMenuClick, QKeySequence("Ctrl+X"));

    // Every change to the line-up can be undone; the entries name the command.
    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    // These actions come from the document's QUndoStack, so the stack itself keeps them enabled or
    // disabled and updates their text as commands are pushed and undone.
    QAction *undo = doc->undoStack()->createUndoAction(edit, QStringLiteral("Undo"));
    nameControl(undo, "UndoMenu");
    undo->setShortcut(QKeySequence("Ctrl+Z"));
    QAction *redo = doc->undoStack()->createRedoAction(edit, QStringLiteral("Redo"));
    nameControl(redo, "RedoMenu");
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    QMenu *formSize = options->addMenu(QStringLiteral("Form Size"));
    // The presets carry no handler in entry; each is connected in the loop below with its own
    // number.
    Size640 = entry(formSize, "Size640", "640 x 480", nullptr, QKeySequence(Qt::Key_F5));
    Size800 = entry(formSize, "Size800", "800 x 600", nullptr, QKeySequence(Qt::Key_F6));
    Size1024 = entry(formSize, "Size1024", "1024 x 768", nullptr, QKeySequence(Qt::Key_F7));
    SizeCustom = entry(formSize, "SizeCustom", "Custom");
    // tags pairs by position with the actions of the loop: Size640 gets 640, Size800 800, Size1024
    // 1024 and SizeCustom 999. These are the same numbers FormCreate reads from ScreenRes, where
    // 999 means the size comes from XRes and YRes.
    const int tags[] = {640, 800, 1024, 999};
    int i = 0;
    for (QAction *a : {Size640, Size800, Size1024, SizeCustom}) {
        // Checkable so that FormCreate can show the stored preset as checked.
        a->setCheckable(true);
        const int tag = tags[i++];
        a->setData(tag);
        // tag is captured by value, so each entry passes its own number to changePageSize; the
        // counter i is not captured.
        connect(a, &QAction::triggered, this, [this, tag] { runGuarded([&] { changePageSize(tag); }); });
    }

    QMenu *configure = options->addMenu(QStringLiteral("Configure"));
    MenuAutoIncr = entry(configure, "MenuAutoIncr", "Auto Increase", &TPelMainForm::MenuAutoIncrClick);
    MenuAutoIncr->setCheckable(true);
    QMenu *steps = configure->addMenu(QStringLiteral("Set Time Steps"));
    // Default is listed but disabled and has no handler, so it can never be chosen.
    entry(steps, "TimeStepDefault", "Default")->setEnabled(false);
    Mins15On = entry(steps, "Mins15On", "15 mins ON");
    Mins15Off = entry(steps, "Mins15Off", "15 mins OFF");
    // The group makes the two step entries exclusive: checking one unchecks the other.
    auto *stepGroup = new QActionGroup(this);
    for (QAction *a : {Mins15On, Mins15Off}) {
        a->setCheckable(true);
        stepGroup->addAction(a);
        // SetTimeStep receives the triggering action itself, captured by value per entry.
        connect(a, &QAction::triggered, this, [this, a] { runGuarded([&] { SetTimeStep(a); }); });
    }
    Mins15On->setData(151);
    Mins15Off->setData(152);
    QMenu *colours = configure->addMenu(QStringLiteral("Colour Scheme"));
    ColourOriginal = entry(colours, "ColourOriginal", "Original");
    ColourChoose = entry(colours, "ColourChoose", "Choose");
    // The System entry is not kept in a member; it reaches ColourSchemeClick only as the argument.
    QAction *system = entry(colours, "ColourSystem", "System");
    for (QAction *a : {ColourOriginal, ColourChoose, system})
        connect(a, &QAction::triggered, this, [this, a] { runGuarded([&] { ColourSchemeClick(a); }); });
    entry(configure, "MenuCoachFilt", "Coaching Filter", &TPelMainForm::MenuCoachFiltClick);
    configure->addSeparator();
    entry(configure, "AdminTasks", "Admin Tasks", &TPelMainForm::AdminTasksClick);
    options->addSeparator();
    entry(options, "MenuSelectDirectory", "User Directory", &TPelMainForm::MenuSelectDirectoryClick);

    QMenu *help = bar->addMenu(QStringLiteral("Help"));
    // F1 opens the help, shown beside the entry it runs.
    entry(help, "HelpContents", "&Contents", &TPelMainForm::HelpToolbarBtnClick, QKeySequence(Qt::Key_F1));
    entry(help, "About1", "&About...", &TPelMainForm::About1Click);
}

void TPelMainForm::buildToolbar(QWidget *body)
{
    auto *toolBar = new QWidget(body);
    nameControl(toolBar, "ToolBar1");
    toolBar->setGeometry(-100, 0, 105, 26);
    // Placed outside the visible part of the window; hidden too, so that no
    // sliver of it shows at the window's left edge.
    toolBar->hide();
    auto button = [this, toolBar](const char *name, QStyle::StandardPixmap icon, const QString &hint, int x,
                                  void (TPelMainForm::*handler)()) {
        auto *b = new QToolButton(toolBar);
        nameControl(b, name);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus); // off the screen: Tab never reaches it
        // The style's icons are decoded from pictures: only when shown.
        onFirstShow(b, [b, icon] { b->setIcon(b->style()->standardIcon(icon)); });
        b->setToolTip(hint);
        // The buttons sit 25 pixels apart from x 2, each 24 wide, so the last, at x 77, ends at
        // 101, inside the bar's width of 105.
        b->setGeometry(x, 1, 24, 24);
        connect(b, &QToolButton::clicked, this, [this, handler] { runGuarded([&] { (this->*handler)(); }); });
    };
    button("NewToolbarBtn", QStyle::SP_FileIcon, "New Lineup - resets for next match", 2,
           &TPelMainForm::NewLineupMenuClick);
    button("OpenToolbarBtn", QStyle::SP_DialogOpenButton, "Open Roster File", 27, &TPelMainForm::OpenSubMenuClick);
    button("SaveToolbarBtn", QStyle::SP_DialogSaveButton, "Save Current Lineup", 52,
           &TPelMainForm::SaveLineupMenuClick);
    button("HelpToolbarBtn", QStyle::SP_DialogHelpButton, "Help on PELM", 77, &TPelMainForm::HelpToolbarBtnClick);
}

void TPelMainForm::HelpToolbarBtnClick()
{
    // The help window is made on the first request and kept as a child of the main window; later
    // clicks reuse it.
    if (!helpWindow)
        helpWindow = new HelpWindow(this);
    helpWindow->showContents();
}

void TPelMainForm::About1Click()
{
    // The about box gets the window's colour and the Options/ContactEmail setting, an empty string
    // when the key is missing.
    TAboutBox box(shared.colour, shared.settings->readString("Options", "ContactEmail", QString()), this);
    Prompts::current().runDialog(&box);
}

// Returns true when it is fine to go on: nothing changed, the user chose Discard, or the user
// chose Save and saveLineup succeeded. Cancel, or a failed save, gives false, and the caller
// stops.
bool TPelMainForm::unsavedLineupAnswered()
{
    if (!doc->isModified())
        return true;
    const int answer = showMessage(
        Prompts::Kind::Confirmation,
        QStringLiteral("The line-up %1 has changes that are not saved. Save them?").arg(QFileInfo(lineupPath()).fileName()),
        Prompts::Save | Prompts::Discard | Prompts::Cancel);
    if (answer == Prompts::Save)
        return saveLineup();
    return answer == Prompts::Discard;
}

void TPelMainForm::ExitMenuClick()
{
    if (!unsavedLineupAnswered())
        return;
    // Only reached when the line-up question let the exit go on. No is the default button, and any
    // answer but Yes stops the exit.
    if (zipSheet->hasFiles()
        && showMessage(Prompts::Kind::Confirmation, QStringLiteral("Orders not Zipped. Exit Anyway?"),
                       Prompts::Yes | Prompts::No, Prompts::No) != Prompts::Yes)
        return;
    // close() calls closeEvent before it returns, and exitAsked tells it that the line-up question
    // has already been asked. The flag is cleared afterwards, so a later close by the frame asks
    // again.
    exitAsked = true;
    close();
    exitAsked = false;
}

void TPelMainForm::closeEvent(QCloseEvent *event)
{
    // Closing by the window's frame asks only about an unsaved line-up.
    bool close = true;
    // When started() is false, FormCreate stopped before reading the settings, and the window
    // closes without asking.
    if (!exitAsked && started())
        runGuarded([&] { close = unsavedLineupAnswered(); });
    if (close)
        event->accept();
    else
        event->ignore();
}
