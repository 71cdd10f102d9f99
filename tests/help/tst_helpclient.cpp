// SPDX-License-Identifier: GPL-3.0-or-later
// The help requests on the real help engine, opened on the collection that the build compiles
// from help/. Each test works on its own copy of the collection, so the words index that the
// full-text search writes beside it never races another test.

#include "../app/boxanswerer.h"
#include "help/helpbrowser.h"
#include "help/helpclient.h"
#include "help/helptopics.h"
#include "help/helpwindow.h"

#include <QAccessible>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>
#include <QXmlStreamReader>

#include <memory>

using namespace tarnwick;

namespace {

const QString kBuiltHelp = QStringLiteral(TARNWICK_HELP_DIR);
const QString kHelpSource = QStringLiteral(TARNWICK_HELP_SOURCE_DIR);

// The attribute values of one element of help/tarnwk.qhp, in file order.
QStringList projectAttributes(const QString& element, const QString& attribute) {
    // A project file that can't be opened gives an empty list. The tests that rely on this list
    // check its size first, so they fail then instead of passing with nothing to look at.
    QFile file(kHelpSource + "/tarnwk.qhp");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList values;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Repeated values stay in the list, and an element without the attribute adds an empty
        // string. Malformed XML also makes atEnd() true, so the loop ends with what was read up to
        // there.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            values << xml.attributes().value(attribute).toString();
    }
    return values;
}

// A folder holding a copy of the collection (or only part of it).
struct HelpCopy {
    // The two flags choose the state of an installation: both true is a whole one, HelpCopy(false)
    // has the collection without its topics, and HelpCopy(false, false) is an empty folder.
    explicit HelpCopy(bool withTopics = true, bool withCollection = true) {
        if (withCollection)
            QFile::copy(kBuiltHelp + "/tarnwk.qhc", dir.filePath("tarnwk.qhc"));
        if (withTopics)
            QFile::copy(kBuiltHelp + "/tarnwk.qch", dir.filePath("tarnwk.qch"));
    }
    // The folder is removed with this object. The tests declare the copy before the client, so the
    // client is destroyed first and the files are still there for as long as it uses them.
    QTemporaryDir dir;
};

// Compares topics by the last part of their address alone, so the tests don't depend on the
// namespace and folder in front of it.
QString page(const QUrl& url) {
    return url.fileName();
}

// Gives null when there is no window, or when no child has both this object name and the type T.
// The client makes its window at the first request, so call this after one.
template <class T> T* child(HelpClient& help, const char* name) {
    return help.window() ? help.window()->findChild<T*>(QLatin1String(name)) : nullptr;
}

// Tab labels carry a '&' before their shortcut letter. It is taken out of the returned text, so
// "&Index" would read as "Index". Without the tabs the result is an empty string, which matches no
// expected page name.
QString navigationPage(HelpClient& help) {
    auto* tabs = child<QTabWidget>(help, "navigation");
    return tabs ? tabs->tabText(tabs->currentIndex()).remove('&') : QString();
}

// Every file and folder under dir, hidden ones too, with its size, time and content hash: what
// a look at the folder after a help request must find unchanged.
QStringList snapshot(const QString& dir) {
    QStringList entries;
    // Hidden entries must be listed, because the words index sits in a folder whose name starts
    // with a dot; without the flag a new index would go unnoticed.
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QFile file(info.filePath());
        // The file is opened only if it is a regular one, and its bytes are hashed. For a folder
        // the fixed word "folder" takes the place of the hash.
        const QByteArray hash =
            info.isFile() && file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                : QByteArray("folder");
        // The time is kept in milliseconds beside the hash, so a file rewritten with the same
        // bytes still counts as changed.
        entries << QStringLiteral("%1 %2 %3 %4")
                       .arg(info.filePath())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch())
                       .arg(QString::fromLatin1(hash));
    }
    // The iterator promises no order. Sorting makes two snapshots of the same folder equal as
    // lists.
    entries.sort();
    return entries;
}

} // namespace

class TestHelpClient : public QObject {
    Q_OBJECT

private slots:
    // The copies the client makes go to a cache folder of the test's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void nothingIsOpenedBeforeTheFirstRequest() {
        HelpCopy copy;
        // Constructing the client only hands it the folders to search. The checks below pin that
        // neither engine nor window exists until a request needs them.
        HelpClient help({copy.dir.path()});
        QVERIFY(!help.isEngineOpen());
        QVERIFY(!help.window());
        help.quit(); // before any request: nothing to do, nothing opened
        QVERIFY(!help.isEngineOpen());
    }

    void requests_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("navigation");
        QTest::newRow("contents") << "contents"
                                  << "index.html"
                                  << "Tarnwick Help"
                                  << "Contents";
        QTest::newRow("keyword search") << "index"
                                        << "index.html"
                                        << "Tarnwick Help"
                                        << "Index";
        QTest::newRow("help on help") << "helponhelp"
                                      << "usinghelp.html"
                                      << "How to Use Help"
                                      << "Contents";
        QTest::newRow("print preview, context 35") << "35"
                                                   << "preview.html"
                                                   << "Print Preview"
                                                   << "Contents";
        QTest::newRow("compare loans, context 36") << "36"
                                                   << "compare.html"
                                                   << "Comparing Loans"
                                                   << "Contents";
        QTest::newRow("context without a topic") << "999"
                                                 << "index.html"
                                                 << "Tarnwick Help"
                                                 << "Contents";
    }
    void requests() {
        QFETCH(QString, request);
        QFETCH(QString, topic);
        QFETCH(QString, heading);
        QFETCH(QString, navigation);
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        if (request == "contents")
            help.showContents();
        else if (request == "index")
            help.showIndex();
        else if (request == "helponhelp")
            help.showHelpOnHelp();
        else
            help.showContext(request.toInt());
        QVERIFY(help.isEngineOpen());
        QVERIFY(help.window());
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        QCOMPARE(help.window()->windowTitle(), QStringLiteral("Tarnwick Help"));
        QCOMPARE(page(help.window()->currentTopic()), topic);
        // The topic came out of the collection: its heading is on show.
        auto* view = child<HelpBrowser>(help, "topicView");
        QVERIFY(view->toPlainText().startsWith(heading));
        QCOMPARE(navigationPage(help), navigation);
    }

    // Every topic of the contents is in the collection, has a heading, and every link in it
    // leads to another page of the collection.
    void everyTopicAndLinkIsThere() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        QHelpEngine* engine = help.engine();
        QStringList pages = projectAttributes("section", "ref");
        // Several sections may point to the same page; each page needs checking once.
        pages.removeDuplicates();
        // Guards the loop below, which would pass without checking anything if the project file
        // gave no pages.
        QVERIFY(pages.size() >= 14);
        // Captures what stands between the quotes of a link, which is one character or more.
        const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
        for (const QString& name : pages) {
            const QUrl topic = help::topicUrl(name);
            const QString html = QString::fromUtf8(engine->fileData(topic));
            QVERIFY2(html.contains("<h1>"), qPrintable(name));
            for (auto match = link.globalMatch(html); match.hasNext();) {
                // Links are written relative to their page, so each is resolved against the topic
                // it was found in before the engine is asked for it. A page without links simply
                // skips this loop.
                const QUrl target = topic.resolved(QUrl(match.next().captured(1)));
                // The engine returns no data for an address it doesn't hold, so an empty result
                // means a dead link. The message names the page and the target.
                QVERIFY2(!engine->fileData(target).isEmpty(),
                         qPrintable(name + " -> " + target.toString()));
            }
        }
        // And each help context number leads to a page of the collection.
        for (int context : {help::ContentsContext, help::PreviewContext})
            QVERIFY(pages.contains(help::topicForContext(context).fileName()));
    }

    void keywordSearchOpensTheWholeIndexReadyForTyping() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        auto* field = child<QLineEdit>(help, "indexField");
        // Without old text in the field, the later check for an empty one would hold even if
        // showIndex() cleared nothing.
        field->setText("zoom"); // left over from an earlier look-up
        help.showIndex();
        QCOMPARE(navigationPage(help), QStringLiteral("Index"));
        QCOMPARE(field->text(), QString());
        // hasFocus() needs an active window, which some platforms don't grant to a test. The
        // window's own focusWidget() names the child that will get the keys once it is active, so
        // that is accepted too.
        QVERIFY(field->hasFocus() || QApplication::focusWidget() == field ||
                help.window()->focusWidget() == field);
        auto* list = child<QHelpIndexWidget>(help, "indexList");
        // The distinct keywords of help/tarnwk.qhp, filled in by the engine's worker thread.
        QStringList keywords = projectAttributes("keyword", "name");
        keywords.removeDuplicates();
        QVERIFY(keywords.size() > 30);
        // The row count is polled because the list may still be filling when showIndex() returns.
        // Equality also shows that no filter from the old text is left.
        QTRY_COMPARE(list->model()->rowCount(), keywords.size());
    }

    void typingInTheIndexFieldFindsTheKeyword() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showIndex();
        auto* list = child<QHelpIndexWidget>(help, "indexList");
        // Typing before the keywords have arrived would have nothing to match, so the test waits
        // for the list first.
        QTRY_VERIFY(list->model()->rowCount() > 30);
        auto* field = child<QLineEdit>(help, "indexField");
        // The text is the start of the keyword only: "tarnwick-s" must be enough to select
        // "tarnwick-spread", and Enter then opens the selected entry.
        QTest::keyClicks(field, "tarnwick-s");
        QTRY_COMPARE(list->currentIndex().data().toString(), QStringLiteral("tarnwick-spread"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(page(help.window()->currentTopic()), QStringLiteral("spread.html"));
    }

    void contentsTreeOpensTopics() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        auto* tree = child<QHelpContentWidget>(help, "contentsTree");
        QTRY_COMPARE(tree->model()->rowCount(), 1);
        const QModelIndex root = tree->model()->index(0, 0);
        QCOMPARE(root.data().toString(), QStringLiteral("Tarnwick Help"));
        QCOMPARE(tree->model()->rowCount(root), 15); // with "Comparing Loans" and "Loan Files"
        // The topic on show is the one marked in the tree.
        QTRY_COMPARE(tree->currentIndex(), root);

        // Mouse: one click on "Calculation Modes".
        const QModelIndex modes = tree->model()->index(1, 0, root);
        QCOMPARE(modes.data().toString(), QStringLiteral("Calculation Modes"));
        tree->scrollTo(modes);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(modes).center());
        QCOMPARE(page(help.window()->currentTopic()), QStringLiteral("modes.html"));

        // Keys: down to "Entry Fields", then Enter.
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Down);
        QTest::keyClick(tree, Qt::Key_Return);
        QCOMPARE(page(help.window()->currentTopic()), QStringLiteral("fields.html"));
    }

    // Every title of the contents, at its depth, fits the pane: none is cut to "...".
    // Opened on the contents, or on the index with the contents page picked afterwards.
    void contentsTitlesAreShownWhole_data() {
        QTest::addColumn<bool>("indexFirst");
        QTest::newRow("contents") << false;
        QTest::newRow("index, then the contents page") << true;
    }
    void contentsTitlesAreShownWhole() {
        QFETCH(bool, indexFirst);
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        if (indexFirst) {
            help.showIndex();
            QVERIFY(QTest::qWaitForWindowExposed(help.window()));
            // Gives the window time to settle with the index page in front, so the contents page
            // is first shown in a window that already has its layout.
            QTest::qWait(50);
            help.window()->showNavigation(HelpWindow::Page::Contents);
        } else {
            help.showContents();
        }
        auto* tree = child<QHelpContentWidget>(help, "contentsTree");
        QTRY_COMPARE(tree->model()->rowCount(), 1);
        // Needed for the walk below as well: indexBelow() visits only rows that are shown, so
        // titles under a closed entry would not be measured.
        tree->expandAll();
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        QTRY_VERIFY(tree->viewport()->width() > 0);
        QStringList cut;
        for (QModelIndex i = tree->model()->index(0, 0); i.isValid(); i = tree->indexBelow(i)) {
            const QString title = i.data().toString();
            // The left edge of the row already includes the indent of its depth. With a left edge
            // of 40 and a title 120 wide, the right end is 40 + 120 + 4 = 164, which is cut in a
            // viewport of 160 and fits in one of 164.
            const int right =
                tree->visualRect(i).left() + tree->fontMetrics().horizontalAdvance(title) + 4;
            if (right > tree->viewport()->width())
                cut << title;
        }
        // The titles are collected first, so a failure names all that don't fit and not just the
        // first.
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    }

    void backForwardAndZoom() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        // The second request adds a page to the history: index.html lies behind preview.html,
        // which is what Back and Forward move between.
        help.showContext(help::PreviewContext);
        auto* window = help.window();
        auto* back = window->findChild<QAction*>("backAction");
        auto* forward = window->findChild<QAction*>("forwardAction");
        QVERIFY(back->isEnabled());
        QVERIFY(!forward->isEnabled());
        back->trigger();
        QCOMPARE(page(window->currentTopic()), QStringLiteral("index.html"));
        QVERIFY(forward->isEnabled());
        // The toolbar button, pressed by an assistive tool.
        QToolButton* forwardButton = nullptr;
        // The toolbar makes its own buttons, so the one for Forward is found by the action it
        // carries.
        for (auto* button : window->findChildren<QToolButton*>())
            if (button->defaultAction() == forward)
                forwardButton = button;
        QVERIFY(forwardButton);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(forwardButton);
        // Pressing through the accessibility interface must have the same effect as a click: it
        // triggers the action and brings back the page that Back had left.
        face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(page(window->currentTopic()), QStringLiteral("preview.html"));

        auto* view = window->findChild<HelpBrowser*>("topicView");
        // Taken before any zooming. The level goes 0, 2, 1 and back to 0, and the font must return
        // to this size and not just come near it by equal steps.
        const qreal normal = view->font().pointSizeF();
        window->findChild<QAction*>("zoomInAction")->trigger();
        window->findChild<QAction*>("zoomInAction")->trigger();
        QCOMPARE(view->zoomLevel(), 2);
        QVERIFY(view->font().pointSizeF() > normal);
        window->findChild<QAction*>("zoomOutAction")->trigger();
        QCOMPARE(view->zoomLevel(), 1);
        window->findChild<QAction*>("normalSizeAction")->trigger();
        QCOMPARE(view->zoomLevel(), 0);
        QCOMPARE(view->font().pointSizeF(), normal);
    }

    void linksBetweenTopicsAndToTheWeb() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        auto* view = child<HelpBrowser>(help, "topicView");
        QList<QUrl> external;
        view->setExternalOpener([&](const QUrl& url) { external << url; });
        // A relative link inside the collection is resolved against the topic on show.
        view->setSource(help::contentsTopic().resolved(QUrl("grid.html")));
        QCOMPARE(page(help.window()->currentTopic()), QStringLiteral("grid.html"));
        QVERIFY(view->toPlainText().startsWith("The Spread Grid"));
        // The style sheet came out of the collection too: the heading has its size, and the
        // centre cell of the sample grid the yellow cross's colours. (The heading's colour is
        // the palette's, so that it reads in a light and a dark theme.)
        QTextCursor heading(view->document()->firstBlock());
        heading.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(heading.charFormat().fontPointSize(), 15.0);
        const QTextCursor centre = view->document()->find(QStringLiteral("$786.70"));
        QVERIFY(!centre.isNull());
        QCOMPARE(centre.charFormat().foreground().color(), QColor(0xc0, 0, 0));
        QCOMPARE(centre.currentTable()->cellAt(centre).format().background().color(),
                 QColor(0xff, 0xe9, 0x7a));
        view->setSource(QUrl("https://www.pellandor.example/"));
        QCOMPARE(external, QList<QUrl>{QUrl("https://www.pellandor.example/")});
        QCOMPARE(page(help.window()->currentTopic()), QStringLiteral("grid.html"));
    }

    void fullTextSearchFindsTopicsByTheirWords() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        QHelpSearchEngine* search = help.engine()->searchEngine();
        // The words index is built on a worker thread after the first request; the query waits.
        QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
        auto* query = child<QHelpSearchQueryWidget>(help, "searchQuery");
        // The spy is set up before control returns to the event loop, so the end of the indexing
        // can't slip by unseen. Indexing gets 20 seconds, more than the usual wait of the polling
        // macros.
        QTRY_COMPARE_WITH_TIMEOUT(indexed.size(), 1, 20000);
        QVERIFY(query->isEnabled());
        QSignalSpy finished(search, &QHelpSearchEngine::searchingFinished);
        // Typed and started as a user does: the words, then Enter.
        auto* field = query->findChild<QLineEdit*>();
        QVERIFY(field);
        QTest::keyClicks(field, "signature");
        QTest::keyClick(field, Qt::Key_Return);
        // The search runs in the background too; the results are complete only after this signal.
        QTRY_COMPARE(finished.size(), 1);
        QStringList pages;
        for (const QHelpSearchResult& result :
             search->searchResults(0, search->searchResultCount()))
            pages << result.url().fileName();
        // Exactly one page is expected, so another topic that comes to use the word "signature"
        // will fail this line.
        QCOMPARE(pages, QStringList{"update.html"});
        auto* results = child<QHelpSearchResultWidget>(help, "searchResults");
        // The result list is a separate widget that may be filled later than the engine's own
        // results, hence the second wait.
        QTRY_VERIFY(
            results->findChild<QTextBrowser*>()->toPlainText().contains("Checking for Updates"));
    }

    void missingCollectionIsReportedWithThePlacesLookedIn() {
        HelpCopy empty(false, false);
        QTemporaryDir other;
        HelpClient help({empty.dir.path(), other.path()});
        QSignalSpy failed(&help, &HelpClient::failed);
        // Has to exist before the request, since it collects the message boxes the request brings
        // up; their number and text are checked from it.
        BoxAnswerer answerer;
        help.showContents();
        QCOMPARE(answerer.boxes.size(), 1);
        const QString text = answerer.boxes.front().text;
        QVERIFY(text.contains("tarnwk.qhc"));
        QVERIFY(text.contains(empty.dir.path()));
        QVERIFY(text.contains(other.path()));
        // The failure is told twice over, once to the user in a box and once to the program by the
        // signal, and neither engine nor window is left behind.
        QCOMPARE(failed.size(), 1);
        QVERIFY(!help.isEngineOpen());
        QVERIFY(!help.window());

        // Installed since: the next request finds it.
        QFile::copy(kBuiltHelp + "/tarnwk.qhc", other.filePath("tarnwk.qhc"));
        QFile::copy(kBuiltHelp + "/tarnwk.qch", other.filePath("tarnwk.qch"));
        help.showContents();
        // Still the one box from before. A failed request isn't remembered: the folders are
        // searched anew, and the second one now has the files.
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(help.window());
    }

    void missingTopicsBesideTheCollectionAreReported() {
        // The collection file is found here, but the topics it needs are not beside it. That must
        // count as a failure too, without a window.
        HelpCopy halfCopy(/*withTopics=*/false);
        HelpClient help({halfCopy.dir.path()});
        BoxAnswerer answerer;
        help.showContext(help::PreviewContext);
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(answerer.boxes.front().text.contains("tarnwk.qch"));
        QVERIFY(!help.window());
    }

    // The first request, the full-text search's words index and quitting leave the folder of
    // the collection exactly as it was, whether a copy in the cache can be made or not: a
    // portable program's folder is written by nobody but its installer.
    void nothingIsWrittenBesideTheCollection_data() {
        QTest::addColumn<bool>("withCache");
        QTest::newRow("copy in the cache folder") << true;
        QTest::newRow("no cache folder: read-only") << false;
    }
    void nothingIsWrittenBesideTheCollection() {
        QFETCH(bool, withCache);
        HelpCopy program;
        QTemporaryDir cache;
        const QStringList before = snapshot(program.dir.path());
        // The two files of the collection and nothing else, which also proves that both were
        // copied.
        QCOMPARE(before.size(), 2);
        {
            // The block ends the client's life before the second snapshot, so anything written on
            // closing is caught as well.
            HelpClient help({program.dir.path()});
            // An empty folder name means that no copy can be made; the engine then has to work on
            // the program's own collection.
            help.setCacheFolder(withCache ? cache.filePath("tarnwick/help") : QString());
            help.showContents();
            QVERIFY(help.window());
            QVERIFY(
                child<HelpBrowser>(help, "topicView")->toPlainText().startsWith("Tarnwick Help"));
            if (withCache) {
                QSignalSpy done(help.engine()->searchEngine(),
                                &QHelpSearchEngine::indexingFinished);
                QTRY_COMPARE_WITH_TIMEOUT(done.size(), 1, 20000);
                // The engine works on the copy, words index and all.
                QVERIFY2(help.engine()->collectionFile().startsWith(cache.path()),
                         qPrintable(help.engine()->collectionFile()));
                QVERIFY(!QDir(cache.path())
                             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                             .isEmpty());
            } else {
                // Without a cache the engine has the original file open, which is the case where a
                // stray write would show up in the final comparison.
                QCOMPARE(help.engine()->collectionFile(), program.dir.filePath("tarnwk.qhc"));
            }
            help.showContext(help::PreviewContext);
            help.quit();
        }
        QCOMPARE(snapshot(program.dir.path()), before);
    }

    // A damaged topics file is reported as a missing one is, naming the file beside the
    // program and what to do, instead of an empty contents list and a blank page.
    void damagedTopicsAreReported_data() {
        QTest::addColumn<QByteArray>("topics");
        QFile built(kBuiltHelp + "/tarnwk.qch");
        QVERIFY(built.open(QIODevice::ReadOnly));
        const QByteArray whole = built.readAll();
        // Has the same size as the real file, so the damage can't be told from the size.
        QTest::newRow("garbage") << QByteArray(whole.size(), 'x');
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("first half") << whole.left(whole.size() / 2);
        QByteArray scrambled = whole;
        // The first 4096 bytes stay whole, and from there every seventh byte is changed. XOR with
        // a value other than zero changes each byte it meets: 0x41 becomes 0x1b. The file
        // therefore still begins like a good one and is damaged only further in.
        for (qsizetype i = 4096; i < scrambled.size(); i += 7)
            scrambled[i] = char(scrambled[i] ^ 0x5a);
        QTest::newRow("scrambled after the first page") << scrambled;
    }
    void damagedTopicsAreReported() {
        QFETCH(QByteArray, topics);
        HelpCopy program;
        QFile file(program.dir.filePath("tarnwk.qch"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(topics), topics.size());
        // Closing writes out what is buffered, so the client meets the damaged file in full.
        file.close();
        QTemporaryDir cache;
        HelpClient help({program.dir.path()});
        help.setCacheFolder(cache.path());
        QSignalSpy failed(&help, &HelpClient::failed);
        BoxAnswerer answerer;
        help.showContents();
        QCOMPARE(answerer.boxes.size(), 1);
        const QString text = answerer.boxes.front().text;
        // The message must name the installed file, although a cache folder is set: that is the
        // one the user can replace.
        QVERIFY2(text.contains(program.dir.filePath("tarnwk.qch")), qPrintable(text));
        QVERIFY2(text.contains("Install Tarnwick again"), qPrintable(text));
        QCOMPARE(failed.size(), 1);
        QVERIFY(!help.window());

        // Mended since: the next request shows the topics.
        QFile::remove(program.dir.filePath("tarnwk.qch"));
        QVERIFY(QFile::copy(kBuiltHelp + "/tarnwk.qch", program.dir.filePath("tarnwk.qch")));
        QFile mended(program.dir.filePath("tarnwk.qch"));
        QVERIFY(mended.open(QIODevice::ReadWrite));
        // Sets the mended file's time one hour (3600 seconds) back, older than the damaged one it
        // replaces. Recovery therefore can't depend on the replacement being newer. Setting the
        // time needs the file open, which is why it is opened for writing.
        QVERIFY(mended.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                   QFileDevice::FileModificationTime));
        mended.close();
        help.showContents();
        QCOMPARE(answerer.boxes.size(), 1);
        QVERIFY(help.window());
        QVERIFY(child<HelpBrowser>(help, "topicView")->toPlainText().startsWith("Tarnwick Help"));
    }

    void firstFolderWithACollectionWins() {
        // The empty folder stands first to show that it is passed over; of the two that hold a
        // collection, the earlier in the list is taken.
        HelpCopy empty(false, false), first, second;
        HelpClient help({empty.dir.path(), first.dir.path(), second.dir.path()});
        QCOMPARE(help.findCollection(), first.dir.filePath("tarnwk.qhc"));
    }

    // The copy an installed collection is searched through: made once, kept while the
    // installed files stay the same, made again (without the old words index) when they change.
    void copyForSearchFollowsTheInstalledFiles() {
        HelpCopy installed;
        QTemporaryDir cache;
        const QString folder = cache.filePath("help");
        const QString copy =
            HelpClient::copyForSearch(installed.dir.filePath("tarnwk.qhc"), folder);
        QCOMPARE(copy, folder + "/tarnwk.qhc");
        QVERIFY(QFileInfo(folder + "/tarnwk.qch").isFile());
        // Stands in for a words index made by an earlier search. Whether this folder survives
        // tells if the copy was kept or made again.
        QDir(folder).mkpath(".tarnwk/fts");

        HelpClient::copyForSearch(installed.dir.filePath("tarnwk.qhc"), folder);
        QVERIFY(QDir(folder + "/.tarnwk").exists()); // unchanged: the index stays

        QFile topics(installed.dir.filePath("tarnwk.qch"));
        // One added byte is enough to make the installed file differ from its copy. The index then
        // has to go along with the old topics, since it was built from them.
        QVERIFY(topics.open(QIODevice::Append));
        topics.write("x"); // a new version of the topics
        topics.close();
        HelpClient::copyForSearch(installed.dir.filePath("tarnwk.qhc"), folder);
        QCOMPARE(QFileInfo(folder + "/tarnwk.qch").size(), topics.size());
        QVERIFY(!QDir(folder + "/.tarnwk").exists());

        // The copy opens and shows its topics.
        HelpCopy again;
        // Uses an intact installation in another folder, as the byte added above changed the first
        // one. The copy is replaced again and then opened directly as a collection.
        HelpClient::copyForSearch(again.dir.filePath("tarnwk.qhc"), folder);
        HelpClient help({folder});
        help.showContext(help::PreviewContext);
        QVERIFY(help.window());
        QVERIFY(child<HelpBrowser>(help, "topicView")->toPlainText().startsWith("Print Preview"));
    }

    // The copy's folder is named as the settings folder is, whatever the application's name.
    void searchCopyGoesToTheTarnwickCacheFolder() {
        // The name is set with a capital letter on purpose: a path built from the application's
        // name would contain it, and the last check would fail. The name stays set for the tests
        // that run after this one.
        QCoreApplication::setApplicationName("Tarnwick");
        const QString folder = HelpClient::defaultCacheFolder();
        QCOMPARE(folder, QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                             "/tarnwick/help");
        QVERIFY(!folder.contains("Tarnwick"));
    }

    void programFolderComesFirst() {
        const QStringList folders = HelpClient::defaultSearchFolders();
        // value() gives an empty string for a missing entry, so a list that is too short fails the
        // comparison and doesn't stop the program.
        QCOMPARE(folders.value(0), QCoreApplication::applicationDirPath());
        QVERIFY(folders.value(1).endsWith("/share/tarnwick"));
    }

    void quitClosesTheHelpWindow() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        // QPointer turns null when its object is deleted. It is checked right after quit(), with
        // no event loop in between, so the window must be gone by the time quit() returns and not
        // merely hidden.
        QPointer<HelpWindow> window = help.window();
        QVERIFY(window->isVisible());
        help.quit();
        QVERIFY(window.isNull());
        QVERIFY(!help.window());
        QVERIFY(!help.isEngineOpen());
        // A later request opens them again.
        help.showHelpOnHelp();
        QVERIFY(help.window());
        QCOMPARE(page(help.window()->currentTopic()), QStringLiteral("usinghelp.html"));
    }

    void navigationPagesByTheirKeys_data() {
        QTest::addColumn<QChar>("letter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Alt+I") << QChar('I') << "Index";
        QTest::newRow("Alt+S") << QChar('S') << "Search";
        QTest::newRow("Alt+C") << QChar('C') << "Contents";
    }
    void navigationPagesByTheirKeys() {
        QFETCH(QChar, letter);
        QFETCH(QString, expected);
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showHelpOnHelp();
        // Contents is the page already in front after this request. Another page is brought
        // forward first, or the Alt+C row would pass without the key doing anything.
        if (expected == "Contents")
            help.window()->showNavigation(HelpWindow::Page::Search);
        // Shortcuts work only in an active window, so the key must not be sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(help.window()));
        // The key goes to the widget that would get it from a user, or to the window if none has
        // the focus. Qt's key codes for capital letters equal their character codes, so 'I'
        // converts directly to Key_I.
        QTest::keyClick(help.window()->focusWidget() ? help.window()->focusWidget() : help.window(),
                        Qt::Key(letter.unicode()), Qt::AltModifier);
        QCOMPARE(navigationPage(help), expected);
    }

    void escapeClosesTheHelpWindow() {
        HelpCopy copy;
        HelpClient help({copy.dir.path()});
        help.showContents();
        QVERIFY(QTest::qWaitForWindowExposed(help.window()));
        help.window()->activateWindow();
        QTest::keyClick(help.window(), Qt::Key_Escape);
        // Either outcome is accepted, a window that is deleted or one that is hidden, and it may
        // take a turn of the event loop.
        QTRY_VERIFY(!help.window() || !help.window()->isVisible());
    }
};

// Makes the application object and runs the tests. As the class with Q_OBJECT is declared in a
// source file, the generated code is included after it.
QTEST_MAIN(TestHelpClient)
#include "tst_helpclient.moc"
