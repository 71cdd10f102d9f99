// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/ui/transferwindows.h"

#include "platform/programfont.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tarnwick::update {

namespace {

// A dialog frame with a title and no system menu or close box.
constexpr Qt::WindowFlags kNoBorderIcons =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

// Plain text keeps a "<b>" in the given text visible as typed instead of letting QLabel guess that
// it is rich text.
QLabel* centredLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Works from the window's present width and height, so callers resize first and centre afterwards.
void centreOnScreen(QWidget* window) {
    // The window's own screen comes first, then the primary one; with no screen at all the window
    // stays where it is.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The available area need not begin at 0,0, so its origin is added. An area of 1920 x 1040
    // starting at 0,40 puts a 240 x 100 window at x = 840 and y = 40 + 470 = 510.
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

QString groupedBytes(qint64 value) {
    // The sign is kept apart while grouping; left in, -123456 would come out as "-,123,456".
    QString digits = QString::number(value < 0 ? -value : value);
    // Commas go in from the right, so an insertion does not shift the positions still to come:
    // 1234567 has 7 digits, giving 4 ("1234,567"), then 1 ("1,234,567"). With three digits or
    // fewer the loop does not run.
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

WaitWindow::WaitWindow(const QString& text, QWidget* parent)
    : QDialog(parent, kNoBorderIcons), textLabel_(centredLabel(text, this)) {
    setObjectName(QStringLiteral("waitWindow"));
    setFont(programFont());
    setWindowTitle(tr("Please Wait"));
    setModal(true);
    setCursor(Qt::BusyCursor);
    textLabel_->setObjectName(QStringLiteral("waitText"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel_);
    resize(240, 100);
    centreOnScreen(this);
}

QString WaitWindow::text() const {
    return textLabel_->text();
}

DownloadProgressWindow::DownloadProgressWindow(const QString& text, QWidget* parent)
    : QDialog(parent, kNoBorderIcons), textLabel_(centredLabel(text, this)),
      bar_(new QProgressBar(this)), bytesLabel_(centredLabel(QString(), this)),
      cancelButton_(new QPushButton(tr("&Cancel"), this)) {
    setObjectName(QStringLiteral("downloadProgressWindow"));
    setFont(programFont());
    setWindowTitle(tr("Download Progress"));
    setModal(true);
    textLabel_->setObjectName(QStringLiteral("progressText"));
    bar_->setObjectName(QStringLiteral("progressBar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    bar_->setAccessibleName(tr("Download progress"));
    bytesLabel_->setObjectName(QStringLiteral("bytesReceived"));
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setAccessibleName(tr("Cancel download"));
    // Cancel only emits the signal. The window stays open until the transfer it stops has ended
    // and runUnder calls done().
    connect(cancelButton_, &QPushButton::clicked, this, &DownloadProgressWindow::cancelRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textLabel_);
    layout->addWidget(bar_);
    layout->addWidget(bytesLabel_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    layout->addLayout(buttons);
    // A total of -1 means unknown: the label starts as "0 bytes received." and the bar stays at 0.
    setProgress(0, -1);
    resize(272, 123);
    centreOnScreen(this);
    cancelButton_->setFocus();
}

void DownloadProgressWindow::setProgress(qint64 received, qint64 total) {
    // Without an announced length there is no total to show, not a total of 0.
    bytesLabel_->setText(
        total < 0
            ? tr("%1 bytes received.").arg(groupedBytes(received))
            : tr("%1 of %2 bytes received.").arg(groupedBytes(received), groupedBytes(total)));
    // An unknown total (-1) and an empty file (0) both leave the bar alone, which also keeps 0 out
    // of the division below.
    if (total > 0) {
        // Multiplied before dividing, as whole numbers would otherwise give 0 until the end. 999
        // of 1000 gives 99, so 100 shows only once everything announced has arrived.
        const int percent = int(received * 100 / total);
        // A smaller percentage is ignored, so the bar does not run backwards. The cap matters
        // because QProgressBar ignores a value outside its range instead of clamping it.
        if (percent > bar_->value())
            bar_->setValue(qMin(percent, 100));
    }
}

int DownloadProgressWindow::percent() const {
    return bar_->value();
}
QString DownloadProgressWindow::bytesText() const {
    return bytesLabel_->text();
}
// QDialog sends Escape here. The base method is not called, so the window remains until the
// cancelled transfer reports its end.
void DownloadProgressWindow::reject() {
    emit cancelRequested();
}

ReadMeWindow::ReadMeWindow(const QString& text, QWidget* parent)
    : QDialog(parent, kNoBorderIcons), textBox_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("readMeWindow"));
    setFont(programFont());
    setWindowTitle(tr("Read Me"));
    setModal(true);
    textBox_->setObjectName(QStringLiteral("readMeText"));
    textBox_->setAccessibleName(tr("Read Me"));
    textBox_->setReadOnly(true);
    textBox_->setLineWrapMode(QPlainTextEdit::NoWrap);
    textBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textBox_->setPlainText(text);
    auto* ok = new QPushButton(tr("&Ok"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(textBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Four fifths of the usable screen: 1920 x 1040 gives 1536 x 832. Without a screen the dialog
    // keeps its default size.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size() * 4 / 5);
    centreOnScreen(this);
}

QString ReadMeWindow::text() const {
    return textBox_->toPlainText();
}

} // namespace tarnwick::update
