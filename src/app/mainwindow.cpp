// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/mainwindow.h"

#include "app/application.h"
#include "app/compoundingchoice.h"
#include "app/inputpanel.h"
#include "app/messagebox.h"
#include "app/moduleservices.h"
#include "app/samplegrid.h"
#include "calc/messagetexts.h"
#include "calc/version.h"
#include "platform/contrast.h"
#include "platform/spreadgrid.h"
#include "platform/weblinks.h"
#include "services/calctexts.h"
#include "services/services.h"
#include "settings/inifile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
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

QPoint CentredTopLeft(const QSize& frame, const QRect& available) {
    return {available.x() + std::max(0, (available.width() - frame.width()) / 2),
            available.y() + std::max(0, (available.height() - frame.height()) / 2)};
}

MainWindow::MainWindow(const MainWindowOptions& options, QWidget* parent)
    : QMainWindow(parent), options_(options), session_(options.regional) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("Tarnwick ") + QLatin1String(ProgramVersion));
    // The icon is the application's, which every top-level window shows (application.cpp).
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
    buildCompoundingChoice();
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
    on(compoundingChoice_, &CompoundingChoice::picked, &MainWindow::recalculate);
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
    spreadGrid_->setAccessibleName(tr("Spread"));
    // The centre under the cross: yellow, with a red dark enough to read on it (pure red is
    // 3.7 : 1 on yellow, this one 6.1 : 1).
    spreadGrid_->setSelectedCellColor(Qt::yellow);
    spreadGrid_->setSelectedFontColor(QColor(0xc0, 0x00, 0x00));

    QStatusBar* bar = statusBar();
    bar->setSizeGripEnabled(false);
    bar->setFixedHeight(19);
    statusLabel_ = new QLabel(tr(" Welcome to Pellandor Software's Tarnwick!"), bar);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    statusLabel_->setFont(pixelFont(11));
    // In the theme's highlight colour, made readable on the status bar.
    KeepTextReadable(statusLabel_, QPalette::Highlight);
    bar->addWidget(statusLabel_, 1);
}

// The panel has no room left within the window's fixed size; the strip above it has, beside
// the exit button. By Tab it comes after the panel's mode switch and before the grid.
void MainWindow::buildCompoundingChoice() {
    compoundingChoice_ = new CompoundingChoice(toolbarPanel_);
    compoundingChoice_->move(200, 4);
    setTabOrder(compoundingChoice_->field(), spreadGrid_);
}

void MainWindow::start() {
    session_.setMode(CalcMode::Payment);
    try {
        // A failure here has no program handler yet: the platform's error box reports it, the
        // fields keep their start values and start-up goes on.
        session_.load(IniFile(options_.settingsPath));
        for (Variable v : {Variable::Loan, Variable::Rate, Variable::Term, Variable::Payment})
            inputPanel_->setValue(v, InputValue(session_.inputs(), v));
        compoundingChoice_->setCompounding(session_.compounding());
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
    session_.recalculate(*this);
    if (!session_.hasSpread())
        return;
    MarkCentre(*spreadGrid_);
    setPrintingEnabled(true);
}

CalcMode MainWindow::pickedMode() const {
    return inputPanel_->pickedMode();
}

double MainWindow::fieldValue(Variable v) const {
    return inputPanel_->value(v);
}

Compounding MainWindow::compounding() const {
    return compoundingChoice_->compounding();
}

void MainWindow::zeroTermReplaced(double term) {
    inputPanel_->setValue(Variable::Term, term);
    ShowInformation(this, calcText(ZeroTermMessage));
}

double MainWindow::stepValue(Step s) const {
    return inputPanel_->stepValue(s);
}

void MainWindow::cellMade(const SpreadCell& cell) {
    // The corner names the axes in the user's language; the table keeps the English text for
    // the clipboard and the export, as tarnwick-spread prints it.
    spreadGrid_->setCell(cell.column, cell.row,
                         cell.column == 0 && cell.row == 0 ? calcText(cell.text)
                                                           : QString::fromStdString(cell.text));
}

void MainWindow::showSampleGrid() {
    session_.discard();
    ShowSampleGrid(*spreadGrid_, session_.mode());
}

void MainWindow::changeMode() {
    if (const ModeInfo* m = ModeInfoFor(inputPanel_->pickedMode())) {
        session_.setMode(m->mode);
        // A field that the arrangement's focus move leaves is read by the calculation below.
        const QScopedValueRollback<bool> quiet(ignoringExits_, true);
        inputPanel_->arrange(*m);
    }
    showSampleGrid();
    recalculate();
}

void MainWindow::focusTopField() {
    if (const ModeInfo* m = ModeInfoFor(session_.mode()))
        inputPanel_->focusField(m->topField());
}

void MainWindow::setPrintingEnabled(bool enabled) {
    printAction_->setEnabled(enabled);
    if (!enabled)
        session_.discard();
}

void MainWindow::showHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    statusLabel_->setText(bar >= 0 ? hint.mid(bar + 1) : hint);
}

void MainWindow::updateGridHint() {
    const ModeInfo* m = ModeInfoFor(session_.mode());
    if (!m)
        return;
    const QString hint = tr(" Grid is displaying %1").arg(calcText(m->solvedName));
    // The grid shows a changed hint at once, since the mouse is already over it.
    if (spreadGrid_->hint() != hint)
        spreadGrid_->setHint(hint);
}

void MainWindow::saveLastValues() {
    // The user's configuration folder may not be there yet.
    QDir().mkpath(QFileInfo(options_.settingsPath).absolutePath());
    IniFile file(options_.settingsPath);
    session_.save(file);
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
    // A schedule window whose loan the user keeps open (Cancel to saving it) keeps the program.
    if (!closeOwnWindows()) {
        e->ignore();
        return;
    }
    // The help window goes with the main window. A settings file that cannot be written is
    // reported, and the program ends all the same.
    quitHelp();
    guarded(this, [&] { saveLastValues(); });
    e->accept();
}

} // namespace tarnwick
