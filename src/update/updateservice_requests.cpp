// SPDX-License-Identifier: GPL-3.0-or-later
// The update service's operations: the version page with its redirect lines, the ReadMe, the
// download with its signature, and the start of a verified update. The transfers under them
// are in updateservice.cpp.

#include "update/updateservice.h"

#include <QFile>

namespace tarnwick::update {

namespace {
// A larger signature file counts as not fetched; the update file is still kept, but it cannot be
// started.
constexpr qint64 kSignatureLimit = 64 * 1024;
} // namespace

// --- the version page -----------------------------------------------------------------------

void UpdateService::checkVersion() {
    // The answer is signalled from inside this call, so versionChecked has to be connected before
    // checkVersion is called.
    if (active_) {
        emit versionChecked(Outcome{});
        return;
    }
    if (versionPageUrl_.isEmpty()) {
        emit versionChecked(fail(Failure::NoVersionPageUrl, QString()));
        return;
    }
    lastError_.clear();
    readPage(versionPageUrl_, 0, {});
}

// Reads one page of a redirect chain and calls itself for the next. The callback holds its own
// copies of the address, the hop count and the visited list, because it runs after this call has
// returned.
void UpdateService::readPage(const QUrl& url, int hops, QList<QUrl> visited) {
    visited.append(url);
    get(url, kPageLimit, nullptr,
        [this, url, hops, visited](const Outcome& got, const QByteArray& body) {
            // Cleared before the result is looked at, so a failed check leaves nothing from an
            // earlier page, and a redirecting page adds nothing to what its target says.
            info_ = VersionInfo{};
            productDate_ = QDate();
            if (!got.ok()) {
                active_ = false;
                emit versionChecked(got);
                return;
            }
            // Relative download and ReadMe addresses are later resolved against this page.
            pageUrl_ = url;
            info_ = parseVersionPage(QString::fromUtf8(body));
            // A page without a date is accepted and productDate_ stays null. The date is tested
            // before the redirect, so a bad one ends the chain even on a page that only points
            // elsewhere.
            if (!info_.dateText.isEmpty()) {
                const std::optional<QDate> date = parseReleaseDate(info_.dateText);
                if (!date) {
                    active_ = false;
                    emit versionChecked(
                        fail(Failure::BadDate, tr("The release date \"%1\" is not a date "
                                                  "such as \"April 2, 1999\".")
                                                   .arg(info_.dateText.left(80))));
                    return;
                }
                productDate_ = *date;
            }
            if (info_.redirect.isEmpty()) {
                active_ = true;
                emit versionChecked(Outcome{Failure::None, got.status, {}});
                return;
            }
            const QUrl next = url.resolved(QUrl(info_.redirect));
            // The list already holds the current page, so a page that redirects to itself is
            // caught before a second request.
            if (visited.contains(next)) {
                active_ = false;
                emit versionChecked(
                    fail(Failure::RedirectLoop, tr("The version page redirects in a loop "
                                                   "through %1.")
                                                    .arg(next.toString())));
                return;
            }
            // The first page has hops 0, so with a limit of 8 at most nine pages are read: a
            // redirect found on the page with hops 8 fails here.
            if (hops >= kMaxRedirects) {
                active_ = false;
                emit versionChecked(
                    fail(Failure::TooManyRedirects, tr("The version page redirects more than %1 "
                                                       "times.")
                                                        .arg(kMaxRedirects)));
                return;
            }
            readPage(next, hops + 1, visited);
        });
}

void UpdateService::fetchReadMe() {
    get(pageUrl_.resolved(QUrl(info_.readMe)), kPageLimit, nullptr,
        [this](const Outcome& got, const QByteArray& body) {
            emit readMeFetched(got, got.ok() ? QString::fromUtf8(body) : QString());
        });
}

// --- download, signature, start -------------------------------------------------------------

void UpdateService::download(const QString& path) {
    // Forgotten before anything can fail, so a signature from an earlier download is not kept for
    // a file that this one may overwrite.
    signature_.clear();
    signedPath_.clear();
    // Resolved against the page, an empty address would name the version page itself.
    if (info_.downloadUrl.trimmed().isEmpty()) {
        emit downloaded(fail(Failure::NotWebAddress, tr("The version page names no update file.")));
        return;
    }
    target_ = std::make_unique<QFile>(path);
    // Opened before the request, so an unwritable path fails without a transfer. An existing file
    // is emptied here already, even if the network fails afterwards.
    if (!target_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit downloaded(fail(Failure::FileError, target_->errorString()));
        return;
    }
    const QUrl url = pageUrl_.resolved(QUrl(info_.downloadUrl));
    get(url, 0, target_.get(), [this, url, path](const Outcome& got, const QByteArray&) {
        // Closing writes out what QFile still buffers, so the file can be read as soon as
        // downloaded is emitted.
        target_->close();
        // Stopped for its size or the disk's space: no part of it is worth keeping.
        if (got.failure == Failure::TooLarge || got.failure == Failure::DiskFull)
            target_->remove();
        if (!got.ok()) {
            emit downloaded(got);
            return;
        }
        // The signature lives beside the update; without one the file is kept but not started.
        QUrl sigUrl = url;
        // Only the path changes: ".../tarnwk-1.6.09.run" becomes ".../tarnwk-1.6.09.run.minisig",
        // and a query in the address stays as it was.
        sigUrl.setPath(url.path() + QStringLiteral(".minisig"));
        get(sigUrl, kSignatureLimit, nullptr,
            [this, path, got](const Outcome& sig, const QByteArray& body) {
                // Only the user's abort turns a finished download into a failure here. With other
                // signature errors the download still succeeds, and verifyAndStart finds no
                // signature for it.
                if (sig.failure == Failure::Aborted) {
                    emit downloaded(sig);
                    return;
                }
                if (sig.ok()) {
                    signature_ = body;
                    signedPath_ = path;
                }
                // The outcome announced is the download's own success, so no error text from the
                // signature request may remain beside it.
                lastError_.clear();
                emit downloaded(got);
            });
    });
}

Outcome UpdateService::verifyAndStart(const QString& path) {
    // The signature is used only for the path it was fetched for. Paths are compared as text, so
    // another spelling of the same file is checked with an empty signature.
    const SignatureCheck check = verifyFileSignature(
        path, path == signedPath_ ? signature_ : QByteArray(), keyId_, publicKey_);
    if (check != SignatureCheck::Valid)
        return fail(Failure::Verification, describe(check));
    // Emitted after verification but before the start, so directly connected slots finish saving
    // first. The start can still fail after this signal.
    emit aboutToStartUpdate();
    const Outcome started = startFile(path);
    // A failed start does not quit, so the caller can still show the returned reason.
    if (started.ok() && quit_)
        quit_();
    return started;
}

void applyInternetSettings(UpdateService& service, const InternetSettings& settings) {
    service.setVersionPageUrl(settings.versionPage);
    service.setTrustedKey(settings.updateKeyId, settings.updatePublicKey);
}

} // namespace tarnwick::update
