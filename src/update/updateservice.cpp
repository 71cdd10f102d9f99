#include "update/updateservice.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace tarnwick::update {

namespace {

constexpr qint64 kSignatureLimit = 64 * 1024;
// Enough to keep the socket busy, small enough to keep memory flat for any download size.
constexpr qint64 kReadBuffer = 2 << 20;

QString abortedText() {
    return UpdateService::tr("Connection aborted on request");
}

} // namespace

UpdateService::UpdateService(QObject* parent)
    : QObject(parent), quit_([] { QCoreApplication::exit(0); }) {}

UpdateService::~UpdateService() {
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
    }
}

void UpdateService::setVersionPageUrl(const QUrl& url) {
    if (!isWebAddress(url))
        return;
    versionPageUrl_ = url;
    active_ = false;
}

void UpdateService::setTrustedKey(const QByteArray& keyId, const QByteArray& publicKey) {
    keyId_ = keyId;
    publicKey_ = publicKey;
}

QString UpdateService::downloadFileName() const {
    return update::downloadFileName(info_.downloadUrl);
}

bool UpdateService::isUpdateAvailable() const {
    return active_ && isNewerVersion(currentVersion_, info_.version);
}

Outcome UpdateService::fail(Failure failure, const QString& text, int status) {
    lastError_ = text;
    return Outcome{failure, status, text};
}

// --- transfers ------------------------------------------------------------------------------

void UpdateService::get(const QUrl& url, qint64 limit, QFile* sink, Done done) {
    if (reply_) {
        done(Outcome{Failure::Busy, 0, tr("Another transfer is running.")}, {});
        return;
    }
    if (!isWebAddress(url)) {
        done(fail(Failure::NotWebAddress,
                  tr("Not an http or https address: %1").arg(url.toString())),
             {});
        return;
    }
    if (!network_) {
        network_ = new QNetworkAccessManager(this);
        // Direct connections only, as the maker's server is asked and nobody else.
        network_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(timeoutMs_);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Tarnwick/%1").arg(currentVersion_));
    body_.clear();
    received_ = 0;
    total_ = -1;
    progressClock_.invalidate();
    sink_ = sink;
    limit_ = limit;
    abortReason_ = Failure::None;
    done_ = std::move(done);
    ++requestCount_;
    reply_ = network_->get(request);
    if (sink_)
        reply_->setReadBufferSize(kReadBuffer);
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateService::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &UpdateService::onFinished);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        if (!reply_)
            return;
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        total_ = length.isValid() ? length.toLongLong() : -1;
        if (!sink_ && length.isValid() && length.toLongLong() > limit_) {
            abortReason_ = Failure::TooLarge;
            reply_->abort();
        }
    });
}

void UpdateService::onReadyRead() {
    if (!reply_ || abortReason_ != Failure::None)
        return;
    if (sink_) {
        const QByteArray chunk = reply_->readAll();
        if (sink_->write(chunk) != chunk.size()) {
            abortReason_ = Failure::FileError;
            reply_->abort();
            return;
        }
        received_ += chunk.size();
        // Reported as it arrives, the first chunk at once, then at most every 50 ms.
        if (!progressClock_.isValid() || progressClock_.elapsed() >= 50) {
            progressClock_.start();
            emit downloadProgress(received_, total_);
        }
        return;
    }
    if (body_.size() + reply_->bytesAvailable() > limit_) {
        abortReason_ = Failure::TooLarge;
        reply_->abort();
        return;
    }
    body_ += reply_->readAll();
}

void UpdateService::onFinished() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    if (abortReason_ == Failure::None && reply->error() == QNetworkReply::NoError)
        onReadyRead();
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();

    Outcome outcome;
    switch (abortReason_) {
    case Failure::TooLarge:
        outcome = fail(Failure::TooLarge, tr("The page is larger than %1 KiB.").arg(limit_ / 1024));
        break;
    case Failure::FileError:
        outcome = fail(Failure::FileError, sink_->errorString());
        break;
    case Failure::Aborted:
        outcome = fail(Failure::Aborted, abortedText(), status);
        break;
    default:
        if (reply->error() == QNetworkReply::TooManyRedirectsError) {
            outcome = fail(Failure::TooManyRedirects,
                           tr("The server redirected more than %1 times.").arg(kMaxRedirects));
        } else if (status > 200) {
            outcome = fail(Failure::HttpStatus,
                           reason.isEmpty() ? tr("HTTP status %1").arg(status) : reason, status);
        } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                   reply->error() == QNetworkReply::TimeoutError) {
            outcome = fail(Failure::Timeout,
                           tr("The server sent nothing for %1 seconds.").arg(timeoutMs_ / 1000.0));
        } else if (reply->error() != QNetworkReply::NoError) {
            outcome = fail(Failure::Network, reply->errorString(), status);
        } else {
            outcome.status = status;
            if (sink_)
                emit downloadProgress(received_, total_ < 0 ? received_ : total_);
        }
    }
    const QByteArray body = std::move(body_);
    body_.clear();
    sink_ = nullptr;
    Done done = std::move(done_);
    done_ = nullptr;
    done(outcome, body);
}

void UpdateService::abort() {
    if (reply_) {
        abortReason_ = Failure::Aborted;
        reply_->abort();
    }
}

// --- the version page -----------------------------------------------------------------------

void UpdateService::checkVersion() {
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

void UpdateService::readPage(const QUrl& url, int hops, QList<QUrl> visited) {
    visited.append(url);
    get(url, kPageLimit, nullptr,
        [this, url, hops, visited](const Outcome& got, const QByteArray& body) {
            info_ = VersionInfo{};
            productDate_ = QDate();
            if (!got.ok()) {
                active_ = false;
                emit versionChecked(got);
                return;
            }
            pageUrl_ = url;
            info_ = parseVersionPage(QString::fromUtf8(body));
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
            if (visited.contains(next)) {
                active_ = false;
                emit versionChecked(
                    fail(Failure::RedirectLoop, tr("The version page redirects in a loop "
                                                   "through %1.")
                                                    .arg(next.toString())));
                return;
            }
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
    signature_.clear();
    signedPath_.clear();
    // Resolved against the page, an empty address would name the version page itself.
    if (info_.downloadUrl.trimmed().isEmpty()) {
        emit downloaded(fail(Failure::NotWebAddress, tr("The version page names no update file.")));
        return;
    }
    target_ = std::make_unique<QFile>(path);
    if (!target_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        emit downloaded(fail(Failure::FileError, target_->errorString()));
        return;
    }
    const QUrl url = pageUrl_.resolved(QUrl(info_.downloadUrl));
    get(url, 0, target_.get(), [this, url, path](const Outcome& got, const QByteArray&) {
        target_->close();
        if (!got.ok()) {
            emit downloaded(got);
            return;
        }
        // The signature lives beside the update; without one the file is kept but not started.
        QUrl sigUrl = url;
        sigUrl.setPath(url.path() + QStringLiteral(".minisig"));
        get(sigUrl, kSignatureLimit, nullptr,
            [this, path, got](const Outcome& sig, const QByteArray& body) {
                if (sig.failure == Failure::Aborted) {
                    emit downloaded(sig);
                    return;
                }
                if (sig.ok()) {
                    signature_ = body;
                    signedPath_ = path;
                }
                lastError_.clear();
                emit downloaded(got);
            });
    });
}

Outcome UpdateService::verifyAndStart(const QString& path) {
    const SignatureCheck check = verifyFileSignature(
        path, path == signedPath_ ? signature_ : QByteArray(), keyId_, publicKey_);
    if (check != SignatureCheck::Valid)
        return fail(Failure::Verification, describe(check));
    emit aboutToStartUpdate();
    const Outcome started = startFile(path);
    if (started.ok() && quit_)
        quit_();
    return started;
}

void applyInternetSettings(UpdateService& service, const InternetSettings& settings) {
    service.setVersionPageUrl(settings.versionPage);
    service.setTrustedKey(settings.updateKeyId, settings.updatePublicKey);
}

} // namespace tarnwick::update
