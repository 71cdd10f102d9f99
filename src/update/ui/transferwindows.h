// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small modal windows shown while a transfer runs, and the Read Me window. Each is centred
// on the screen and has no close box: a transfer's end closes the wait and progress windows.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tarnwick::update {

// "Please Wait": one centred line ("Checking For Update...") and the busy cursor.
class WaitWindow : public QDialog {
    Q_OBJECT
public:
    explicit WaitWindow(const QString& text, QWidget* parent = nullptr);
    QString text() const;

    // Escape does not close it: only the transfer's end does.
    void reject() override {}

private:
    QLabel* textLabel_;
};

// "Download Progress": the given text, a bar from 0 to 100, "%s of %s bytes received." and a
// Cancel button that emits cancelRequested.
class DownloadProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit DownloadProgressWindow(const QString& text, QWidget* parent = nullptr);

    // Shows received of total; the bar moves only when the total is known and never back.
    void setProgress(qint64 received, qint64 total);
    int percent() const;
    QString bytesText() const;

    // Escape is the Cancel button.
    void reject() override;

signals:
    void cancelRequested();

private:
    QLabel* textLabel_;
    QProgressBar* bar_;
    QLabel* bytesLabel_;
    QPushButton* cancelButton_;
};

// "Read Me": the fetched text in a read-only box with both scroll bars, and an Ok button.
class ReadMeWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReadMeWindow(const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QPlainTextEdit* textBox_;
};

// 1234567 -> "1,234,567".
QString groupedBytes(qint64 value);

// Moves a top-level window to the centre of the screen it would show on.
void centreOnScreen(QWidget* window);

} // namespace tarnwick::update
