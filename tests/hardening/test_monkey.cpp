// A random user on the real main window, headless. A seeded generator draws actions from what
// a user can do (pages, languages, valid and hostile parent texts, types and options, spin
// boxes at their limits, Calculate and Clear, paging, Find, example and damaged traits files,
// Save and Save As with names, cancels and bad paths, the clipboard, the help window and the
// About box, the other three pages), and after every action the window is checked:
//  - no dialog is left open (messages go through the message seam and are recorded);
//  - every message has a title and a text, and a calculation's messages are the engine's;
//  - "Total :" and "Unique :" are the engine's figures of the last calculation, or empty;
//  - the results table shows what the engine gives for the page shown (in a simulated view:
//    the same results with whole, non-negative counts);
//  - Find, the small pages and the saved records agree with the engine;
//  - the Test tab lists the classes of the last calculation, and its figures and verdict are
//    the engine's goodness-of-fit test of the counts in its table; pasted counts are what the
//    engine reads from the clipboard's text, or a message and nothing changed;
//  - the results' context menu copies the engine's rows and makes the engine's parent text.
// The engine's side is a shadow PunnettCalculation that receives the same calls as the page's.
//
// MONKEY_ACTIONS and MONKEY_SEED choose the run; MONKEY_ONLY (indices, "3,17,40") replays
// some actions of that run; MONKEY_VERBOSE=1 prints every action. A failure prints
// "MONKEY FAILURE <kind> at action <index>" (scripts/monkey.sh shrinks the list from it).
#include "app/base/appsettings.h"
#include "app/base/backgroundjob.h"
#include "app/base/filedialog.h"
#include "app/base/qextwidget.h"
#include "app/vexorapunnettsquarecalculator.h"
#include "genetics/calculationfit.h"
#include "genetics/enginemessage.h"
#include "genetics/fitreport.h"
#include "genetics/goodnessoffit.h"
#include "genetics/observedcounts.h"
#include "genetics/parenttext.h"
#include "app/base/printdialog.h"
#include "genetics/punnettcalculation.h"
#include "genetics/punnettsquare.h"
#include "genetics/resultwriter.h"
#include "genetics/smallcalculators.h"
#include "genetics/traitsfile.h"
#include "pages/punnett/punnettsquareview.h"
#include "tests/hardening/hostilecases.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <functional>

#ifndef MONKEY_DEFAULT_ACTIONS
// The number of actions in a run unless the build or MONKEY_ACTIONS sets another.
#define MONKEY_DEFAULT_ACTIONS 3000
#endif

namespace {

// One user action: a kind and numbers drawn for it. What the numbers mean is read against the
// window when the action runs (a row is taken modulo the rows there are), so any subset of a
// run's actions can be replayed.
enum class Kind {
    ShowPage,
    Language,
    TypeParent,
    PasteParent,
    EraseParent,
    PickType,
    ToggleSimulate,
    ToggleFromPhenotypes,
    SetLetters,
    SetSample,
    Calculate,
    CalculateAndCancel,
    Clear,
    Scroll,
    PagingKey,
    Wheel,
    ChooseFind,
    Find,
    OpenTraits,
    CloseTraits,
    ChooseGenes,
    ToParent,
    SaveAs,
    Save,
    ToggleWithGenotypes,
    HelpFormat,
    Help,
    About,
    SwitchTab,
    SquareColoring,
    SquareView,
    SquareExport,
    SquarePrint,
    CrossingOver,
    FruitFly,
    Progeny,
    TestType,
    TestPaste,
    TestFromSimulation,
    TestCopy,
    TestLevel,
    ResultsMenu,
    SquareMenu,
    // The number of kinds. The weight and name arrays must have exactly this many entries.
    Count
};

// Indexed by int(Kind) in Describe, so the order must follow the enum. The static_asserts below
// check only the count, not the order.
const char* const kindNames[] = {
    "show page", "language", "type parent", "paste parent", "erase parent", "pick type", "toggle simulate",
    "toggle from phenotypes", "set letters", "set sample", "calculate", "calculate and cancel", "clear",
    "scroll", "paging key", "wheel", "choose find", "find", "open traits", "close traits", "choose genes",
    "to parent", "save as", "save", "toggle with genotypes", "help format", "help", "about", "switch tab",
    "square colouring", "square view", "square export", "square print", "crossing-over", "fruit fly", "progeny",
    "test type", "test paste", "test from simulation", "test copy", "test level", "results menu",
    "square menu"};

// How often each kind is drawn.
const int kindWeights[] = {4, 1, 10, 2, 1, 5, 3, 2, 2, 3, 12, 1, 2, 5, 3, 2, 3, 3, 3, 1, 2, 2, 3, 2, 1, 1, 1,
                           1, 3, 2, 3, 1, 1, 4, 3, 3, 6, 3, 1, 1, 2, 3, 2};
// The weights sum to 119, so Calculate (weight 12) is drawn about one time in ten, and a weight of
// 1 about once in 119 actions.
static_assert(sizeof kindWeights / sizeof kindWeights[0] == int(Kind::Count), "one weight per kind");
static_assert(sizeof kindNames / sizeof kindNames[0] == int(Kind::Count), "one name per kind");

// The three numbers are raw 32-bit draws; each kind takes them modulo its own choices when it
// runs.
struct Action {
    Kind kind = Kind::Calculate;
    quint32 a = 0, b = 0, c = 0;
};

// Draws `count` actions from `seed`. A pick in [0, 119) walks the weights: pick 14 passes ShowPage
// (4, leaving 10) and Language (1, leaving 9), then stops at TypeParent (9 < 10).
std::vector<Action> Generate(int count, quint32 seed) {
    QRandomGenerator random(seed);
    int totalWeight = 0;
    for (int w : kindWeights)
        totalWeight += w;
    std::vector<Action> actions;
    for (int i = 0; i < count; ++i) {
        int pick = int(random.bounded(totalWeight));
        int kind = 0;
        while (pick >= kindWeights[kind])
            pick -= kindWeights[kind++];
        // The kind and its three numbers come from the same generator in a fixed order, so action
        // i is the same for any count above i. This is what lets MONKEY_ONLY replay single actions
        // of a long run.
        actions.push_back({Kind(kind), random.generate(), random.generate(), random.generate()});
    }
    return actions;
}

// Crosses of every kind of block, as the two parents (an empty second parent: the first
// crossed with itself).
QList<QPair<QString, QString>> ValidCrosses() {
    return {{"Aa", "Aa"},
            {"AA", "aa"},
            {"AaBb", "AaBb"},
            {"AaBb", "aabb"},
            {"AaBbCc", ""},
            {"AaBbCcDd", "aaBbCcDD"},
            {"AaBbCcDdEeFfGg", ""},
            {"(A%10%B)(ab)", "(ab)(ab)"},
            {"(A%10%B%20%C)(abc)", ""},
            {"(A%3.5%b)(aB)Cc", "(ab)(ab)Cc"},
            {"X(A)X(a)", "X(A)Y(-)"},
            {"X(A%5%B)X(ab)", "X(AB)Y(--)"},
            {"&AAaa%2%&", ""},
            {"&!AAaa%2%&", "&AAaa%2%&"},
            {"&Aaa&", "&AAa&"},
            {"AaAa", ""},
            {"AaAaAa", "AaAaaa"},
            {":AaBb:", ":AaBb:"},
            {"<IA><i>", "<IB><i>"},
            {"<A1><a>Bb", ""},
            {"YyRr", "Yyrr"},
            {"A1a1", "A1A1"},
            {"Aa(A%10%B)(ab)&AAaa%2%&", "Aa(ab)(ab)&Aaaa%2%&"},
            {"AaAa:BbCc:X(A)X(a)", "AaAa:BbCc:X(A)Y(-)"},
            {"  Aa  ", ""}};
}

// The hostile cases' parent texts up to 200 characters, plus extra ones: a text of 32767
// characters, a long valid one, an empty one, non-Latin and odd characters, and extreme percent
// values.
QStringList HostileParents() {
    QStringList texts;
    for (const Hostile::Case& c : Hostile::cases()) {
        // Longer case texts are left out, and so is an empty second parent.
        if (c.first.size() <= 200)
            texts << c.first;
        if (!c.second.isEmpty() && c.second.size() <= 200)
            texts << c.second;
    }
    texts << QString(32767, QLatin1Char('x')) << QStringLiteral("AaBb").repeated(40) << QString()
          << QStringLiteral("\xD0\x96\xD0\xB6") << QString(QChar(0xD800)) + "a" << QStringLiteral("A\tA")
          << QStringLiteral("%1e308%") << QStringLiteral("(A%49.9999%B)(ab)") << QStringLiteral("&!A%0%&");
    return texts;
}

// A short text of delimiters, letters and digits.
QString Garbage(quint32 seed) {
    // Seeded by the action's number, so the same action always gives the same text: 1 to 24
    // characters from the alphabet.
    QRandomGenerator random(seed);
    const QString alphabet = QStringLiteral("Aa<>()%:&!+-XY0123456789.eBb \t");
    QString text;
    const int size = 1 + int(random.bounded(24));
    for (int i = 0; i < size; ++i)
        text += alphabet.at(int(random.bounded(alphabet.size())));
    return text;
}

// findChild searches all descendants by object name and gives null when there is none.
template <class T> T* Find(QObject* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

// Index i shows page i of pageList(), which is how Page(1) to Page(3) are used after triggering
// these actions.
const char* const pageActions[] = {"actionPunnett_Square_Calculator", "actionCrossingOver_Map_Calculator",
                                   "actionFruitFly_Sex_Calculator", "actionRecombination_Progeny_Calculator"};
// Radio button i sets result type i + 1, both in Calculate and in typeRadios[Phenotypes - 1].
const char* const typeRadios[] = {"radioButton_GametesFirst", "radioButton_GametesSecond", "radioButton_Genotypes",
                                  "radioButton_Phenotypes", "radioButton_TraitsPhenotypes"};

// The largest sample a calculation is run with here: a larger one (the spin box goes to
// 2147483647) is what "calculate and cancel" is for.
constexpr qint32 kLargestRunSample = 100000;

// `kind` is the short tag in "MONKEY FAILURE <kind>"; `detail` carries the values that differed.
struct Failure {
    QString kind, detail;
};

// What the results table should show: the rows printed last, as the engine gave them.
struct ShownRows {
    // The rows the page should show, as the shadow gave them when the page last printed.
    QVector<PunnettRow> rows;
    // Set when the page printed the simulated view, whose counts are checked only for their form.
    bool simulated = false;
    // The simulated sample size that shown counts must not exceed.
    qint32 sample = 0;
};

// Drives the real window and keeps, next to it, what the engine says the window should show. Run
// performs one action and then calls Check, which compares the page against the shadow calculation
// and the expected rows, messages and test classes.
class Monkey {
public:
    // Traits files shipped next to the binary are sorted, because the directory order is
    // unspecified and an action picks a file by index: the same index must name the same file on
    // every run.
    explicit Monkey(TestSeams& seams) : seams(seams) {
        crosses = ValidCrosses();
        parentsHostile = HostileParents();
        QDirIterator files(QCoreApplication::applicationDirPath() + QStringLiteral("/Traits files"), {"*.txt"},
                           QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext())
            traitsFiles << files.next();
        traitsFiles.sort();
        // Damaged traits files: binary, empty, invalid UTF-8, one line without an end, many
        // rules, a missing file and a folder.
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            // The file is flushed and closed when `file` goes out of scope at the end of each
            // call. Its path is added whether or not it could be written.
            QFile file(seams.tempPath(name));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
            traitsFiles << file.fileName();
        };
        QByteArray binary;
        // Each byte comes from its own generator seeded 7 + i, so the file is the same on every
        // run.
        for (int i = 0; i < 4096; ++i)
            binary += char(QRandomGenerator(7 + quint32(i)).bounded(256));
        write("binary.txt", binary);
        write("empty.txt", QByteArray());
        write("invalid utf-8.txt", "A:tall\xff\xfe\n\nA a:\xc3(\n");
        // 100000 bytes on one line with no line end.
        write("no line end.txt", QByteArray(100000, 'A'));
        QByteArray many;
        for (int i = 0; i < 20000; ++i)
            many += "A" + QByteArray::number(i % 7) + " a:trait " + QByteArray::number(i) + "\n";
        write("many rules.txt", many + "\n\nGene A:\nAA\nAa\naa\n");
        // This file is never created, so picking it tests a traits file that is missing.
        traitsFiles << seams.tempPath("missing.txt");
        // Made as a folder so that opening it as a traits file, or saving to it, meets a
        // directory.
        QDir().mkpath(seams.tempPath("a folder.txt"));
        traitsFiles << seams.tempPath("a folder.txt");
        // The one save target that should work; a save to any other path must give a message
        // naming it.
        resultsFile = seams.tempPath("results.txt");

        window = std::make_unique<VexoraPunnettSquareCalculator>();
        window->show();
        // A window that is not exposed is only warned about; the run goes on.
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("the window is not exposed");
        // Sets up the shadow and the scroll-bar hook for the pages as first built.
        PagesRebuilt();
    }

    // Runs one action and checks the window; false with `failure` set when something is wrong.
    bool Run(const Action& action, Failure& failure);
    QString Describe(const Action& action) const;

    // What the checks saw, for the summary of a run.
    struct Seen {
        // Counters for the closing summary only; no check reads them.
        int shownCalculations = 0, refusals = 0, rowChecks = 0, simulatedRowChecks = 0, savedBlocks = 0,
            finds = 0, cancels = 0, rebuilds = 0, messages = 0, legends = 0, pictures = 0, tests = 0, pastes = 0,
            menuActions = 0;
    } seen;

private:
    // The page objects are replaced when the language changes, so Punnett() is looked up again on
    // each call rather than kept.
    QWidget* Page(int index) const { return window->pageList().at(index); }
    QWidget* Punnett() const { return Page(0); }
    // A widget missing from the Punnett page ends the whole run at once with qFatal, rather than
    // giving a null pointer to the action.
    template <class T> T* P(const char* name) const {
        T* found = Find<T>(Punnett(), name);
        if (found == nullptr)
            qFatal("no %s on the Punnett page", name);
        return found;
    }
    // A visible, enabled button gets a real mouse click. A hidden, enabled one is clicked in code,
    // since a mouse click cannot reach it. A disabled one is left alone, as a user could not press
    // it.
    void Click(QWidget* on, const char* name) {
        auto* button = Find<QAbstractButton>(on, name);
        if (button == nullptr)
            qFatal("no %s", name);
        if (button->isEnabled() && button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else if (button->isEnabled())
            button->click();
    }
    // Message texts and labels are compared word for word only in English; in Russian, most checks
    // compare counts.
    bool English() const { return AppSettings::language() != QLatin1String("ru_RU"); }
    QString ParentText(const Action& action) const;
    void PagesRebuilt();
    void Calculate();
    void ExpectPrint(int firstRow);
    void SaveTo(const QString& answer, bool saveAs);

    bool Check(Failure& failure);
    bool CheckPunnett(Failure& failure);
    bool CheckSquare(Failure& failure);
    bool CheckTest(Failure& failure);
    QStringList TestColumn(int column) const;
    QString PastedText(const Action& action) const;
    bool ResultsMenu(const Action& action, Failure& failure);
    bool SquareMenu(const Action& action, Failure& failure);
    bool BuildSquare(GeneticSquare::Square& square, EngineMessage* refusal) const;
    // Resets what the window is expected to show after Clear, but keeps the traits lines and the
    // save paths, which Clear does not touch.
    void ClearShown() {
        shadow.clear();
        shown = false;
        expectedRows = ShownRows();
        squareModels.clear();
        testClasses = {};
    }
    // Fills `failure` and gives false, so that a check can end with `return Fail(...)`.
    bool Fail(Failure& failure, const QString& kind, const QString& detail) {
        failure = {kind, detail};
        return false;
    }

    TestSeams& seams;
    std::unique_ptr<VexoraPunnettSquareCalculator> window;
    QList<QPair<QString, QString>> crosses;
    QStringList parentsHostile, traitsFiles;
    QString resultsFile;

    // The engine's side of the Punnett page.
    PunnettCalculation shadow;
    bool shown = false;       // "Total :" and "Unique :" show the shadow's figures
    ShownRows expectedRows;   // what the results table shows
    // The lines of the last traits file the engine read successfully, empty after CloseTraits.
    QStringList traitLines, combinationLines;
    // The square follows every successful calculation: its models and "From Phenotypes" then.
    GeneticModels squareModels;
    bool squareFromPhenotypes = false;
    // The Test tab's classes: those of the last successful calculation when it has two to
    // MaxClasses of them, else none; and that calculation's simulated sample size.
    GoodnessOfFit::ExpectedClasses testClasses;
    qint32 testSample = 0;
    QList<MessageBox::Message> expectedMessages; // of the action that ran, when known
    // When false, Check compares no message texts and only requires each message to have a title
    // and a text.
    bool messagesKnown = false;
    // The parent texts and the From Phenotypes box before the action, to see afterwards whether it
    // changed them.
    QString firstBefore, secondBefore;
    bool fromPhenotypesBefore = false;
    // The results file of each page, indexed like the page stack, as Save and Save As should leave
    // it.
    QString pagePaths[4];
    // The results file the window should report for the page in use.
    QString windowPath;
    // The results file's content before a save, which the saved record must leave in front of it.
    QByteArray resultsBefore;
};

// A text for one parent field: mostly a parent of a valid cross, now and then a hostile text
// or a short one of random delimiters.
QString Monkey::ParentText(const Action& action) const {
    // Picks 0 to 5 (three quarters) give a parent of a valid cross, 6 a hostile text and 7 a
    // garbage text. An empty second parent of a cross gives an empty field.
    switch (action.b % 8) {
    case 6:
        return parentsHostile.at(int(action.c % quint32(parentsHostile.size())));
    case 7:
        return Garbage(action.c);
    default: {
        const QPair<QString, QString>& cross = crosses.at(int(action.c % quint32(crosses.size())));
        // An odd `a` takes the cross's second parent, an even one its first.
        return action.a % 2 ? cross.second : cross.first;
    }
    }
}

QString Monkey::Describe(const Action& action) const {
    QString text = QString::fromLatin1(kindNames[int(action.kind)]);
    switch (action.kind) {
    case Kind::TypeParent:
    case Kind::PasteParent: {
        // The same test as in Run, so the description names both parents exactly when Run types
        // both.
        if (action.kind == Kind::TypeParent && action.b % 8 < 5) {
            const QPair<QString, QString>& cross = crosses.at(int(action.c % quint32(crosses.size())));
            text += QStringLiteral(" \"%1\" x \"%2\"").arg(cross.first, cross.second);
            break;
        }
        QString parent = ParentText(action);
        // Long texts are shortened: 32767 x's print as 40 x's followed by "... (32767
        // characters)".
        if (parent.size() > 40)
            parent = parent.left(40) + QStringLiteral("... (%1 characters)").arg(parent.size());
        // The field number is 1 for the first parent and 2 for the second, as Run picks it.
        text += QStringLiteral(" %1 \"%2\"").arg(action.a % 2 + 1).arg(parent);
        break;
    }
    case Kind::ShowPage:
        text += QStringLiteral(" %1").arg(action.a % 4);
        break;
    case Kind::PickType:
        text += QStringLiteral(" %1").arg(action.a % 5 + 1);
        break;
    case Kind::OpenTraits:
        // Picks of b % 8 == 0 describe the cancelled dialog, as in OpenTraits.
        text += action.b % 8 == 0 ? QStringLiteral(" (cancelled)")
                                  : " " + QFileInfo(traitsFiles.at(int(action.a % quint32(traitsFiles.size())))).fileName();
        break;
    default:
        text += QStringLiteral(" (%1, %2, %3)").arg(action.a).arg(action.b).arg(action.c);
    }
    return text;
}

// Rebuilt pages start empty, so the shadow becomes a fresh calculation and every expectation,
// traits line and page path is cleared.
void Monkey::PagesRebuilt() {
    ++seen.rebuilds;
    shadow = PunnettCalculation();
    squareModels.clear();
    testClasses = {};
    shown = false;
    expectedRows = ShownRows();
    traitLines.clear();
    combinationLines.clear();
    for (QString& path : pagePaths)
        path.clear();
    // Every print of the results (a scroll bar that moves prints its page) is taken from the
    // shadow at that moment.
    QObject::connect(P<QScrollBar>("verticalScrollBar_Results"), &QScrollBar::valueChanged, Punnett(),
                     [this](int value) { ExpectPrint(value); });
}

// The page prints rows from `firstRow` in the view the "Simulate statistic" box shows now.
void Monkey::ExpectPrint(int firstRow) {
    if (shadow.tooManyToList())
        return; // refused, the table stays as it was
    ShownRows rows;
    rows.simulated = P<QCheckBox>("checkBox_RandomStatistic")->isChecked();
    rows.sample = shadow.simulatedSampleSize();
    // A simulated view of trait phenotypes with a sample size of 0 is expected to leave the table
    // empty.
    if (rows.simulated && shadow.resultType() == TraitsPhenotypes && shadow.sampleSize() == 0) {
        expectedRows = rows; // emptied
        return;
    }
    try {
        // The shadow may throw while giving rows, for example when a simulation cannot run. The
        // table is then expected to be empty.
        rows.rows = shadow.rows(quint64(firstRow), PunnettCalculation::RowsPerPage, rows.simulated);
    } catch (...) {
        rows.rows.clear();
    }
    expectedRows = rows;
}

// Prepares the shadow from the widgets and then clicks Calculate, recording the messages, figures,
// rows, square and test classes the page should then show.
void Monkey::Calculate() {
    // The page reads its widgets; so does the shadow.
    PunnettInputs inputs;
    inputs.firstParent = P<QLineEdit>("lineEdit_FirstParentGenotype")->text();
    inputs.secondParent = P<QLineEdit>("lineEdit_SecondParentGenotype")->text();
    inputs.lettersPerAllele = P<QSpinBox>("spinBox_AllelStep")->value();
    // With no radio button checked, the type stays NoResultType; otherwise it is the checked
    // button's index + 1.
    inputs.resultType = NoResultType;
    for (int i = 0; i < 5; ++i)
        if (P<QRadioButton>(typeRadios[i])->isChecked())
            inputs.resultType = i + 1;
    inputs.sampleSize = P<QSpinBox>("spinBox_SampleSize")->value();
    inputs.simulate = P<QCheckBox>("checkBox_RandomStatistic")->isChecked();
    inputs.fromPhenotypes = P<QCheckBox>("checkBox_TraitsPhenotypes")->isChecked();

    bool prepared = false;
    bool failed = false;
    try {
        // Prepared before the click, so that if the scroll bar moves while the page calculates,
        // ExpectPrint already reads the new result.
        prepared = shadow.prepare(inputs);
    } catch (...) {
        failed = true; // the simulator refuses a total beyond its range
    }
    Click(Punnett(), "pushButton_CalculateResults");

    // A thrown shadow gives no expected messages, so they are not compared.
    messagesKnown = !failed;
    expectedMessages.clear();
    for (const EngineMessage& m : shadow.messages())
        expectedMessages.append({m.title, m.text});
    shown = prepared && !failed;
    // Counts the calculation as shown or as refused.
    ++(shown ? seen.shownCalculations : seen.refusals);
    if (shown) {
        // The table is emptied for the new results; too many to list leave it empty.
        expectedRows = ShownRows();
        if (shadow.tooManyToList())
            expectedMessages.append({PunnettCalculation::printRefusal().title, PunnettCalculation::printRefusal().text});
        ExpectPrint(0);
        squareModels = shadow.models();
        squareFromPhenotypes = inputs.fromPhenotypes;
        GoodnessOfFit::Problem problem;
        testClasses = {};
        // The Test tab gets classes only when the engine can derive them and there are at least
        // two; otherwise it must list none.
        if (!GoodnessOfFit::ExpectedClassesOf(shadow, testClasses, problem) || testClasses.classes.size() < 2)
            testClasses = {};
        // TestFromSimulation's counts must add up to this size.
        testSample = shadow.simulatedSampleSize();
    }
}

// Keeps the results file's earlier content for the check after the action. Save As gives the file
// dialog its answer first (an empty answer cancels); Save writes to the path the window already
// has.
void Monkey::SaveTo(const QString& answer, bool saveAs) {
    QFile before(resultsFile);
    resultsBefore = before.open(QIODevice::ReadOnly) ? before.readAll() : QByteArray();
    if (saveAs) {
        FileDialog::setNextAnswer(answer);
        window->findChild<QAction*>("actionFileSave_As")->trigger();
    } else {
        window->findChild<QAction*>("actionFileSave")->trigger();
    }
}

bool Monkey::Run(const Action& action, Failure& failure) {
    // Fetched at the start because a language switch replaces the page; the end of Run compares it
    // against the page there is then.
    QWidget* punnett = Punnett();
    firstBefore = P<QLineEdit>("lineEdit_FirstParentGenotype")->text();
    secondBefore = P<QLineEdit>("lineEdit_SecondParentGenotype")->text();
    fromPhenotypesBefore = P<QCheckBox>("checkBox_TraitsPhenotypes")->isChecked();
    messagesKnown = false;
    // The page in use before the action decides which page's save path changes and whether a saved
    // record is a Punnett block.
    const int page = window->pageStack()->currentIndex();
    bool savedRecord = false;

    switch (action.kind) {
    case Kind::ShowPage:
        window->findChild<QAction*>(pageActions[action.a % 4])->trigger();
        break;
    case Kind::Language: {
        const bool russian = action.a % 2 == 1;
        // A language switch rebuilds the pages, so the shadow and all expectations start over.
        window->findChild<QAction*>(russian ? "actionRussian" : "actionEnglish")->trigger();
        PagesRebuilt();
        break;
    }
    case Kind::TypeParent:
        // Mostly both parents of one cross, else one field.
        if (action.b % 8 < 5) {
            const QPair<QString, QString>& cross = crosses.at(int(action.c % quint32(crosses.size())));
            P<QLineEdit>("lineEdit_FirstParentGenotype")->setText(cross.first);
            P<QLineEdit>("lineEdit_SecondParentGenotype")->setText(cross.second);
        } else {
            P<QLineEdit>(action.a % 2 ? "lineEdit_SecondParentGenotype" : "lineEdit_FirstParentGenotype")
                ->setText(ParentText(action));
        }
        break;
    case Kind::PasteParent:
        // The text goes through the clipboard and the field's insert button, as a user's paste
        // would.
        QGuiApplication::clipboard()->setText(ParentText(action));
        Click(punnett, action.a % 2 ? "toolButton_InsertSecondParent" : "toolButton_InsertFirstParent");
        break;
    case Kind::EraseParent:
        Click(punnett, action.a % 2 ? "toolButton_EraseSecondParent" : "toolButton_EraseFirstParent");
        break;
    case Kind::PickType:
        Click(punnett, typeRadios[action.a % 5]);
        break;
    case Kind::ToggleSimulate:
        Click(punnett, "checkBox_RandomStatistic");
        break;
    case Kind::ToggleFromPhenotypes:
        Click(punnett, "checkBox_TraitsPhenotypes");
        break;
    case Kind::SetLetters: {
        auto* spin = P<QSpinBox>("spinBox_AllelStep");
        // Half the picks give 1. A value of maximum + 1 is clamped by QSpinBox::setValue to the
        // maximum.
        const int values[] = {1, 1, 1, 1, spin->minimum(), spin->maximum(), 2, spin->maximum() + 1};
        spin->setValue(values[action.a % 8]);
        break;
    }
    case Kind::SetSample: {
        auto* spin = P<QSpinBox>("spinBox_SampleSize");
        // -1 is clamped to the minimum.
        const int values[] = {spin->minimum(), spin->maximum(), 1, 7, 1000, 99999, -1, 54321};
        spin->setValue(values[action.a % 8]);
        break;
    }
    case Kind::Calculate: {
        // Calculate always runs from the Punnett page.
        window->findChild<QAction*>(pageActions[0])->trigger();
        auto* sample = P<QSpinBox>("spinBox_SampleSize");
        // A simulated sample above 100000 is lowered before calculating; an unsimulated large
        // sample is kept.
        if (sample->value() > kLargestRunSample && P<QCheckBox>("checkBox_RandomStatistic")->isChecked())
            sample->setValue(kLargestRunSample);
        Calculate();
        break;
    }
    case Kind::CalculateAndCancel: {
        // (Every other one: a cancel takes effect within a million draws or so.)
        if (action.a % 2 != 0) {
            window->findChild<QAction*>(pageActions[0])->trigger();
            Click(punnett, "pushButton_ClearResults");
            ClearShown();
            break;
        }
        // A simulation of 2147483647 offspring goes on under its progress dialog; the user
        // does one thing in the window meanwhile and cancels it: the page keeps what it showed.
        window->findChild<QAction*>(pageActions[0])->trigger();
        // A fixed cross, AaBb with itself as phenotypes, so that the simulation of the largest
        // sample is long enough to cancel.
        P<QLineEdit>("lineEdit_FirstParentGenotype")->setText(QStringLiteral("AaBb"));
        P<QLineEdit>("lineEdit_SecondParentGenotype")->setText(QString());
        P<QSpinBox>("spinBox_AllelStep")->setValue(1);
        Click(punnett, typeRadios[Phenotypes - 1]);
        P<QCheckBox>("checkBox_RandomStatistic")->setChecked(true);
        auto* sample = P<QSpinBox>("spinBox_SampleSize");
        sample->setValue(sample->maximum());
        // The wait is set to 0 only for this click and set back to -1 right after.
        BackgroundJob::setWaitForTests(0);
        Click(punnett, "pushButton_CalculateResults");
        BackgroundJob::setWaitForTests(-1);
        auto* calculate = P<QPushButton>("pushButton_CalculateResults");
        // A Calculate button that is still enabled means that the job already finished, so nothing
        // is left to cancel.
        if (calculate->isEnabled())
            return Fail(failure, "cancel", "a simulation of 2147483647 offspring ended at once");
        bool rebuilt = false;
        // During the simulation: b % 4 of 0 shows another page, 1 switches the language, 2
        // scrolls, and 3 does nothing.
        switch (action.b % 4) {
        case 0:
            window->findChild<QAction*>(pageActions[action.c % 4])->trigger();
            break;
        case 1:
            window->findChild<QAction*>(action.c % 2 ? "actionRussian" : "actionEnglish")->trigger();
            rebuilt = true;
            break;
        case 2:
            P<QScrollBar>("verticalScrollBar_Results")->setValue(int(action.c % 50));
            break;
        default:
            break;
        }
        // The rebuilt pages start fresh, so the expectations are reset and no cancel follows.
        if (rebuilt) {
            PagesRebuilt();
            break;
        }
        // (Dialogs of earlier saves may wait for their deletion, hidden.)
        QProgressDialog* dialog = nullptr;
        // The last visible progress dialog is the one of the running simulation.
        for (QProgressDialog* candidate : punnett->findChildren<QProgressDialog*>())
            if (candidate->isVisible())
                dialog = candidate;
        if (dialog == nullptr)
            return Fail(failure, "cancel", "no progress dialog while the simulation runs");
        // Its Cancel button, as the user presses it.
        QPushButton* cancel = dialog->findChild<QPushButton*>();
        if (cancel == nullptr)
            return Fail(failure, "cancel", "the progress dialog has no Cancel button");
        // The expectations stay as they were, because a cancelled simulation keeps what the page
        // showed.
        QTest::mouseClick(cancel, Qt::LeftButton);
        QElapsedTimer clock;
        clock.start();
        // Waits up to 60 s, checking every 10 ms, for the Calculate button to come back.
        while (!calculate->isEnabled() && clock.elapsed() < 60000)
            QTest::qWait(10);
        if (!calculate->isEnabled())
            return Fail(failure, "cancel", "the simulation went on 60 s after Cancel");
        ++seen.cancels;
        break;
    }
    case Kind::Clear:
        window->findChild<QAction*>(pageActions[0])->trigger();
        Click(punnett, "pushButton_ClearResults");
        ClearShown();
        break;
    case Kind::Scroll: {
        auto* bar = P<QScrollBar>("verticalScrollBar_Results");
        if (bar->isEnabled())
            bar->setValue(int(qint64(action.a % 1001) * bar->maximum() / 1000));
        break;
    }
    case Kind::PagingKey: {
        const Qt::Key keys[] = {Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_Down, Qt::Key_Up};
        auto* table = P<QTableWidget>("tableWidget_Results");
        QTest::keyClick(table, keys[action.a % 6]);
        break;
    }
    case Kind::Wheel: {
        auto* table = P<QTableWidget>("tableWidget_Results");
        // One to three wheel notches of 120 each, up or down, at the centre of the viewport.
        const int delta = (action.a % 2 ? 120 : -120) * int(1 + action.b % 3);
        const QPoint at(table->viewport()->width() / 2, table->viewport()->height() / 2);
        QWheelEvent wheel(at, table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(table->viewport(), &wheel);
        break;
    }
    case Kind::ChooseFind: {
        auto* table = P<QTableWidget>("tableWidget_ObjectsCombinations");
        const QList<QStringList> choices = shadow.findChoices();
        // Sets a cell only when the page lists rows and the engine offers choices. QList::value
        // gives an empty list for a row the engine has no choices for, and nothing is set then.
        if (table->rowCount() > 0 && !choices.isEmpty()) {
            const int row = int(action.a % quint32(table->rowCount()));
            const QStringList list = choices.value(row);
            if (!list.isEmpty())
                table->setItem(row, 0, new QTableWidgetItem(list.at(int(action.b % quint32(list.size())))));
        }
        break;
    }
    case Kind::Find: {
        auto* tabs = P<QTabWidget>("tabWidget");
        tabs->setCurrentWidget(P<QWidget>("tab_Find"));
        auto* table = P<QTableWidget>("tableWidget_ObjectsCombinations");
        QStringList pieces;
        // A row without an item is searched as an empty piece.
        for (int row = 0; row < table->rowCount(); ++row)
            pieces << (table->item(row, 0) ? table->item(row, 0)->data(Qt::DisplayRole).toString() : QString());
        // Read before the click, since the search uses the view shown at that time.
        const bool simulatedView = P<QCheckBox>("checkBox_RandomStatistic")->isChecked();
        Click(punnett, "pushButton_Find");
        const QList<MessageBox::Message> messages = seams.messages();
        const QString frequency = P<QLineEdit>("lineEdit_Frequency")->text();
        bool found = false;
        double expected = 0.0;
        try {
            if (shadow.resultType() == TraitsPhenotypes) {
                const auto outcome = shadow.findTraitPhenotype(pieces, simulatedView);
                found = outcome.found;
                expected = outcome.frequency;
            } else {
                const FindOutcome outcome = shadow.find(pieces, simulatedView);
                found = outcome.found;
                expected = outcome.frequency;
            }
        } catch (const std::out_of_range&) {
            found = false;
        }
        // A found combination must give no message, and one not found must give at least one.
        if (found != messages.isEmpty())
            return Fail(failure, "find", QStringLiteral("found %1, %2 messages").arg(found).arg(messages.size()));
        // (A simulated view's frequency is the page's own sample's, drawn from the time.)
        if (found && !simulatedView && frequency != QString::number(expected * 100.0, 'g', 6))
            return Fail(failure, "find", frequency + " <> " + QString::number(expected * 100.0, 'g', 6));
        seen.finds += found;
        break;
    }
    case Kind::OpenTraits: {
        // Picks with b % 8 == 0 give an empty answer, which cancels the dialog.
        const QString file = action.b % 8 == 0 ? QString() : traitsFiles.at(int(action.a % quint32(traitsFiles.size())));
        FileDialog::setNextAnswer(file);
        Click(punnett, "pushButton_OpenFile");
        Traits::TraitsFileContent content;
        EngineMessage message;
        // On a cancel or a file the engine refuses, traitLines and the shadow keep the lines of
        // the file read before.
        if (!file.isEmpty() && Traits::ReadTraitsFile(file, content, message)) {
            traitLines = content.traitLines;
            combinationLines = content.combinationLines;
            shadow.setTraitLines(traitLines);
        }
        break;
    }
    case Kind::CloseTraits:
        Click(punnett, "pushButton_CloseFile");
        traitLines.clear();
        combinationLines.clear();
        shadow.setTraitLines(traitLines);
        // A trait-phenotype result cannot stay shown without the file's lines.
        if (shadow.resultType() == TraitsPhenotypes)
            ClearShown();
        break;
    case Kind::ChooseGenes: {
        auto* table = P<QTableWidget>("tableWidget_GenesCombinations");
        const QList<Traits::GeneCombination> genes = Traits::GenesCombinationsOf(combinationLines);
        // A gene's genotype is chosen only when the page's rows match the engine's genes one for
        // one.
        if (table->rowCount() > 0 && table->rowCount() == genes.size()) {
            const int row = int(action.a % quint32(table->rowCount()));
            const QStringList offered = genes.at(row).genotypes;
            if (!offered.isEmpty())
                table->setItem(row, 1, new QTableWidgetItem(offered.at(int(action.b % quint32(offered.size())))));
        }
        break;
    }
    case Kind::ToParent: {
        auto* table = P<QTableWidget>("tableWidget_GenesCombinations");
        QStringList chosen;
        // Rows without a chosen genotype in column 1 are left out.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 1) != nullptr)
                chosen << table->item(row, 1)->data(Qt::DisplayRole).toString();
        const bool second = action.a % 2 == 1;
        Click(punnett, second ? "pushButton_ToSecond" : "pushButton_ToFirst");
        // The engine's parent text, cut to 32767 characters as the field holds it.
        const QString expected = Traits::ToParentGenotype(chosen).left(32767);
        const QString got =
            P<QLineEdit>(second ? "lineEdit_SecondParentGenotype" : "lineEdit_FirstParentGenotype")->text();
        if (got != expected)
            return Fail(failure, "to parent", got + " <> " + expected);
        break;
    }
    case Kind::SaveAs:
    case Kind::Save: {
        QString answer;
        // Picks 0 to 3 are a cancel, a missing folder, a folder and /dev/full, which refuses
        // writes on Linux. Picks 4 to 7 save to the results file.
        switch (action.a % 8) {
        case 0:
            answer = QString(); // cancelled
            break;
        case 1:
            answer = seams.tempPath("no such folder/results.txt");
            break;
        case 2:
            answer = seams.tempPath("a folder.txt");
            break;
        case 3:
            answer = QStringLiteral("/dev/full");
            break;
        default:
            answer = resultsFile;
        }
        const bool saveAs = action.kind == Kind::SaveAs;
        // Save writes to the path the window holds; Save As writes to the answer.
        const QString target = saveAs ? answer : windowPath;
        SaveTo(answer, saveAs);
        // Save As with an answer gives this page that path, even when the write then fails. The
        // window then holds the page's path. Save keeps the page and the window on the same path.
        if (saveAs) {
            if (!answer.isEmpty())
                pagePaths[page] = answer;
            windowPath = pagePaths[page];
        } else {
            pagePaths[page] = windowPath;
        }
        if (window->resultsFilePath() != windowPath)
            return Fail(failure, "save", "results file " + window->resultsFilePath() + " <> " + windowPath);
        // Only a save to the results file leaves a record to check after the switch.
        savedRecord = target == resultsFile;
        const QList<MessageBox::Message> messages = seams.messages();
        // Any other non-empty target must fail, with a first message that names the path.
        const bool bad = !target.isEmpty() && target != resultsFile;
        if (bad && (messages.isEmpty() || !messages.first().text.contains(target)))
            return Fail(failure, "save", "no message for " + target);
        // A cancel or a good save must not report a failed write, in English or in Russian.
        if (!bad) {
            for (const MessageBox::Message& m : messages)
                if (m.text.contains(QStringLiteral("Cannot write")) || m.text.contains(QStringLiteral("записать")))
                    return Fail(failure, "save", m.text);
        }
        break;
    }
    case Kind::ToggleWithGenotypes:
        // Changes the saved block's form; the record check reads the setting back.
        window->findChild<QAction*>("actionTraits_Phenotypes_With_Genotypes")->trigger();
        break;
    case Kind::HelpFormat:
        window->findChild<QAction*>(action.a % 2 ? "actionChm" : "actionQhc")->trigger();
        break;
    case Kind::Help: {
        // Even picks open the tutorial; odd ones close any help window on show.
        if (action.a % 2 == 0) {
            window->findChild<QAction*>("actionTutorial")->trigger();
        } else {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->inherits("HelpWindow") && w->isVisible())
                    w->close();
        }
        break;
    }
    case Kind::About: {
        // The About box is window-modal: the user closes it before anything else.
        window->findChild<QAction*>("actionAbout")->trigger();
        QWidget* about = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("AboutVexoraPunnettSquareCalculator") && w->isVisible())
                about = w;
        if (about == nullptr)
            return Fail(failure, "about", "no About box");
        // Escape and close are the two ways a user dismisses the box.
        if (action.a % 2 == 0)
            QTest::keyClick(about, Qt::Key_Escape);
        else
            about->close();
        if (about->isVisible())
            return Fail(failure, "about", "the About box stays open");
        break;
    }
    case Kind::SwitchTab: {
        auto* tabs = P<QTabWidget>("tabWidget");
        // The tab index is taken modulo the number of tabs.
        tabs->setCurrentIndex(int(action.a % quint32(tabs->count())));
        break;
    }
    case Kind::SquareColoring: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Square"));
        // A colouring the user can pick: trait phenotypes only with a traits file.
        auto* coloring = P<QComboBox>("comboBox_SquareColoring");
        const int index = int(action.a % quint32(coloring->count()));
        // A disabled colouring is one the user cannot pick, so it is skipped.
        if (coloring->model()->flags(coloring->model()->index(index, 0)) & Qt::ItemIsEnabled)
            coloring->setCurrentIndex(index);
        break;
    }
    case Kind::SquareView: {
        // Zoom and move about the square by wheel and keys, and fit it to the window.
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Square"));
        auto* view = P<QWidget>("punnettSquareView");
        // a % 4 of 0 fits the square, 1 turns the wheel (with Ctrl two times in three), and 2 or 3
        // press a key (with Ctrl one time in five).
        switch (action.a % 4) {
        case 0:
            Click(punnett, "pushButton_SquareFit");
            break;
        case 1: {
            const QPoint at(view->width() / 2, view->height() / 2);
            const int delta = (action.b % 2 ? 120 : -120) * int(1 + action.c % 4);
            QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              action.c % 3 ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            break;
        }
        default: {
            const Qt::Key keys[] = {Qt::Key_Plus,  Qt::Key_Minus, Qt::Key_Right, Qt::Key_Down,
                                    Qt::Key_Home,  Qt::Key_End,   Qt::Key_PageDown, Qt::Key_0};
            QTest::keyClick(view, keys[action.b % 8], action.c % 5 == 0 ? Qt::ControlModifier : Qt::NoModifier);
        }
        }
        break;
    }
    case Kind::SquareExport: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Square"));
        // A cancel, three kinds of picture, a name without an extension (expected as .png) and a
        // missing folder.
        const QStringList answers{QString(), seams.tempPath("square.png"), seams.tempPath("square.svg"),
                                  seams.tempPath("square.pdf"), seams.tempPath("square"),
                                  seams.tempPath("no such folder/square.png")};
        const QString answer = answers.at(int(action.a % quint32(answers.size())));
        const bool drawn = P<QPushButton>("pushButton_SquareExport")->isEnabled();
        const QString written = answer.endsWith("square") ? answer + ".png" : answer;
        // Only a drawn square exported to an existing folder is expected to give a file.
        const bool good = drawn && !answer.isEmpty() && !answer.contains("no such folder");
        // Removed first, so a file from an earlier export cannot pass the check.
        QFile::remove(written);
        FileDialog::setNextAnswer(answer);
        Click(punnett, "pushButton_SquareExport");
        if (good && !QFileInfo::exists(written))
            qInfo() << "export messages" << seams.messages().size();
        // QFileInfo::size gives 0 for a missing file too, so a file that was never written fails
        // here.
        if (good && QFileInfo(written).size() == 0)
            return Fail(failure, "export", "nothing written to " + written);
        seen.pictures += good;
        break;
    }
    case Kind::SquarePrint: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Square"));
        const bool drawn = P<QPushButton>("pushButton_SquarePrint")->isEnabled();
        const QString pdf = seams.tempPath("printed.pdf");
        QFile::remove(pdf);
        // Even picks print to the PDF; odd ones cancel the print dialog.
        const bool print = action.a % 2 == 0;
        PrintDialog::setNextAnswer(print, pdf);
        Click(punnett, "pushButton_SquarePrint");
        if (drawn && print && QFileInfo(pdf).size() == 0)
            return Fail(failure, "print", "nothing printed");
        break;
    }
    case Kind::CrossingOver: {
        window->findChild<QAction*>(pageActions[1])->trigger();
        QWidget* p = Page(1);
        // a % 7 picks the control: gene count, gene letters, phenotypes, phenotype counts,
        // results, clearing, or the map's menu.
        switch (action.a % 7) {
        case 0:
            Click(p, action.b % 2 ? "radioButton_ThreeGenes" : "radioButton_TwoGenes");
            break;
        case 1: {
            auto* genes = Find<QTableWidget>(p, "tableWidget_Genes");
            const QStringList letters{"A", "a", "B", "b", "C", "c", "", "Aa", "<", "A"};
            // With c % 3 nonzero each cell gets the letter of its position; otherwise letters are
            // taken from shifted bits of c, giving repeated, empty or odd letters.
            for (int r = 0; r < genes->rowCount(); ++r)
                for (int c = 0; c < 2; ++c)
                    genes->setItem(r, c, new QTableWidgetItem(
                                             action.c % 3 ? letters.at(r * 2 + c) : letters.at(int((action.c >> (r + c)) % 10))));
            break;
        }
        case 2:
            Click(p, "pushButton_CalculatePhenotypes");
            break;
        case 3: {
            auto* phenotypes = Find<QTableWidget>(p, "tableWidget_Phenotypes");
            // Counts from zero to the largest int, assigned row by row from b and c.
            const int amounts[] = {0, 1, 450, 50, 2147483647, 7};
            for (int r = 0; r < phenotypes->rowCount(); ++r) {
                auto* item = new QTableWidgetItem;
                item->setData(Qt::EditRole, amounts[(action.b + quint32(r) * action.c) % 6]);
                phenotypes->setItem(r, 1, item);
            }
            break;
        }
        case 4:
            Click(p, "pushButton_CalculateResults");
            break;
        case 5:
            Click(p, action.b % 2 ? "pushButton_ClearGenes" : "pushButton_ClearPhenotypes");
            break;
        default: {
            // The linkage map's menu: PNG or SVG to a good file, a cancelled dialog or a
            // missing folder; only a drawn map can be exported.
            auto* view = Find<QWidget>(p, "linkageMapView");
            auto* menu = Find<QMenu>(p, "menu_LinkageMap");
            const bool svg = action.b % 2 == 1;
            auto* exportAction = Find<QAction>(p, svg ? "action_ExportMapSvg" : "action_ExportMapPng");
            if (view == nullptr || menu == nullptr || exportAction == nullptr)
                return Fail(failure, "map", "no linkage map or its menu");
            // The signal is emitted directly to open the map's menu at the view's centre, as a
            // right click would.
            emit view->customContextMenuRequested(view->rect().center());
            // Whether export is possible is read once the menu is prepared: only a drawn map
            // allows it.
            const bool enabled = exportAction->isEnabled();
            // c % 3 gives a good file, a cancel, or a missing folder.
            const QString answers[] = {seams.tempPath(svg ? "map.svg" : "map.png"), QString(),
                                       seams.tempPath(svg ? "no such folder/map.svg" : "no such folder/map.png")};
            const QString answer = answers[action.c % 3];
            QFile::remove(answers[0]);
            FileDialog::setNextAnswer(answer);
            if (enabled)
                exportAction->trigger();
            // Closes the menu as a user's choice would.
            menu->hide();
            const QList<MessageBox::Message> messages = seams.messages();
            // A good file must be written with no message.
            if (enabled && action.c % 3 == 0 && (QFileInfo(answer).size() == 0 || !messages.isEmpty()))
                return Fail(failure, "map", "nothing exported to " + answer);
            // A missing folder must give exactly one message naming the path.
            if (enabled && action.c % 3 == 2 && (messages.size() != 1 || !messages.first().text.contains(answer)))
                return Fail(failure, "map", "no message for " + answer);
            seen.pictures += enabled && action.c % 3 == 0;
        }
        }
        break;
    }
    case Kind::FruitFly: {
        window->findChild<QAction*>(pageActions[2])->trigger();
        QWidget* p = Page(2);
        auto* ploidy = Find<QSpinBox>(p, "spinBox_Ploidy");
        auto* x = Find<QSpinBox>(p, "spinBox_XChromosomes");
        // Each spin box is set to its minimum, its maximum, 2, 3 or 4; values outside the range
        // are clamped.
        const auto limit = [](QSpinBox* spin, quint32 pick) {
            const int values[] = {spin->minimum(), spin->maximum(), 2, 3, 4};
            return values[pick % 5];
        };
        ploidy->setValue(limit(ploidy, action.a));
        x->setValue(limit(x, action.b));
        // One pick in four clears the page instead of calculating.
        if (action.c % 4 == 0) {
            Click(p, "pushButton_Clear");
            break;
        }
        Click(p, "pushButton_Calculate");
        const QString sex = Find<QLabel>(p, "label_SexVal")->text();
        const QString expected =
            SmallCalculators::flySexName(SmallCalculators::classifyFlySex(x->value(), ploidy->value()));
        // The label is compared with the engine's name of the class only in English.
        if (English() && sex != expected)
            return Fail(failure, "fruit fly", sex + " <> " + expected);
        break;
    }
    case Kind::Progeny: {
        window->findChild<QAction*>(pageActions[3])->trigger();
        QWidget* p = Page(3);
        auto* rate = Find<QDoubleSpinBox>(p, "doubleSpinBox_ExpextedRecombinationRate");
        auto* confidence = Find<QDoubleSpinBox>(p, "doubleSpinBox_Confidence");
        // Each spin box is set to its minimum, its maximum, or one of three values in between.
        const auto limit = [](QDoubleSpinBox* spin, quint32 pick) {
            const double values[] = {spin->minimum(), spin->maximum(), 50.0, 0.5, 95.0};
            return values[pick % 5];
        };
        rate->setValue(limit(rate, action.a));
        confidence->setValue(limit(confidence, action.b));
        if (action.c % 4 == 0) {
            Click(p, "pushButton_Clear");
            break;
        }
        Click(p, "pushButton_Calculate");
        const int got = Find<QSpinBox>(p, "spinBox_NumberOfProgenyToScreen")->value();
        const double expected = SmallCalculators::progenyToScreen(rate->value(), confidence->value());
        // The engine's figure is capped at the largest int and cut to a whole number: 298.6 must
        // show as 298.
        if (got != int(qMin(expected, 2147483647.0)))
            return Fail(failure, "progeny", QStringLiteral("%1 <> %2").arg(got).arg(expected));
        break;
    }
    case Kind::TestType: {
        // A count typed into the observed column: mostly a good one, now and then one the
        // test cannot take.
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Test"));
        auto* table = P<QTableWidget>("tableWidget_Test");
        if (table->rowCount() == 0)
            break;
        const QStringList hostile{"-1", "1.5", "abc", "1e13", "1000000000001", "nan", "inf", "0x10", "1,000",
                                  "99999999999999999999", QStringLiteral("\u0663"), "+5", "3.15e2", " 42 ", ""};
        // Two picks in three type a whole number below 1000 or below 20; the rest type one of the
        // hostile texts. CheckTest then compares the figures with the engine's.
        const QString text = action.b % 3 ? QString::number(action.c % (action.b % 2 ? 1000 : 20))
                                          : hostile.at(int(action.c % quint32(hostile.size())));
        QTableWidgetItem* cell = table->item(int(action.a % quint32(table->rowCount())), 3);
        if (cell == nullptr)
            return Fail(failure, "test", "a row without an observed cell");
        cell->setText(text);
        break;
    }
    case Kind::TestPaste: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Test"));
        const QString text = PastedText(action);
        // Kept to check that a refused paste changes no cell.
        const QStringList before = TestColumn(3);
        QGuiApplication::clipboard()->setText(text);
        const bool enabled = P<QPushButton>("pushButton_TestPaste")->isEnabled();
        Click(punnett, "pushButton_TestPaste");
        // A disabled Paste leaves nothing to check.
        if (!enabled)
            break;
        QVector<qint64> counts;
        GoodnessOfFit::Problem problem;
        const int messages = seams.messages().size();
        // Text the engine reads must fill the column with its counts and give no message. Text it
        // refuses must give exactly one message and leave the column as it was.
        if (GoodnessOfFit::ReadPastedCounts(text, testClasses.classes, counts, problem)) {
            QStringList want;
            for (qint64 count : counts)
                want << QString::number(count);
            if (messages != 0 || TestColumn(3) != want)
                return Fail(failure, "test paste", TestColumn(3).join(',').left(200) + " <> " + want.join(',').left(200));
            ++seen.pastes;
        } else if (messages != 1 || TestColumn(3) != before) {
            return Fail(failure, "test paste",
                        QStringLiteral("%1 messages for text the engine refuses (%2)")
                            .arg(messages)
                            .arg(GoodnessOfFit::ProblemText(problem)));
        }
        break;
    }
    case Kind::TestFromSimulation: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Test"));
        const bool enabled = P<QPushButton>("pushButton_TestFromSimulation")->isEnabled();
        Click(punnett, "pushButton_TestFromSimulation");
        if (!enabled)
            break;
        // The page's own sample (drawn from the time): whole counts adding up to its size.
        qint64 sum = 0;
        // Each count must be a whole number of 0 or more, and together they must make up the
        // sample of the last calculation.
        for (const QString& text : TestColumn(3)) {
            bool ok = false;
            const qint64 count = text.toLongLong(&ok);
            if (!ok || count < 0)
                return Fail(failure, "test from simulation", "a count of " + text);
            sum += count;
        }
        if (sum != testSample)
            return Fail(failure, "test from simulation", QStringLiteral("%1 drawn of %2").arg(sum).arg(testSample));
        break;
    }
    case Kind::TestCopy: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Test"));
        const QString chiSquare = P<QLineEdit>("lineEdit_ChiSquare")->text();
        const bool enabled = P<QPushButton>("pushButton_TestCopy")->isEnabled();
        // Copy must be on exactly when a chi-square is shown.
        if (enabled == chiSquare.isEmpty())
            return Fail(failure, "test copy", QStringLiteral("Copy %1 with the chi-square \"%2\"")
                                                  .arg(enabled ? "on" : "off", chiSquare));
        // A known clipboard text shows whether Copy wrote anything.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        Click(punnett, "pushButton_TestCopy");
        const QString copied = QGuiApplication::clipboard()->text();
        if (!enabled)
            break;
        // The figures shown, as the report writes them.
        const QString pValue = P<QLineEdit>("lineEdit_PValue")->text();
        // The report holds each figure as a tab-separated line, and at least one line per table
        // row plus four more.
        if (!copied.contains(QLatin1Char('\t') + chiSquare + QLatin1Char('\n')) ||
            !copied.contains(QLatin1Char('\t') + pValue + QLatin1Char('\n')) ||
            copied.count(QLatin1Char('\n')) < P<QTableWidget>("tableWidget_Test")->rowCount() + 4)
            return Fail(failure, "test copy", copied.left(300));
        if (English() && !copied.contains(QStringLiteral("Chi-square\t") + chiSquare + QLatin1Char('\n')))
            return Fail(failure, "test copy", copied.left(300));
        break;
    }
    case Kind::TestLevel: {
        P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Test"));
        auto* cancel = P<QPushButton>("pushButton_MonteCarloCancel");
        // One pick in three cancels a Monte Carlo run while its Cancel button shows; the bar and
        // the button must then hide.
        if (action.b % 3 == 0 && cancel->isVisible()) {
            QTest::mouseClick(cancel, Qt::LeftButton);
            if (cancel->isVisible() || P<QWidget>("progressBar_MonteCarlo")->isVisible())
                return Fail(failure, "test cancel", "the Monte Carlo progress stays after Cancel");
            break;
        }
        auto* level = P<QComboBox>("comboBox_SignificanceLevel");
        // Changing the level changes only the verdict, which CheckTest compares.
        level->setCurrentIndex(int(action.a % quint32(level->count())));
        break;
    }
    case Kind::ResultsMenu:
        if (!ResultsMenu(action, failure))
            return false;
        break;
    case Kind::SquareMenu:
        if (!SquareMenu(action, failure))
            return false;
        break;
    case Kind::Count:
        break;
    }

    // The page's calculation hears of changed parent texts and of "From Phenotypes".
    if (window->pageList().at(0) == punnett) {
        // Skipped when the action rebuilt the page, as the values read before belong to the old
        // page and the shadow has already started over.
        if (P<QLineEdit>("lineEdit_FirstParentGenotype")->text() != firstBefore ||
            P<QLineEdit>("lineEdit_SecondParentGenotype")->text() != secondBefore)
            shadow.invalidateModels();
        if (P<QCheckBox>("checkBox_TraitsPhenotypes")->isChecked() != fromPhenotypesBefore)
            shadow.invalidateTraitPhenotypes();
    }

    // A record saved to the results file: the earlier content kept, whole lines after it, and
    // on the Punnett page the block the engine writes.
    if (savedRecord) {
        QFile file(resultsFile);
        const QByteArray after = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The earlier records must stay as they were, in front of the new one.
        if (!after.startsWith(resultsBefore))
            return Fail(failure, "save", "the earlier results changed");
        const QByteArray record = after.mid(resultsBefore.size());
        // A record must end with a whole line.
        if (!record.isEmpty() && !record.endsWith('\n'))
            return Fail(failure, "save", "a cut line at the end");
        // Only a save made from the Punnett page writes the engine's block.
        if (page == 0) {
            const bool simulatedView = P<QCheckBox>("checkBox_RandomStatistic")->isChecked();
            // The block is written with the same "with genotypes" setting as the page.
            shadow.setWithGenotypes(AppSettings::value(AppSettings::Key::TraitsPhenotypesWithGenotypes).toBool());
            QString expected;
            {
                QTextStream out(&expected);
                // A throw leaves `expected` as far as it was written.
                try {
                    shadow.writeBlock(out, simulatedView);
                } catch (...) {
                }
            }
            const QStringList got = QString::fromUtf8(record).split('\n');
            const QStringList want = expected.split('\n');
            // A calculated view must be saved byte for byte as the engine writes it.
            if (!simulatedView && QString::fromUtf8(record) != expected)
                return Fail(failure, "save", "the saved block differs from the engine's: " +
                                                  QString::fromUtf8(record).left(200) + " <> " + expected.left(200));
            // A simulated view's counts are drawn by the page, so only the line count and the
            // first four lines are compared.
            if (simulatedView && (got.size() != want.size() || got.mid(0, 4) != want.mid(0, 4)))
                return Fail(failure, "save", "the simulated block's lines differ from the engine's");
            seen.savedBlocks += !record.isEmpty();
        }
    }
    // Answers queued for dialogs that did not come (a button that was off) go.
    FileDialog::setTestMode(false);
    FileDialog::setTestMode(true);
    PrintDialog::setTestMode(false);
    PrintDialog::setTestMode(true);
    // Every action ends with a full check of the window.
    return Check(failure);
}

// A text for the Test tab's Paste: counts by order or by class (the classes shown, some left
// out, one unknown or repeated), or a hostile text.
QString Monkey::PastedText(const Action& action) const {
    // Seeded by c, so the same action pastes the same text.
    QRandomGenerator random(action.c);
    const QVector<GoodnessOfFit::ExpectedClass>& classes = testClasses.classes;
    QStringList lines;
    // b % 7 picks counts by order (0 and 1), by class (2 to 4), a hostile text (5), or two garbage
    // texts split by a tab (6).
    switch (action.b % 7) {
    case 0:
    case 1: { // by order, now and then one count too many or too few
        int count = classes.size();
        if (action.b % 7 == 1)
            count += random.bounded(2) ? 1 : -1;
        for (int i = 0; i < count; ++i)
            lines << QString::number(random.bounded(500));
        // With no classes, case 0 gives an empty text. Odd picks end lines with CR LF.
        return lines.join(action.a % 2 ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    }
    case 2:
    case 3:
    case 4: { // by class, in any order, some classes left out
        // Each class is kept with a chance of three in four, with a plain tab or a tab between
        // spaces.
        for (const GoodnessOfFit::ExpectedClass& entry : classes)
            if (random.bounded(4) != 0)
                lines << entry.name + (random.bounded(2) ? QStringLiteral("\t") : QStringLiteral(" \t ")) +
                             QString::number(random.bounded(1000));
        // QRandomGenerator is a uniform random bit generator, so it drives std::shuffle and keeps
        // the order reproducible.
        std::shuffle(lines.begin(), lines.end(), random);
        if (action.b % 7 == 3 && !lines.isEmpty())
            lines << lines.first(); // a class twice
        if (action.b % 7 == 4)
            lines << QStringLiteral("no such class\t3");
        // When every class was left out, the text is a lone tab.
        if (lines.isEmpty())
            lines << QStringLiteral("\t");
        return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    case 5:
        return parentsHostile.at(int(action.c % quint32(parentsHostile.size())));
    default:
        return Garbage(action.c) + QLatin1Char('\t') + Garbage(action.a);
    }
}

QStringList Monkey::TestColumn(int column) const {
    auto* table = P<QTableWidget>("tableWidget_Test");
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) != nullptr ? table->item(row, column)->text() : QStringLiteral("(none)"));
    return texts;
}

// The context menu of the results, opened on a shown row: Copy, Copy All and the genotype as
// a parent, each checked against the engine's rows.
bool Monkey::ResultsMenu(const Action& action, Failure& failure) {
    window->findChild<QAction*>(pageActions[0])->trigger();
    P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Calculator"));
    auto* table = P<QTableWidget>("tableWidget_Results");
    // Without expected rows, or with an empty table, there is no row to open the menu on.
    if (expectedRows.rows.isEmpty() || table->item(0, 0) == nullptr)
        return true;
    table->clearSelection();
    // The row lies within both the expected rows and the table.
    const int r = int(action.a % quint32(qMin(expectedRows.rows.size(), table->rowCount())));
    const PunnettRow& row = expectedRows.rows.at(r);
    const QPoint at = table->visualItemRect(table->item(r, 0)).center();
    // The signal is emitted at the centre of the row's first cell, as a right click there would.
    emit table->customContextMenuRequested(at);
    auto* menu = Find<QMenu>(Punnett(), "menu_Results");
    const char* const names[] = {"action_Copy", "action_CopyAll", "action_UseAsFirstParent", "action_UseAsSecondParent"};
    // b % 4 picks Copy, Copy All, or use as the first or second parent.
    const int choice = int(action.b % 4);
    auto* chosen = Find<QAction>(Punnett(), names[choice]);
    if (menu == nullptr || chosen == nullptr)
        return Fail(failure, "menu", "no results menu");
    const bool enabled = chosen->isEnabled();
    const QString before = QStringLiteral("before");
    // A known clipboard text shows whether an action copied anything.
    QGuiApplication::clipboard()->setText(before);
    if (enabled) {
        chosen->trigger();
        ++seen.menuActions;
    }
    menu->hide();
    const QString copied = QGuiApplication::clipboard()->text();
    const bool simulated = expectedRows.simulated;
    // Rows left on show by a calculation refused since are not to be copied or taken.
    if (!shadow.isPrepared()) {
        if (enabled || copied != before)
            return Fail(failure, "menu", QString::fromLatin1(names[choice]) + " on the rows of a refused calculation");
        return true;
    }
    switch (choice) {
    case 0: {
        if (!enabled)
            return Fail(failure, "menu", "Copy is off on row " + row.text);
        const QString want = ResultWriter::RowLine(row, ResultWriter::RowFormat::Tsv);
        // In a simulated view only the genotype text before the first tab is compared, since the
        // page draws its own counts.
        if (simulated ? copied.section(QLatin1Char('\t'), 0, 0) != row.text : copied != want)
            return Fail(failure, "menu copy", copied + " <> " + want);
        break;
    }
    case 1: {
        if (!enabled)
            return Fail(failure, "menu", "Copy All is off");
        const quint64 listed = shadow.resultType() == TraitsPhenotypes
                                   ? quint64(shadow.traitPhenotypeData().traitPhenotypes.size())
                                   : shadow.uniqueCount();
        // Above 100000 rows the page asks whether to export instead. The answer is No, which must
        // leave the clipboard unchanged. The question is not one of the calculation's messages, so
        // they are not compared.
        if (listed > 100000) {
            // Asked whether to export instead; the answer is No.
            if (seams.messages().size() != 1 || copied != before)
                return Fail(failure, "menu copy all", "no question for " + QString::number(listed) + " rows");
            messagesKnown = false;
            break;
        }
        QString want;
        {
            QTextStream out(&want);
            ResultWriter::WriteRows(shadow, simulated, ResultWriter::RowFormat::Tsv, out);
        }
        // A simulated copy is compared by line count only.
        if (simulated ? copied.count(QLatin1Char('\n')) != want.count(QLatin1Char('\n')) : copied != want)
            return Fail(failure, "menu copy all", copied.left(200) + " <> " + want.left(200));
        break;
    }
    default: {
        // The menu must offer the row as a parent exactly when the engine can write a parent text
        // for it, and the field must then hold that text.
        const QString parent = shadow.parentTextOfRow(row.position);
        if (enabled == parent.isEmpty())
            return Fail(failure, "menu parent", QStringLiteral("Use as Parent %1 for \"%2\" (%3)")
                                                    .arg(enabled ? "on" : "off", parent, row.text));
        const QString got = P<QLineEdit>(choice == 2 ? "lineEdit_FirstParentGenotype" : "lineEdit_SecondParentGenotype")->text();
        if (enabled && got != parent)
            return Fail(failure, "menu parent", got + " <> " + parent);
    }
    }
    return true;
}

// The same menu on a point of the square: a cell's genotype to copy or take as a parent, the
// engine's square's genotype of that cell; nothing over the headers or without a square.
bool Monkey::SquareMenu(const Action& action, Failure& failure) {
    window->findChild<QAction*>(pageActions[0])->trigger();
    P<QTabWidget>("tabWidget")->setCurrentWidget(P<QWidget>("tab_Square"));
    auto* view = P<PunnettSquareView>("punnettSquareView");
    // The point lies at a/1000 and b/1000 of the viewport: a % 1000 = 250 on a width of 800 gives
    // x = 200.
    const QPoint inViewport(int(qint64(view->viewport()->width()) * (action.a % 1000) / 1000),
                            int(qint64(view->viewport()->height()) * (action.b % 1000) / 1000));
    quint64 row = 0, column = 0;
    GeneticSquare::Square square;
    // The point is on a cell only when the test's own square builds and is not empty, the view has
    // a square, and the view places the point in a cell.
    const bool onCell = BuildSquare(square, nullptr) && !square.isEmpty() && view->square() != nullptr &&
                        view->cellAt(inViewport, &row, &column);
    // The menu's position is given in the view's own coordinates, not the viewport's.
    emit view->customContextMenuRequested(view->viewport()->mapTo(view, inViewport));
    auto* menu = Find<QMenu>(Punnett(), "menu_Results");
    const char* const names[] = {"action_Copy", "action_UseAsFirstParent", "action_UseAsSecondParent"};
    // c % 3 picks Copy or use as the first or second parent.
    const int choice = int(action.c % 3);
    auto* chosen = Find<QAction>(Punnett(), names[choice]);
    if (menu == nullptr || chosen == nullptr)
        return Fail(failure, "square menu", "no menu");
    const bool enabled = chosen->isEnabled();
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    if (enabled) {
        chosen->trigger();
        ++seen.menuActions;
    }
    menu->hide();
    // (A cell of an empty genotype, as "()()" crossed with itself gives, offers nothing.)
    const QString genotype = onCell ? square.genotype(row, column) : QString();
    const bool offered = !genotype.isEmpty();
    if (choice == 0) {
        if (enabled != offered)
            return Fail(failure, "square menu", QStringLiteral("Copy %1 at a point %2 a cell").arg(enabled ? "on" : "off", onCell ? "on" : "off"));
        if (enabled && QGuiApplication::clipboard()->text() != genotype)
            return Fail(failure, "square menu", QGuiApplication::clipboard()->text() + " <> " + genotype);
        return true;
    }
    std::vector<quint32> digits;
    // The cell's genotype becomes a parent through the square's models; a genotype the engine
    // cannot read into digits gives none.
    const QString parent = offered && ParentText::DigitsOfText(squareModels, genotype, digits)
                               ? ParentText::Of(squareModels, digits)
                               : QString();
    if (enabled == parent.isEmpty())
        return Fail(failure, "square menu", QStringLiteral("Use as Parent %1 for \"%2\"").arg(enabled ? "on" : "off", genotype));
    const QString got = P<QLineEdit>(choice == 1 ? "lineEdit_FirstParentGenotype" : "lineEdit_SecondParentGenotype")->text();
    if (enabled && got != parent)
        return Fail(failure, "square menu", got + " <> " + parent);
    return true;
}

bool Monkey::Check(Failure& failure) {
    // No dialog left open: the About box and the help window are windows of their own, the
    // rest (messages, file dialogs, progress) must be gone.
    if (QWidget* modal = QApplication::activeModalWidget())
        return Fail(failure, "modal", QString::fromLatin1(modal->metaObject()->className()) + " " + modal->windowTitle());
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Menus are skipped because each action hides its own.
        if (!w->isVisible() || w == window.get() || w->inherits("HelpWindow") ||
            w->inherits("AboutVexoraPunnettSquareCalculator") || w->inherits("QMenu"))
            continue;
        if (qobject_cast<QDialog*>(w) != nullptr)
            return Fail(failure, "dialog", QString::fromLatin1(w->metaObject()->className()) + " " + w->windowTitle());
    }
    const QList<MessageBox::Message> messages = seams.messages();
    // The messages are counted even when their texts are not compared.
    seen.messages += messages.size();
    for (const MessageBox::Message& m : messages)
        if (m.title.isEmpty() || m.text.isEmpty())
            return Fail(failure, "message", m.title + ": " + m.text);
    if (messagesKnown) {
        // The Square tab in sight follows the calculation and may refuse its square (too
        // large, or a traits file whose rules cannot be read for trait colours).
        QList<MessageBox::Message> calculationMessages = messages;
        // Only when a result is shown and the Square tab is in sight does the page build a square
        // that may be refused.
        if (shown && P<QTabWidget>("tabWidget")->currentWidget() == P<QWidget>("tab_Square")) {
            GeneticSquare::Square square;
            EngineMessage refusal;
            if (!BuildSquare(square, &refusal) && refusal.id != MessageId::None) {
                // (The page adds to the engine's words which file the colours need.)
                int at = expectedMessages.size();
                if (English()) {
                    at = -1;
                    for (int i = 0; i < calculationMessages.size() && at < 0; ++i)
                        if (calculationMessages.at(i).title == refusal.title &&
                            calculationMessages.at(i).text.startsWith(refusal.text))
                            at = i;
                }
                if (at >= 0 && at < calculationMessages.size())
                    calculationMessages.removeAt(at);
            }
        }
        if (English()) {
            QStringList got, want;
            for (const MessageBox::Message& m : calculationMessages)
                got << m.title + ": " + m.text;
            for (const MessageBox::Message& m : expectedMessages)
                want << m.title + ": " + m.text;
            if (got != want)
                return Fail(failure, "messages", got.join(" | ").left(300) + " <> " + want.join(" | ").left(300));
        } else if (calculationMessages.size() != expectedMessages.size()) {
            return Fail(failure, "messages",
                        QStringLiteral("%1 messages <> %2").arg(calculationMessages.size()).arg(expectedMessages.size()));
        }
    }
    // Runs the checks in order and stops at the first that fails.
    return CheckPunnett(failure) && CheckSquare(failure) && CheckTest(failure);
}

// The Test tab lists the classes of the last calculation; whatever its observed column holds,
// the figures are the engine's test of it, or the verdict line says why it cannot be tested.
bool Monkey::CheckTest(Failure& failure) {
    auto* table = P<QTableWidget>("tableWidget_Test");
    const QVector<GoodnessOfFit::ExpectedClass>& classes = testClasses.classes;
    // The table lists one row per class, and none without classes.
    if (table->rowCount() != classes.size())
        return Fail(failure, "test", QStringLiteral("%1 rows <> %2 classes").arg(table->rowCount()).arg(classes.size()));
    if (classes.isEmpty())
        return true;
    const QStringList names = TestColumn(0);
    for (int row = 0; row < classes.size(); ++row)
        if (names.at(row) != classes.at(row).name)
            return Fail(failure, "test", QStringLiteral("row %1: %2 <> %3").arg(row).arg(names.at(row), classes.at(row).name));

    const QString verdict = P<QLabel>("label_TestVerdict")->text();
    GoodnessOfFit::Problem problem;
    QVector<qint64> observed;
    bool readable = true;
    // A blank cell counts as 0; a cell the engine cannot parse makes the whole column untestable.
    for (const QString& cell : TestColumn(3)) {
        qint64 count = 0;
        const QString text = cell.trimmed();
        if (!text.isEmpty() && !GoodnessOfFit::ParseCount(text, count, problem)) {
            readable = false;
            break;
        }
        observed.append(count);
    }
    GoodnessOfFit::FitResult fit;
    // The significance level is the data of the selected item in the combo box.
    const double alpha = P<QComboBox>("comboBox_SignificanceLevel")->currentData().toDouble();
    // With an unreadable column, or counts the engine cannot test, the verdict must state the
    // engine's problem in its words.
    if (!readable || !GoodnessOfFit::Evaluate(testClasses, observed, alpha, GoodnessOfFit::MonteCarlo::Auto, fit, problem)) {
        if (English() && verdict != GoodnessOfFit::ProblemText(problem))
            return Fail(failure, "test", "the verdict \"" + verdict + "\" <> \"" + GoodnessOfFit::ProblemText(problem) + '"');
        return true;
    }
    // Chi-square, degrees of freedom and p-value must match the engine's formatting exactly.
    const QString figures[] = {P<QLineEdit>("lineEdit_ChiSquare")->text(), P<QLineEdit>("lineEdit_DegreesOfFreedom")->text(),
                               P<QLineEdit>("lineEdit_PValue")->text()};
    const QString want[] = {GoodnessOfFit::FormatChiSquare(fit.chiSquare), QString::number(fit.degreesOfFreedom),
                            GoodnessOfFit::FormatPValue(fit.pValue)};
    for (int i = 0; i < 3; ++i)
        if (figures[i] != want[i])
            return Fail(failure, "test", QStringLiteral("%1 <> %2 (chi-square, df, p)").arg(figures[i], want[i]));
    // Columns 4 and 5 hold each class's expected count and its share of the chi-square.
    const QStringList expectedCounts = TestColumn(4);
    const QStringList contributions = TestColumn(5);
    for (int row = 0; row < fit.classes.size(); ++row) {
        const GoodnessOfFit::ClassFigures& figuresOf = fit.classes.at(row);
        if (expectedCounts.at(row) != GoodnessOfFit::FormatExpected(figuresOf.expected) ||
            contributions.at(row) != GoodnessOfFit::FormatContribution(figuresOf.contribution))
            return Fail(failure, "test", QStringLiteral("row %1: %2 %3 <> %4 %5")
                                             .arg(row)
                                             .arg(expectedCounts.at(row), contributions.at(row),
                                                  GoodnessOfFit::FormatExpected(figuresOf.expected),
                                                  GoodnessOfFit::FormatContribution(figuresOf.contribution)));
    }
    // The Monte Carlo p-value comes from a thread when the expected counts are small; until then
    // (and without one) the verdict rests on the chi-square p-value.
    const QString monteCarlo = P<QLineEdit>("lineEdit_MonteCarloPValue")->text();
    // A Monte Carlo p-value may appear only when the engine wants one.
    if (!fit.monteCarloWanted && !monteCarlo.isEmpty())
        return Fail(failure, "test", "a Monte Carlo p-value " + monteCarlo + " for large expected counts");
    // The verdict is compared only while no Monte Carlo value is shown.
    if (English() && monteCarlo.isEmpty() && verdict != GoodnessOfFit::VerdictText(fit))
        return Fail(failure, "test", "the verdict \"" + verdict + "\" <> \"" + GoodnessOfFit::VerdictText(fit) + '"');
    ++seen.tests;
    return true;
}

// The square the page shows: that of the last successful calculation in the colouring
// chosen. False when there is none, or it is refused (`refusal`, when given, gets the message
// the page shows then).
bool Monkey::BuildSquare(GeneticSquare::Square& square, EngineMessage* refusal) const {
    if (squareModels.isEmpty())
        return false;
    GeneticSquare::Options options;
    const GeneticSquare::Coloring colorings[] = {GeneticSquare::Coloring::Phenotypes,
                                                 GeneticSquare::Coloring::Genotypes,
                                                 GeneticSquare::Coloring::TraitPhenotypes};
    // The colouring index is held within 0..2; -1 (no selection) gives Phenotypes.
    options.coloring = colorings[qBound(0, P<QComboBox>("comboBox_SquareColoring")->currentIndex(), 2)];
    options.fromPhenotypes = squareFromPhenotypes;
    // Translated in the page's context, so that it matches the page's word in the current
    // language.
    options.unknownTrait = QCoreApplication::translate("PunnettSquareCalculator", "unknown");
    QList<QStringList> names;
    EngineMessage message;
    // Trait colours need a trait table built from the lines of the traits file; when that fails,
    // the square is refused with the engine's message.
    if (options.coloring == GeneticSquare::Coloring::TraitPhenotypes &&
        !Traits::BuildTraitTable(traitLines, options.traitTable, names, &message)) {
        if (refusal)
            *refusal = message;
        return false;
    }
    return square.build(squareModels, options, refusal);
}

// The Square tab in sight shows the square of the last successful calculation: its legend is
// the engine's, every cell counted once and the shares summing to 100 %.
bool Monkey::CheckSquare(Failure& failure) {
    auto* tabs = P<QTabWidget>("tabWidget");
    // The legend is checked only while the Square tab is in sight.
    if (tabs->currentWidget() != P<QWidget>("tab_Square"))
        return true;
    auto* legend = P<QTableWidget>("tableWidget_SquareLegend");
    GeneticSquare::Square square;
    const bool built = BuildSquare(square, nullptr);
    const int classes = built && !square.isEmpty() ? square.legend().size() : 0;
    // The page lists at most 1000 classes plus one closing row when there are more: 1500 classes
    // must show 1001 rows.
    const int listed = qMin(classes, 1000);
    const int extra = built && square.classCount() > quint64(listed) ? 1 : 0;
    if (legend->rowCount() != listed + extra)
        return Fail(failure, "square", QStringLiteral("%1 legend rows <> %2 classes").arg(legend->rowCount()).arg(classes));
    double percent = 0.0;
    quint64 cells = 0;
    for (int row = 0; row < listed; ++row) {
        const GeneticSquare::SquareClass& entry = square.legend().at(row);
        // A missing cell reads as empty, 0 or -1, so it cannot match a class.
        const QString name = legend->item(row, 1) ? legend->item(row, 1)->text() : QString();
        const quint64 shownCells = legend->item(row, 2) ? legend->item(row, 2)->data(Qt::DisplayRole).toULongLong() : 0;
        const double shownPercent = legend->item(row, 3) ? legend->item(row, 3)->data(Qt::DisplayRole).toDouble() : -1;
        // The share is compared exactly with the probability × 100, so the page must not round it.
        if (name != square.className(entry) || shownCells != entry.cells || shownPercent != entry.probability * 100.0)
            return Fail(failure, "square", QStringLiteral("legend row %1: %2 %3 %4 <> %5 %6 %7")
                                               .arg(row)
                                               .arg(name)
                                               .arg(shownCells)
                                               .arg(shownPercent)
                                               .arg(square.className(entry))
                                               .arg(entry.cells)
                                               .arg(entry.probability * 100.0));
        percent += shownPercent;
        cells += shownCells;
    }
    // Only a complete legend is summed: its shares must give 100 within 1e-9, and its cells the
    // rows × columns of the square.
    if (listed > 0 && extra == 0) {
        if (std::fabs(percent - 100.0) > 1e-9)
            return Fail(failure, "square", QStringLiteral("the legend sums to %1 %").arg(percent, 0, 'g', 17));
        if (cells != square.rowCount() * square.columnCount())
            return Fail(failure, "square", QStringLiteral("the legend counts %1 cells of %2")
                                               .arg(cells)
                                               .arg(square.rowCount() * square.columnCount()));
        ++seen.legends;
    }
    return true;
}

bool Monkey::CheckPunnett(Failure& failure) {
    // The totals must be the shadow's figures while a result is shown, and empty otherwise.
    const QString total = P<QLineEdit>("lineEdit_Total")->text();
    const QString unique = P<QLineEdit>("lineEdit_Unique")->text();
    const QString wantTotal = shown ? shadow.totalText() : QString();
    const QString wantUnique = shown ? shadow.uniqueText() : QString();
    if (total != wantTotal || unique != wantUnique)
        return Fail(failure, "totals", total + " / " + unique + " <> " + wantTotal + " / " + wantUnique);

    auto* table = P<QTableWidget>("tableWidget_Results");
    for (int r = 0; r < table->rowCount(); ++r) {
        const QTableWidgetItem* text = table->item(r, 0);
        const QTableWidgetItem* ratio = table->item(r, 1);
        const QTableWidgetItem* probability = table->item(r, 2);
        const QString shownText = text ? text->data(Qt::DisplayRole).toString() : QString();
        // Rows beyond those the engine gives must be empty.
        if (r >= expectedRows.rows.size()) {
            if (!shownText.isEmpty())
                return Fail(failure, "rows", QStringLiteral("row %1 shows %2, the engine gives %3 rows")
                                                 .arg(r)
                                                 .arg(shownText)
                                                 .arg(expectedRows.rows.size()));
            continue;
        }
        const PunnettRow& row = expectedRows.rows.at(r);
        ++(expectedRows.simulated ? seen.simulatedRowChecks : seen.rowChecks);
        const QTableWidgetItem* header = table->verticalHeaderItem(r);
        // The row header is the engine's position counted from 1.
        if (shownText != row.text || !header || header->data(Qt::DisplayRole).toULongLong() != row.position + 1)
            return Fail(failure, "rows", QStringLiteral("row %1: %2 <> %3 (position %4)")
                                             .arg(r)
                                             .arg(shownText, row.text)
                                             .arg(row.position + 1));
        const double shownRatio = ratio ? ratio->data(Qt::DisplayRole).toDouble() : -1.0;
        const double shownProbability = probability ? probability->data(Qt::DisplayRole).toDouble() : -1.0;
        // Calculated rows must match exactly. Simulated rows must hold a whole count from 0 to the
        // sample size, with a percentage equal to count / sample × 100 within 1e-9.
        if (!expectedRows.simulated) {
            if (shownRatio != row.ratio || shownProbability != row.probability * 100.0)
                return Fail(failure, "rows", QStringLiteral("row %1 %2: %3 %4 <> %5 %6")
                                                 .arg(r)
                                                 .arg(row.text)
                                                 .arg(shownRatio)
                                                 .arg(shownProbability)
                                                 .arg(row.ratio)
                                                 .arg(row.probability * 100.0));
        } else if (shownRatio < 0 || shownRatio != std::floor(shownRatio) || shownRatio > expectedRows.sample ||
                   std::fabs(shownProbability - shownRatio / expectedRows.sample * 100.0) > 1e-9) {
            return Fail(failure, "rows", QStringLiteral("row %1 %2: simulated %3 %4 of %5")
                                             .arg(r)
                                             .arg(row.text)
                                             .arg(shownRatio)
                                             .arg(shownProbability)
                                             .arg(expectedRows.sample));
        }
    }
    return true;
}

// The run: MONKEY_ACTIONS actions of MONKEY_SEED, or MONKEY_ONLY of them.
struct RunPlan {
    int actions = MONKEY_DEFAULT_ACTIONS;
    quint32 seed = 20240613;
    std::vector<int> only;
    bool verbose = false;
};

// MONKEY_SEED is read as an unsigned number and cut to 32 bits. An entry of MONKEY_ONLY that is
// not a number becomes 0 and replays action 0. An unset MONKEY_VERBOSE reads as 0.
RunPlan PlanFromEnvironment() {
    RunPlan plan;
    if (qEnvironmentVariableIsSet("MONKEY_ACTIONS"))
        plan.actions = qEnvironmentVariableIntValue("MONKEY_ACTIONS");
    if (qEnvironmentVariableIsSet("MONKEY_SEED"))
        plan.seed = quint32(qgetenv("MONKEY_SEED").toULong());
    const QString only = QString::fromLocal8Bit(qgetenv("MONKEY_ONLY"));
    for (const QString& index : only.split(',', Qt::SkipEmptyParts))
        plan.only.push_back(index.trimmed().toInt());
    plan.verbose = qEnvironmentVariableIntValue("MONKEY_VERBOSE") != 0;
    return plan;
}

} // namespace

class TestMonkey : public QObject {
    Q_OBJECT
private slots:
    void randomUser();
};

void TestMonkey::randomUser() {
    const RunPlan plan = PlanFromEnvironment();
    std::vector<int> indices = plan.only;
    int count = plan.actions;
    // The list is drawn long enough to hold the largest replayed index. Since action i does not
    // depend on the list's length, it is the same action as in the full run.
    for (int index : indices)
        count = std::max(count, index + 1);
    const std::vector<Action> actions = Generate(count, plan.seed);
    // Without MONKEY_ONLY, every action from 0 to MONKEY_ACTIONS - 1 runs in order.
    if (indices.empty())
        for (int i = 0; i < plan.actions; ++i)
            indices.push_back(i);

    // The seams are created before the monkey, which holds a reference to them, and outlive it.
    TestSeams seams;
    Monkey monkey(seams);
    for (const int index : indices) {
        const Action& action = actions.at(size_t(index));
        if (plan.verbose)
            qInfo("%d: %s", index, qPrintable(monkey.Describe(action)));
        Failure failure;
        if (!monkey.Run(action, failure)) {
            // The failure line goes to stdout and is flushed before QFAIL ends the test, so a
            // script can read the kind and index from it.
            printf("MONKEY FAILURE %s at action %d (seed %u): %s\n  after: %s\n", qPrintable(failure.kind), index,
                   plan.seed, qPrintable(failure.detail), qPrintable(monkey.Describe(action)));
            fflush(stdout);
            QFAIL(qPrintable(QStringLiteral("%1 at action %2: %3").arg(failure.kind).arg(index).arg(failure.detail)));
        }
    }
    const Monkey::Seen& seen = monkey.seen;
    // The summary shows how much each check was exercised over the run.
    qInfo("%d actions of seed %u: %d calculations shown, %d refused, %d rows and %d simulated rows compared, "
          "%d saved blocks, %d finds, %d cancels, %d page rebuilds, %d messages, %d square legends, %d pictures, "
          "%d tests compared, %d pastes, %d menu actions",
          int(indices.size()), plan.seed, seen.shownCalculations, seen.refusals, seen.rowChecks,
          seen.simulatedRowChecks, seen.savedBlocks, seen.finds, seen.cancels, seen.rebuilds, seen.messages,
          seen.legends, seen.pictures, seen.tests, seen.pastes, seen.menuActions);
}

// A full QApplication is needed for the main window and its widgets.
QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
