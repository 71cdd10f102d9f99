// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/helpbrowser.h"

#include <QDesktopServices>
#include <QHelpEngineCore>

#include <utility>

namespace tarnwick {

namespace {

constexpr int kMinZoom = -4;
constexpr int kMaxZoom = 8;

bool isExternal(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("mailto");
}

} // namespace

HelpBrowser::HelpBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), engine_(engine) {
    setOpenExternalLinks(false);
    setExternalOpener({});
}

void HelpBrowser::setExternalOpener(std::function<void(const QUrl&)> opener) {
    if (!opener)
        opener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    openExternal_ = std::move(opener);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    QUrl url = name;
    if (url.isRelative())
        url = source().resolved(url);
    if (url.scheme() == QLatin1String("qthelp")) {
        const QByteArray data = engine_->fileData(url);
        if (type == QTextDocument::HtmlResource || type == QTextDocument::StyleSheetResource)
            return QString::fromUtf8(data);
        return data;
    }
    return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
    // The browser would show a web page as text; the desktop's browser and mail program are
    // the ones to open these.
    if (isExternal(name)) {
        openExternal_(name);
        return;
    }
    QTextBrowser::doSetSource(name, type);
}

void HelpBrowser::zoomInStep() {
    if (zoom_ >= kMaxZoom)
        return;
    zoomIn(1);
    ++zoom_;
}

void HelpBrowser::zoomOutStep() {
    if (zoom_ <= kMinZoom)
        return;
    zoomOut(1);
    --zoom_;
}

void HelpBrowser::normalSize() {
    zoomOut(zoom_);
    zoom_ = 0;
}

} // namespace tarnwick
