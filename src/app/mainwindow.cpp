#include "app/mainwindow.h"

#include "app/application.h"
#include "app/extras.h"
#include "app/extrasloader.h"
#include "app/inputpanel.h"
#include "app/lastvalues.h"
#include "app/messages.h"
#include "app/samplegrid.h"
#include "calc/errors.h"
#include "calc/messages.h"
#include "calc/version.h"
#include "platform/contrast.h"
#include "platform/spreadgrid.h"
#include "platform/weblinks.h"
#include "report/printerror.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShowEvent>
#include <QStatusBar>
#include <QStatusTipEvent>

#include <algorithm>
#include <utility>

namespace tarnwick {
namespace {

// An entry field whose text is not the number it should be: the conversion error, and which
// field failed.
class UnreadableField : public ConversionError {
public:
    UnreadableField(const ConversionError& e, Variable field) : ConversionError(e), field_(field) {}
    Variable field() const { return field_; }

private:
    Variable field_;
};

} // namespace

QPoint CentredTopLeft(const QSize& frame, const QRect& available) {
    return {available.x() + std::max(0, (available.width() - frame.width()) / 2),
            available.y() + std::max(0, (available.height() - frame.height()) / 2)};
}

MainWindow::MainWindow(const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tarnwick ") + QLatin1String(ProgramVersion));
    setWindowIcon(QIcon(QStringLiteral(":/icons/tarnwick.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(11);
    setFont(font);

    auto* client = new QWidget(this);
    client->setFixedSize(612, 385);
    setCentralWidget(client);
    inputPanel_ = new InputPanel(options_.regional, client);
    inputPanel_->setGeometry(0, 32, 612, 97);
    buildGridAndStatusBar();
    buildCommands();
    layout()->setSizeConstraint(QLayout::SetFixedSize); // a single fixed border
    connectHandlers();
    start();
}

MainWindow::~MainWindow() {
    if (auto* app = qobject_cast<TarnwickApplication*>(QCoreApplication::instance()))
        app->setExceptionHandler(nullptr);
}

template <class Sender, class Signal>
void MainWindow::on(Sender* sender, Signal signal, void (MainWindow::*handler)()) {
    connect(sender, signal, this,
            [this, sender, handler] { guarded(sender, [&] { (this->*handler)(); }); });
}

void MainWindow::connectHandlers() {
    on(inputPanel_, &InputPanel::fieldLeft, &MainWindow::recalculate);
    on(inputPanel_, &InputPanel::stepPicked, &MainWindow::recalculate);
    on(inputPanel_, &InputPanel::modePicked, &MainWindow::changeMode);
    on(spreadGrid_, &SpreadGrid::clicked, &MainWindow::recalculate);
    connect(spreadGrid_, &SpreadGrid::mouseMoved, this, [this] { updateGridHint(); });

    // The program as a whole is active again: its active window comes to the front.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState s) {
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            w = QApplication::activeWindow();
        if (s == Qt::ApplicationActive && w)
            w->raise();
    });
}

void MainWindow::buildGridAndStatusBar() {
    spreadGrid_ = new SpreadGrid(centralWidget());
    spreadGrid_->setObjectName(QStringLiteral("spreadGrid"));
    spreadGrid_->setGeometry(0, 129, 612, 256);
    spreadGrid_->setAccessibleName(QStringLiteral("Spread"));
    // The centre under the cross: yellow, with a red dark enough to read on it (pure red is
    // 3.7 : 1 on yellow, this one 6.1 : 1).
    spreadGrid_->setSelectedCellColor(Qt::yellow);
    spreadGrid_->setSelectedFontColor(QColor(0xc0, 0x00, 0x00));

    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    statusLabel_ = new QLabel(QStringLiteral(" Welcome to Pellandor Software's Tarnwick!"), bar);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    statusLabel_->setFont(pixelFont(11));
    // In the theme's highlight colour, made readable on the status bar.
    KeepTextReadable(statusLabel_, QPalette::Highlight);
    bar->addWidget(statusLabel_, 1);
}

void MainWindow::start() {
    mode_ = CalcMode::Payment;
    inputs_ = SpreadInputs{};
    try {
        // A failure here has no program handler yet: the platform's error box reports it, the
        // fields keep their start values and start-up goes on.
        ReadLastValues(options_.settingsPath, options_.regional, inputs_);
        for (Variable v : {Variable::Loan, Variable::Interest, Variable::Term, Variable::Payment})
            inputPanel_->setValue(v, InputValue(inputs_, v));
    } catch (...) {
        TarnwickApplication::reportException(this, std::current_exception());
    }
    setPrintingEnabled(false);
    MarkCentre(*spreadGrid_);
    if (auto* app = qobject_cast<TarnwickApplication*>(QCoreApplication::instance())) {
        app->setExceptionHandler(
            [this](QObject* sender, std::exception_ptr e) { handleFailure(sender, e); });
        app->setHintPause(500);
    }
    guarded(this, [&] { recalculate(); });
}

void MainWindow::recalculate() {
    if (reportingFailure_ || ignoringExits_)
        return;
    hasSpread_ = false;
    mode_ = inputPanel_->pickedMode();
    // Read in this order: a field that is not a number stops the reading there.
    for (Variable v : {Variable::Loan, Variable::Interest, Variable::Term, Variable::Payment}) {
        try {
            InputValue(inputs_, v) = inputPanel_->value(v);
        } catch (const ConversionError& e) {
            throw UnreadableField(e, v);
        }
    }
    const ModeInfo* m = ModeInfoFor(mode_);
    if (!m)
        return;
    // Each calculation works from what it read itself: one that runs inside the message box
    // below may change inputs_ meanwhile.
    SpreadRequest request{mode_, inputs_, 0, 0, 0, 0};
    if (m->readsTerm) {
        try {
            request.termMonths = TermMonths(request.inputs.Term, options_.regional);
        } catch (const ConversionError& e) {
            throw UnreadableField(e, Variable::Term); // a number, but not a whole 32-bit one
        }
    }
    if (m->zeroTermBecomesDefault && request.termMonths == 0) {
        request.termMonths = static_cast<std::int32_t>(DefaultInputs.Term);
        // The term kept is the term shown, so that the settings file gets 360 at exit and the
        // next start does not meet the zero again.
        request.inputs.Term = inputs_.Term = DefaultInputs.Term;
        inputPanel_->setValue(Variable::Term, DefaultInputs.Term);
        ShowInformation(this, toQString(ZeroTermMessage));
    }
    // Only the step choices of the mode's two axes are read.
    const auto step = [&](Step s) { return m->readsStep(s) ? inputPanel_->stepValue(s) : 0.0; };
    request.loanStep = step(Step::Loan);
    request.rateStep = step(Step::Rate);
    request.paymentStep = step(Step::Payment);
    // Cell by cell as they are made, so that a failing cell leaves those before it.
    SpreadTable table;
    BuildSpreadTable(request, options_.regional, [&](const SpreadCell& cell) {
        spreadGrid_->setCell(cell.column, cell.row, QString::fromStdString(cell.text));
        table.put(cell);
    });
    lastSpread_ = std::move(table);
    lastRequest_ = request;
    MarkCentre(*spreadGrid_);
    setPrintingEnabled(true);
}

void MainWindow::showSampleGrid() {
    hasSpread_ = false;
    ShowSampleGrid(*spreadGrid_, mode_);
}

void MainWindow::changeMode() {
    if (const ModeInfo* m = ModeInfoFor(inputPanel_->pickedMode())) {
        mode_ = m->mode;
        // A field that the arrangement's focus move leaves is read by the calculation below.
        const QScopedValueRollback<bool> quiet(ignoringExits_, true);
        inputPanel_->arrange(*m);
    }
    showSampleGrid();
    recalculate();
}

void MainWindow::focusTopField() {
    if (const ModeInfo* m = ModeInfoFor(mode_))
        inputPanel_->focusField(m->topField());
}

void MainWindow::setPrintingEnabled(bool enabled) {
    printAction_->setEnabled(enabled);
    hasSpread_ = enabled;
}

void MainWindow::showHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    statusLabel_->setText(bar >= 0 ? hint.mid(bar + 1) : hint);
}

void MainWindow::updateGridHint() {
    const ModeInfo* m = ModeInfoFor(mode_);
    if (!m)
        return;
    const QString hint = QStringLiteral(" Grid is displaying ") + QLatin1String(m->solvedName);
    // The grid shows a changed hint at once, since the mouse is already over it.
    if (spreadGrid_->hint() != hint)
        spreadGrid_->setHint(hint);
}

// Shows a failure report; calculations that field exits would start meanwhile are skipped,
// since the report recalculates once its box is closed.
void MainWindow::reportFailure(std::string_view message, const QString& detail) {
    const bool was = reportingFailure_;
    reportingFailure_ = true;
    // Over the window where it happened (the preview, say), not behind it.
    QWidget* modal = QApplication::activeModalWidget();
    ShowInformation(modal ? modal : this, toQString(message), detail);
    reportingFailure_ = was;
}

// The application's handler for every failure that escapes an event handler.
void MainWindow::handleFailure(QObject* sender, std::exception_ptr error) {
    if (handlerDepth_ > 2)
        return; // a report that keeps failing is not reported forever
    ++handlerDepth_;
    try {
        std::rethrow_exception(error);
    } catch (const MathError&) {
        recoverFromMathError(sender);
    } catch (const UnreadableField& e) {
        reportFailure(UnidentifiedErrorMessage);
        returnToField(e.field());
    } catch (const ExtrasUnavailable& e) {
        // The command cannot run; nothing else is wrong, so printing stays as it was.
        reportFailure(e.what());
        --handlerDepth_;
        return;
    } catch (const report::PrintError& e) {
        // What went wrong with the printer and what to do, under the usual text.
        reportFailure(UnidentifiedErrorMessage, QString::fromUtf8(e.what()));
    } catch (...) {
        reportFailure(UnidentifiedErrorMessage);
    }
    // Even after the recovery's recalculation: printing waits for the next one.
    setPrintingEnabled(false);
    --handlerDepth_;
}

// The mode's fields go back to their defaults and the grid is calculated from them.
void MainWindow::recoverFromMathError(QObject* sender) {
    reportFailure(MathErrorMessage);
    if (const ModeInfo* m = ModeInfoFor(inputPanel_->pickedMode())) {
        for (Variable v : m->resetOrder)
            inputPanel_->setValue(v, InputValue(DefaultInputs, v));
        inputPanel_->focusField(m->topField());
    }
    showSampleGrid();
    guarded(sender, [&] { recalculate(); });
}

// After a field could not be read the focus goes to it, its text selected, for the user to
// correct it; the exit of the field that loses the focus starts nothing, or it would fail and
// report again. A field the mode hides cannot be reached: it gets back the value the last
// calculation read from it. While the window waits for its activation after the report, the
// activation gives the focus to the field.
void MainWindow::returnToField(Variable field) {
    if (!inputPanel_->isShown(field)) {
        inputPanel_->setValue(field, InputValue(inputs_, field));
        return;
    }
    {
        const QScopedValueRollback<bool> quiet(ignoringExits_, true);
        inputPanel_->selectField(field);
    }
    if (isActiveWindow())
        fieldToReturnTo_.reset();
    else
        fieldToReturnTo_ = field;
}

void MainWindow::saveLastValues() {
    WriteLastValues(options_.settingsPath, options_.regional, inputs_);
}

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::StatusTip) {
        // The application's hint handler: the status bar follows the hint under the mouse.
        showHint(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::ActivationChange)
        return;
    if (isActiveWindow()) {
        if (!activatedBefore_ && placed_ && frameGeometry().size() != centredFrame_)
            centreOnScreen();
        // Only activation within the program: the first showing and the return from one of
        // its own windows or message boxes, not a switch back from another program.
        if (fieldToReturnTo_)
            guarded(this, [&] { returnToField(*std::exchange(fieldToReturnTo_, std::nullopt)); });
        else if (!activatedBefore_ || lostToOwnWindow_)
            guarded(this, [&] { focusTopField(); });
        activatedBefore_ = true;
        lostToOwnWindow_ = false;
    } else {
        QWidget* now = QApplication::activeWindow();
        lostToOwnWindow_ = now != nullptr && now != this;
    }
}

// Centred when first shown, frame included. A window manager frames the window only once it
// is mapped, so the first activation centres it again if the frame has grown by then.
void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!placed_ && !e->spontaneous()) {
        placed_ = true;
        centreOnScreen();
    }
}

void MainWindow::centreOnScreen() {
    if (QScreen* s = screen()) {
        centredFrame_ = frameGeometry().size();
        move(CentredTopLeft(centredFrame_, s->availableGeometry()));
    }
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The help window goes with the main window. A settings file that cannot be written is
    // reported, and the program ends all the same.
    quitHelp();
    guarded(this, [&] { saveLastValues(); });
    e->accept();
}

} // namespace tarnwick
