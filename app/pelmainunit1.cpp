/*
 * The main window builds its body, tab sheets, menus and hidden toolbar in the constructor, then
 * FormCreate reads the settings file and applies the stored colour, options, ranges, folder and
 * window size. A LineupDocument, created first and owned by the window, is passed by reference to
 * the panels and sheets, and `shared` carries the settings and folders that the sheets also hold.
 * The title follows the document's signals. Tab changes made by the program go through showSheet,
 * which sets programSwitch so that the change handler runs only for the user's switches.
 */
#include "app/pelmainunit1.h"
#include "app/helpwindow.h"
#include "app/leaguesettings.h"
#include "app/infopanel.h"
#include "app/prompts.h"
#include "lineup/checkerpanel.h"
#include "lineup/lineupdocument.h"
#include "lineup/rostersheet.h"
#include "lineup/viewersheet.h"
#include "orders/bidssheet.h"
#include "orders/presssheet.h"
#include "orders/zipsheet.h"
#include "widgets/fonts.h"
#include "widgets/formcontrols.h"
#include "widgets/keyguard.h"
#include "widgets/pagecontrol.h"
#include "widgets/wincolour.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>

// The pictures are compiled into the program's static library.
static void initResources()
{
    // This call is kept in a free function at file scope because Q_INIT_RESOURCE cannot be used
    // inside a namespace.
    Q_INIT_RESOURCE(pellmore);
}

namespace {
// The outer size applied before the settings are read; a stored preset may replace it in
// FormCreate.
constexpr int DesignedWidth = 803;
constexpr int DesignedHeight = 609;
} // namespace

TPelMainForm::TPelMainForm(const QString &settingsPath, QWidget *parent)
    : QMainWindow(parent), doc(new lineup::LineupDocument(this))
{
    // The resources are registered before the icon path under ":/" is used.
    initResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pellmore.png")));
    // The dialogs and message boxes share the window's font.
    QApplication::setFont(programFont());
    setFont(programFont());
    auto *body = new QWidget(this);
    setCentralWidget(body);
    // buildMenus and buildSheets run before FormCreate, which checks MenuAutoIncr, Mins15On,
    // Mins15Off and the size entries and switches MainPageControl to the roster sheet;
    // buildToolbar needs the body.
    buildSheets(body);
    buildMenus();
    buildToolbar(body);
    showTitle();
    connect(doc, &lineup::LineupDocument::modifiedChanged, this, &TPelMainForm::showTitle);
    connect(doc, &lineup::LineupDocument::choicesChanged, this, &TPelMainForm::showTitle);
    connect(doc, &lineup::LineupDocument::rosterReset, this, &TPelMainForm::showTitle);
    // Set before FormCreate so that a missing file, or an unknown ScreenRes, leaves the designed
    // size.
    setOuterSize({DesignedWidth, DesignedHeight});
    FormCreate(settingsPath);
    centreOnScreen(this, outerSize()); // at the size of the stored preset
}

TPelMainForm::~TPelMainForm()
{
    // The sheets and panels show the document: they go before it.
    delete takeCentralWidget();
}

void TPelMainForm::FormCreate(const QString &settingsPath)
{
    if (!QFileInfo::exists(settingsPath)) {
        // Without a settings file the only choices are Abort or Help; Help shows the help window
        // modally, and both end in the same return.
        const int answer = showMessage(Prompts::Kind::Error, QStringLiteral("WARNING INI file not found (see Help)"),
                                       Prompts::Abort | Prompts::Help);
        if (answer == Prompts::Help)
            runGuarded([this] {
                // The help document, in the program's own window, before the end.
                HelpWindow help(this);
                help.openContents();
                Prompts::current().runDialog(&help);
            });
        return; // started() is false: the program ends
    }
    // The store is kept in shared, where the sheets, given shared by reference, and readRanges
    // reach it.
    shared.settings = std::make_unique<IniStore>(settingsPath);
    // The reads below use this snapshot; readRanges reads shared.settings directly.
    const IniStore ini = shared.settings->snapshot(); // one read for all of start-up

    ApplyColour(ini.readInteger("Options", "ColourScheme", OriginalColour));
    MenuAutoIncr->setChecked(ini.readBool("Options", "AutoIncr", false));
    shared.timeSteps = ini.readBool("Options", "TimeSteps", false);
    Mins15On->setChecked(shared.timeSteps);
    // Both step entries are set explicitly; the action group would also uncheck the other.
    Mins15Off->setChecked(!shared.timeSteps);
    readRanges();

    shared.workingDir = ini.readString("Options", "WorkingDir", QString());
    // A stored working directory replaces the roster folder; an empty one leaves the folder as it
    // was.
    if (!shared.workingDir.isEmpty())
        shared.rosterFolder = shared.workingDir;

    // The stored size preset; the settings are not written at start-up.
    switch (const int preset = ini.readInteger("Options", "ScreenRes", 0)) {
    case 640:
    case 800:
    case 1024: setOuterSize(presetSize(preset)); sizeEntry(preset)->setChecked(true); break;
    case 999:
        setOuterSize({ini.readInteger("Options", "XRes", 796, 0, league::MaxWindowSide),
                      ini.readInteger("Options", "YRes", 512, 0, league::MaxWindowSide)});
        SizeCustom->setChecked(true);
        break;
    default: break;
    }
    ArrangeControls();
    readModifiers();
    // showSheet, not setCurrentWidget alone, so that MainPageControlChange does not run at
    // start-up.
    showSheet(rosterSheet);
}

void TPelMainForm::readRanges()
{
    const IniStore &ini = *shared.settings;
    // The line-up's allowed ranges come from the league rules over the settings and are handed to
    // the document in one call.
    lineup::ChoiceRanges r;
    r.matches = league::matches(ini);
    r.sessions = league::sessions(ini);
    r.homeBonusMin = league::homeBonusMin(ini);
    r.homeBonusMax = league::homeBonusMax(ini);
    doc->setRanges(r);
}

void TPelMainForm::buildSheets(QWidget *body)
{
    // The panels are children of the body. The sheets are made without a parent, and addTab
    // reparents them into MainPageControl.
    infoPanel = new InfoPanel(*doc, body);
    validPanel = new CheckerPanel(*doc, body);

    MainPageControl = new PageControl(body);
    nameControl(MainPageControl, "MainPageControl");
    MainPageControl->setGeometry(4, 45, 772, 500);
    MainPageControl->setTabPosition(QTabWidget::South);
    rosterSheet = new RosterSheet(*doc, shared);
    viewerSheet = new ViewerSheet;
    zipSheet = new ZipSheet(*doc, shared);
    // The bids and press sheets take the zip sheet by reference, so it is built first.
    bidsSheet = new BidsSheet(*doc, *zipSheet);
    pressSheet = new PressSheet(*zipSheet);
    MainPageControl->addTab(rosterSheet, QStringLiteral("Pellmore"));
    MainPageControl->addTab(viewerSheet, QStringLiteral("Lineup Viewer"));
    MainPageControl->addTab(bidsSheet, QStringLiteral("Auction Bids"));
    MainPageControl->addTab(pressSheet, QStringLiteral("Press Statement"));
    MainPageControl->addTab(zipSheet, QStringLiteral("Zip Orders"));
    for (int i = 0; i < MainPageControl->count(); ++i)
        paintsOwnBackground(MainPageControl->widget(i)); // in the window's colour
    connect(MainPageControl, &QTabWidget::currentChanged, this, [this](int index) {
        // programSwitch is set only by showSheet, so switches made by the program skip the
        // handler.
        if (!programSwitch)
            runGuarded([&] { MainPageControlChange(index); });
    });
    // Tab follows the screen: the grid, the line-up options top to bottom,
    // the sheets' tabs, then the controls of the sheet shown.
    chainTabOrder(rosterSheet->tabStops() + QList<QWidget *>{MainPageControl->tabBar()} + viewerSheet->tabStops()
                  + bidsSheet->tabStops() + pressSheet->tabStops() + zipSheet->tabStops());
    // The first tab stop of the roster sheet gets the starting focus.
    rosterSheet->tabStops().constFirst()->setFocus();
}

void TPelMainForm::showTitle()
{
    // The name appears only while a roster is open. Qt replaces "[*]" with an asterisk while
    // windowModified is true and hides it otherwise.
    const QString name = doc->hasRoster() ? QFileInfo(lineupPath()).fileName() : QString();
    setWindowTitle(QStringLiteral("Pellmore ") + name + QStringLiteral("[*]"));
    setWindowModified(doc->isModified());
}

void TPelMainForm::showSheet(QWidget *sheet)
{
    // currentChanged is emitted inside setCurrentWidget, so the flag must be set around the call,
    // not after it.
    programSwitch = true;
    MainPageControl->setCurrentWidget(sheet);
    programSwitch = false;
}

void TPelMainForm::MainPageControlChange(int index)
{
    QWidget *sheet = MainPageControl->widget(index);
    // The checker panel shows only while the roster sheet is current.
    validPanel->setVisible(sheet == rosterSheet);
    // Each visit to the zip sheet runs removeRepeats.
    if (sheet == zipSheet)
        zipSheet->removeRepeats();
}
