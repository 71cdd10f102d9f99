// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpwindow.h"

#include "help/helpbrowser.h"
#include "platform/programfont.h"
#include "platform/windowframe.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tarnwick {

namespace {

// Up, Down, Page Up and Page Down typed in the index field move through the keyword list, so
// the user can type and pick without leaving the field.
class IndexFieldKeys : public QObject {
public:
    IndexFieldKeys(QLineEdit* field, QHelpIndexWidget* list) : QObject(field), list_(list) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QKeyEvent copy(key->type(), key->key(), key->modifiers());
            QCoreApplication::sendEvent(list_, &copy);
            return true;
        }
        default:
            return false;
        }
    }

private:
    QHelpIndexWidget* list_;
};

QAction* addToolAction(QToolBar* bar, const char* name, const QString& text,
                       const QList<QKeySequence>& keys, const QString& tip) {
    auto* action = bar->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setToolTip(tip);
    action->setStatusTip(tip);
    return action;
}

} // namespace

HelpWindow::HelpWindow(QHelpEngine* engine, QWidget* parent)
    : QMainWindow(parent, Qt::Window), engine_(engine) {
    setWindowTitle(tr("Tarnwick Help"));
    setAccessibleName(windowTitle());
    setObjectName(QStringLiteral("helpWindow"));
    setFont(programFont());
    resize(820, 580);

    browser_ = new HelpBrowser(engine_, this);
    browser_->setObjectName(QStringLiteral("topicView"));
    browser_->setAccessibleName(tr("Topic"));
    // The same face and size in points: QTextEdit zooms a font by its point size only.
    QFont topicFont = programFont();
    topicFont.setPointSizeF(topicFont.pixelSize() * 72.0 / logicalDpiY());
    browser_->setFont(topicFont);

    navigation_ = new QTabWidget(this);
    navigation_->setObjectName(QStringLiteral("navigation"));
    navigation_->setAccessibleName(tr("Find a topic"));
    navigation_->addTab(buildContentsPage(), tr("&Contents"));
    navigation_->addTab(buildIndexPage(), tr("&Index"));
    navigation_->addTab(buildSearchPage(), tr("&Search"));

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(navigation_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({250, 570});
    setCentralWidget(splitter);

    buildToolBar();
    connect(navigation_, &QTabWidget::currentChanged, this, &HelpWindow::widenForContents);

    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpWindow::selectInContents);
}

QWidget* HelpWindow::buildContentsPage() {
    QHelpContentWidget* tree = engine_->contentWidget();
    tree->setObjectName(QStringLiteral("contentsTree"));
    tree->setAccessibleName(tr("Contents"));
    tree->setHeaderHidden(true);
    connect(tree, &QHelpContentWidget::linkActivated, this, &HelpWindow::showTopic);
    // The tree opens a topic on activation (a double click, or Enter); a single click is what a
    // contents tree is expected to answer to as well.
    connect(tree, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            showTopic(item->url());
    });
    // When the contents arrive from the worker thread, mark the topic already on show.
    connect(engine_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        engine_->contentWidget()->expandToDepth(0);
        widenForContents();
        selectInContents(browser_->source());
    });
    return tree;
}

void HelpWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        placeOverAnchor();
    }
    QMainWindow::showEvent(event);
    QTimer::singleShot(0, this, &HelpWindow::widenForContents);
}

// Centred, frame included, over the anchor's frame (or the screen), and kept on the screen: the
// help is wider than the main window. Until the window manager has framed the window its frame
// is taken to be the anchor's; once the real one is known the window is centred by it again.
void HelpWindow::placeOverAnchor() {
    const QScreen* screen = anchor_ ? anchor_->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QRect over = anchor_ ? anchor_->frameGeometry() : area;
    const auto centre = [this, area, over](const QMargins& frame) {
        const QSize outer = size().grownBy(frame);
        const int left = over.x() + (over.width() - outer.width()) / 2;
        const int top = over.y() + (over.height() - outer.height()) / 2;
        placeFrameAt(*this,
                     {std::max(area.left(), std::min(left, area.right() + 1 - outer.width())),
                      std::max(area.top(), std::min(top, area.bottom() + 1 - outer.height()))},
                     frame);
    };
    winId();
    const QMargins guess = expectedFrameMargins(*this, anchor_);
    centre(guess);
    if (!frameMarginsOf(*this).isNull())
        return;
    auto* watcher = new FrameWatcher(this);
    connect(watcher, &FrameWatcher::framed, this, [watcher, guess, centre](const QMargins& frame) {
        watcher->deleteLater();
        if (frame != guess)
            centre(frame);
    });
}

// The titles are known only once the contents arrive: the pane, and the window with it, grow
// so that the longest one is shown whole at every depth and in every font.
void HelpWindow::widenForContents() {
    QHelpContentWidget* tree = engine_->contentWidget();
    auto* splitter = qobject_cast<QSplitter*>(centralWidget());
    // Measured against the pane as laid out on the screen: once, when both are there.
    if (widened_ || !splitter || !tree->isVisible() || tree->model()->rowCount() == 0)
        return;
    widened_ = true;
    tree->expandAll();
    int wanted = 0;
    const int margins = 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 4;
    for (QModelIndex i = tree->model()->index(0, 0); i.isValid(); i = tree->indexBelow(i))
        wanted = std::max(wanted, tree->visualRect(i).left() + margins +
                                      tree->fontMetrics().horizontalAdvance(i.data().toString()));
    wanted += tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tree->collapseAll();
    tree->expandToDepth(0);
    const int more = std::min(wanted - tree->viewport()->width(), width());
    if (more <= 0)
        return;
    QList<int> sizes = splitter->sizes();
    sizes[0] += more;
    // Grown by as much on the left as on the right, so that it stays where it stood centred,
    // but not off the left edge of the screen.
    QRect inner = geometry();
    int left = inner.x() - more / 2;
    if (const QScreen* shown = screen())
        left = std::max(left, shown->availableGeometry().left() + frameMarginsOf(*this).left());
    setGeometry(left, inner.y(), inner.width() + more, inner.height());
    splitter->setSizes(sizes);
}

QWidget* HelpWindow::buildIndexPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* label = new QLabel(tr("&Look for:"), page);
    indexField_ = new QLineEdit(page);
    indexField_->setObjectName(QStringLiteral("indexField"));
    indexField_->setAccessibleName(tr("Look for keyword"));
    indexField_->setClearButtonEnabled(true);
    label->setBuddy(indexField_);

    QHelpIndexWidget* list = engine_->indexWidget();
    list->setObjectName(QStringLiteral("indexList"));
    list->setAccessibleName(tr("Keywords"));
    layout->addWidget(label);
    layout->addWidget(indexField_);
    layout->addWidget(list);

    connect(indexField_, &QLineEdit::textChanged, list,
            [list](const QString& text) { list->filterIndices(text); });
    connect(indexField_, &QLineEdit::returnPressed, list, &QHelpIndexWidget::activateCurrentItem);
    new IndexFieldKeys(indexField_, list);
    // A fresh index after the worker thread is done: apply what the user has typed meanwhile.
    connect(engine_->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this, list] { list->filterIndices(indexField_->text()); });

    connect(list, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document, const QString&) { showTopic(document.url); });
    // A keyword of several topics: let the user pick one, by mouse or keys.
    connect(list, &QHelpIndexWidget::documentsActivated, this,
            [this, list](const QList<QHelpLink>& documents, const QString& keyword) {
                QMenu menu(this);
                menu.setObjectName(QStringLiteral("topicChoice"));
                menu.setTitle(keyword);
                for (const QHelpLink& document : documents)
                    menu.addAction(document.title)->setData(document.url);
                const QRect item = list->visualRect(list->currentIndex());
                if (QAction* picked = menu.exec(list->viewport()->mapToGlobal(item.bottomLeft())))
                    showTopic(picked->data().toUrl());
            });
    return page;
}

QWidget* HelpWindow::buildSearchPage() {
    QHelpSearchEngine* search = engine_->searchEngine();
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    QHelpSearchQueryWidget* query = search->queryWidget();
    query->setObjectName(QStringLiteral("searchQuery"));
    query->setAccessibleName(tr("Search for words"));
    QHelpSearchResultWidget* results = search->resultWidget();
    results->setObjectName(QStringLiteral("searchResults"));
    results->setAccessibleName(tr("Search results"));
    layout->addWidget(query);
    layout->addWidget(results, 1);

    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showTopic);
    // The words index is built on a worker thread; a search waits for it.
    connect(search, &QHelpSearchEngine::indexingStarted, query,
            [query] { query->setEnabled(false); });
    connect(search, &QHelpSearchEngine::indexingFinished, query,
            [query] { query->setEnabled(true); });
    return page;
}

void HelpWindow::buildToolBar() {
    auto* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    QAction* back =
        addToolAction(bar, "backAction", tr("&Back"), QKeySequence::keyBindings(QKeySequence::Back),
                      tr("Go back to the topic you read before"));
    QAction* forward =
        addToolAction(bar, "forwardAction", tr("&Forward"),
                      QKeySequence::keyBindings(QKeySequence::Forward), tr("Go forward again"));
    bar->addSeparator();
    QAction* zoomIn =
        addToolAction(bar, "zoomInAction", tr("Zoom &In"),
                      QKeySequence::keyBindings(QKeySequence::ZoomIn), tr("Make the text larger"));
    QAction* zoomOut = addToolAction(bar, "zoomOutAction", tr("Zoom &Out"),
                                     QKeySequence::keyBindings(QKeySequence::ZoomOut),
                                     tr("Make the text smaller"));
    QAction* normal =
        addToolAction(bar, "normalSizeAction", tr("&Normal Size"),
                      {QKeySequence(Qt::CTRL | Qt::Key_0)}, tr("Show the text at its normal size"));

    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(zoomIn, &QAction::triggered, browser_, &HelpBrowser::zoomInStep);
    connect(zoomOut, &QAction::triggered, browser_, &HelpBrowser::zoomOutStep);
    connect(normal, &QAction::triggered, browser_, &HelpBrowser::normalSize);
}

void HelpWindow::showTopic(const QUrl& url) {
    browser_->setSource(url);
}

void HelpWindow::showNavigation(Page page) {
    navigation_->setCurrentIndex(static_cast<int>(page));
}

void HelpWindow::showIndex(const QString& keyword) {
    showNavigation(Page::Index);
    indexField_->setText(keyword);
    engine_->indexWidget()->filterIndices(keyword);
    indexField_->setFocus(Qt::OtherFocusReason);
    indexField_->selectAll();
}

QUrl HelpWindow::currentTopic() const {
    return browser_->source();
}

void HelpWindow::raiseToFront() {
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpWindow::selectInContents(const QUrl& url) {
    QHelpContentWidget* tree = engine_->contentWidget();
    const QModelIndex index = tree->indexOf(url);
    if (index.isValid())
        tree->setCurrentIndex(index);
}

} // namespace tarnwick
