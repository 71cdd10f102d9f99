#include "help/helpclient.h"

#include "help/helptopics.h"
#include "help/helpwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace tarnwick {

namespace {

QString collectionIn(const QString& folder) {
    return QDir(folder).filePath(QString::fromLatin1(help::CollectionFileName));
}

// The same size and modification time: the copy is still the file it was copied from.
bool sameFile(const QFileInfo& a, const QFileInfo& b) {
    return a.exists() && b.exists() && a.size() == b.size() && a.lastModified() == b.lastModified();
}

// The collection the engine opens: the one found, or its copy where the search index cannot be
// written beside it.
QString collectionToOpen(const QString& found) {
    if (QFileInfo(QFileInfo(found).absolutePath()).isWritable())
        return found;
    const QString cache = HelpClient::searchCopyFolder();
    const QString copy = cache.isEmpty() ? QString() : HelpClient::copyForSearch(found, cache);
    return copy.isEmpty() ? found : copy;
}

} // namespace

QString HelpClient::searchCopyFolder() {
    // Not CacheLocation, which is named after the application ("Tarnwick").
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/tarnwick/help");
}

HelpClient::HelpClient(QStringList searchFolders, QObject* parent)
    : QObject(parent), searchFolders_(std::move(searchFolders)) {}

HelpClient::~HelpClient() {
    // The window holds the engine's widgets; it goes first.
    delete window_.data();
}

QStringList HelpClient::defaultSearchFolders() {
    const QString program = QCoreApplication::applicationDirPath();
    QStringList folders{program};
    // An installed program: <prefix>/bin/tarnwick and <prefix>/share/tarnwick/tarnwk.qhc.
    folders << QDir::cleanPath(program + QStringLiteral("/" TARNWICK_BIN_TO_DATA "/tarnwick"));
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("tarnwick"));
    folders.removeDuplicates();
    return folders;
}

QString HelpClient::findCollection() const {
    for (const QString& folder : searchFolders_) {
        const QString file = collectionIn(folder);
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

QString HelpClient::copyForSearch(const QString& collection, const QString& cacheFolder) {
    const QDir source = QFileInfo(collection).absoluteDir();
    QDir target(cacheFolder);
    if (!target.mkpath(QStringLiteral(".")))
        return {};
    const QString topicsName = QFileInfo(collection).completeBaseName() + QStringLiteral(".qch");
    bool copied = false;
    for (const QString& name : {QFileInfo(collection).fileName(), topicsName}) {
        const QFileInfo from(source.filePath(name));
        const QFileInfo to(target.filePath(name));
        if (sameFile(from, to))
            continue;
        QFile::remove(to.filePath());
        if (!QFile::copy(from.filePath(), to.filePath()))
            return {};
        QFile file(to.filePath());
        // Copied files are read-only when their source is; the engine only reads them.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                            QFile::ReadOther);
        if (!file.open(QIODevice::ReadWrite) ||
            !file.setFileTime(from.lastModified(), QFileDevice::FileModificationTime))
            return {};
        copied = true;
    }
    // New topics: the words index of the old ones must go, or the search finds stale pages.
    if (copied)
        QDir(target.filePath(QLatin1Char('.') + QFileInfo(collection).completeBaseName()))
            .removeRecursively();
    return target.filePath(QFileInfo(collection).fileName());
}

void HelpClient::showContents() {
    if (HelpWindow* window = ensureWindow()) {
        window->showNavigation(HelpWindow::Page::Contents);
        showTopic(help::contentsTopic());
    }
}

void HelpClient::showIndex() {
    if (HelpWindow* window = ensureWindow()) {
        window->showIndex(QString());
        if (window->currentTopic().isEmpty())
            window->showTopic(help::contentsTopic());
        window->raiseToFront();
    }
}

void HelpClient::showHelpOnHelp() {
    if (ensureWindow())
        showTopic(help::helpOnHelpTopic());
}

void HelpClient::showContext(int context) {
    if (ensureWindow())
        showTopic(help::topicForContext(context));
}

void HelpClient::quit() {
    if (window_) {
        window_->close();
        delete window_.data();
    }
    // The window took the engine's contents and index widgets with it; the engine would go on
    // pointing at them, so it goes too. A later request opens both anew.
    engine_.reset();
}

void HelpClient::showTopic(const QUrl& url) {
    window_->showTopic(url);
    window_->raiseToFront();
}

HelpWindow* HelpClient::ensureWindow() {
    if (window_)
        return window_;
    if (!engine_ && !openEngine())
        return nullptr;
    window_ = new HelpWindow(engine_.get());
    window_->setAttribute(Qt::WA_QuitOnClose, false);
    return window_;
}

bool HelpClient::openEngine() {
    const QString file = findCollection();
    if (file.isEmpty()) {
        QStringList places;
        for (const QString& folder : searchFolders_)
            places << QStringLiteral("  ") + QDir::toNativeSeparators(folder);
        report(QStringLiteral("Tarnwick's help file %1 was not found. It was looked for in:\n%2")
                   .arg(QString::fromLatin1(help::CollectionFileName),
                        places.join(QLatin1Char('\n'))));
        return false;
    }
    auto engine = std::make_unique<QHelpEngine>(collectionToOpen(file));
    // The installed collection is shared and may not be writable; nothing needs writing.
    engine->setReadOnly(true);
    if (!engine->setupData() ||
        !engine->registeredDocumentations().contains(QString::fromLatin1(help::Namespace))) {
        const QString reason = engine->error().isEmpty()
                                   ? QStringLiteral("It holds no Tarnwick topics.")
                                   : engine->error();
        report(QStringLiteral("Tarnwick's help file %1 could not be opened. %2")
                   .arg(QDir::toNativeSeparators(file), reason));
        return false;
    }
    // The collection names its documentation file by a path relative to itself.
    const QString topics = engine->documentationFileName(QString::fromLatin1(help::Namespace));
    if (!QFileInfo(topics).isFile()) {
        report(QStringLiteral("Tarnwick's help topics %1 were not found beside the help file %2.")
                   .arg(QDir::toNativeSeparators(topics), QDir::toNativeSeparators(file)));
        return false;
    }
    engine_ = std::move(engine);
    // The words index for the full-text search is built on a worker thread, after this request
    // has been answered.
    engine_->searchEngine()->scheduleIndexDocumentation();
    return true;
}

void HelpClient::report(const QString& message) {
    emit failed(message);
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), message,
                    QMessageBox::Ok, qobject_cast<QWidget*>(parent()));
    box.exec();
}

} // namespace tarnwick
