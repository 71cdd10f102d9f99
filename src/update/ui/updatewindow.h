// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UpdateWindow: the modal update center. It shows the running version, checks the maker's
// version page when it opens and, when the server's version is newer, offers to retrieve it.
// A fresh window is made for every opening; what it learns lives on in the UpdateService.

#include "update/ui/updateflow.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace tarnwick {
struct InternetSettings;
}

namespace tarnwick::update {

class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    explicit UpdateWindow(UpdateService& service, QWidget* parent = nullptr);

    void setSaveDialog(SaveDialog save) { save_ = std::move(save); }

    // Reads the version page (or the kept answer) and shows what it says. Runs once by itself
    // when the window first shows.
    void checkUpdate();
    // Our version against the server version the window shows.
    bool isUpdateAvailable() const;
    // The Retrieve Update button.
    void retrieveUpdate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reportFailure(const Outcome& outcome);

    UpdateService& service_;
    SaveDialog save_ = askSaveFile;
    bool checked_ = false;
    QLabel* statusLabel_;
    QLabel* versionLabel_;
    QPushButton* retrieveButton_;
    QPushButton* closeButton_;
};

// Opens a fresh update center, modal and centred over the main window, and returns when it
// closes. Files that are not programs open with the desktop's default handler unless the
// service already has an opener.
void showUpdateCenter(QWidget* mainWindow, UpdateService& service,
                      const SaveDialog& save = askSaveFile);

} // namespace tarnwick::update
