// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HelpWindow: Tarnwick's help viewer over an open QHelpEngine. On the left, three ways to a
// topic: the contents tree, the keyword index with its search field, and the full-text search;
// on the right the topic, with back, forward and zoom on the toolbar.
//
// Object names for tests and assistive tools: "navigation" (the QTabWidget), "contentsTree",
// "indexField", "indexList", "searchQuery", "searchResults", "topicView" (a HelpBrowser), and
// the actions "backAction", "forwardAction", "zoomInAction", "zoomOutAction",
// "normalSizeAction". The engine's contents and index fill on a worker thread after it opens.

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

class QHelpEngine;
class QLineEdit;
class QTabWidget;

namespace tarnwick {

class HelpBrowser;

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    // The engine must be set up and outlive the window.
    explicit HelpWindow(QHelpEngine* engine, QWidget* parent = nullptr);

    enum class Page { Contents, Index, Search };

    // Shows the topic at url (a qthelp:// address of the collection).
    void showTopic(const QUrl& url);
    // The contents page on the left.
    void showNavigation(Page page);
    // The index page with keyword in its field and the list filtered to it; the field gets the
    // focus, so the user can type straight away. An empty keyword shows the whole index.
    void showIndex(const QString& keyword);

    QUrl currentTopic() const;

    // Brings the window up in front, where the window system allows it.
    void raiseToFront();
    // The window its first showing is centred over (the main window); where the user leaves it
    // after that is where it shows again. Without one it first shows centred on the screen.
    void setAnchor(QWidget* window) { anchor_ = window; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildContentsPage();
    void widenForContents();
    QWidget* buildIndexPage();
    QWidget* buildSearchPage();
    void buildToolBar();
    void selectInContents(const QUrl& url);
    void placeOverAnchor();

    QHelpEngine* engine_;
    HelpBrowser* browser_ = nullptr;
    QTabWidget* navigation_ = nullptr;
    QLineEdit* indexField_ = nullptr;
    bool widened_ = false;
    bool placed_ = false;
    QPointer<QWidget> anchor_;
};

} // namespace tarnwick
