// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/updateservice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStorageInfo>

namespace tarnwick::update {

namespace {

// Enough to keep the socket busy, small enough to keep memory flat for any download size.
constexpr qint64 kReadBuffer = 2 << 20;

// A free function has no tr() of its own; the class's one keeps the text in the same translation
// context as the others.
QString abortedText() {
    return UpdateService::tr("Connection aborted on request");
}

// 1048576 -> "1 MiB", 2147483648 -> "2 GiB", 65536 -> "64 KiB", 1000 -> "1,000 bytes".
QString sizeText(qint64 bytes) {
    // Tries the largest unit first and takes only one that divides evenly, so nothing is rounded:
    // 1572864 is not a whole number of MiB and becomes "1536 KiB". The test for more than 0 keeps
    // 0 from reading "0 GiB".
    for (const auto& [shift, unit] : {std::pair{30, "GiB"}, {20, "MiB"}, {10, "KiB"}}) {
        if (bytes > 0 && bytes % (qint64(1) << shift) == 0)
            return QStringLiteral("%1 %2").arg(bytes >> shift).arg(QLatin1String(unit));
    }
    return QLocale::c().toString(bytes) + QStringLiteral(" bytes");
}

// A compressed body that Qt stopped unpacking: past the safety threshold (a "zip bomb"), or
// not the format it claimed.
bool decompressionFailed(const QNetworkReply& reply) {
    // Qt has no error code that stands for this alone, so it is recognised by the start of the
    // error text, and only for a reply that named an encoding.
    return reply.error() != QNetworkReply::NoError && reply.hasRawHeader("Content-Encoding") &&
           reply.errorString().startsWith(QLatin1String("Decompression failed"));
}

} // namespace

UpdateService::UpdateService(QObject* parent)
    : QObject(parent), quit_([] { QCoreApplication::exit(0); }) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // A reason already set is kept, so a late deadline does not relabel a transfer that is
        // ending for another cause.
        if (reply_ && abortReason_ == Failure::None) {
            abortReason_ = Failure::Timeout; // the idle timeout is the network's own
            reply_->abort();
        }
    });
}

UpdateService::~UpdateService() {
    if (reply_) {
        // Disconnected before the abort: aborting emits finished(), and onFinished would then call
        // back from an object that is being destroyed.
        reply_->disconnect(this);
        reply_->abort();
    }
}

void UpdateService::setVersionPageUrl(const QUrl& url) {
    // Any other address is ignored, and the previous one stays in force together with its answer.
    if (!isWebAddress(url))
        return;
    versionPageUrl_ = url;
    // info_ still holds what the old address said. Clearing this flag stops isUpdateAvailable()
    // from offering it until a new check succeeds.
    active_ = false;
}

void UpdateService::setTrustedKey(const QByteArray& keyId, const QByteArray& publicKey) {
    keyId_ = keyId;
    publicKey_ = publicKey;
}

QString UpdateService::downloadFileName() const {
    // The qualified name picks the free function; unqualified, this method would call itself.
    return update::downloadFileName(info_.downloadUrl);
}

bool UpdateService::isUpdateAvailable() const {
    return active_ && isNewerVersion(currentVersion_, info_.version);
}

// Stores the text for lastError() and puts the same text into the outcome, so the two agree.
Outcome UpdateService::fail(Failure failure, const QString& text, int status) {
    lastError_ = text;
    return Outcome{failure, status, text};
}

// --- transfers ------------------------------------------------------------------------------

void UpdateService::get(const QUrl& url, qint64 limit, QFile* sink, Done done) {
    // One transfer at a time, since they share the members reset below. This answer does not go
    // through fail(), so lastError_ is left as it was. Here and for a bad address, done runs
    // before get() returns; otherwise onFinished calls it.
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
    // Made on first use and owned by this object, then reused for later transfers.
    if (!network_) {
        network_ = new QNetworkAccessManager(this);
        // Direct connections only, as the maker's server is asked and nobody else.
        network_->setProxy(QNetworkProxy::NoProxy);
    }
    QNetworkRequest request(url);
    // Redirects are followed by Qt, but not from https down to http; such a step ends in
    // InsecureRedirectError, which onFinished reports.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Counts silence, not the whole duration: it starts again whenever data moves. A long download
    // is therefore fine as long as bytes keep coming.
    request.setTransferTimeout(timeoutMs_);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Tarnwick/%1").arg(currentVersion_));
    // Everything the handlers read is reset before the request goes out. -1 in total_ means no
    // announced length, and -1 in spaceCheckedAt_ makes the first chunk check the disk.
    body_.clear();
    received_ = 0;
    total_ = -1;
    headersSeen_ = false;
    // Holds for a download until the headers announce a length, which then takes its place. Pages
    // are measured against limit_ instead.
    cap_ = sink ? downloadLimit_ : limit;
    spaceCheckedAt_ = -1;
    progressClock_.invalidate();
    sink_ = sink;
    limit_ = limit;
    abortReason_ = Failure::None;
    done_ = std::move(done);
    ++requestCount_;
    // A compressed page is refused once it unpacks past its limit.
    if (!sink)
        request.setDecompressedSafetyCheckThreshold(limit);
    reply_ = network_->get(request);
    // With a bounded buffer Qt stops reading from the socket until onReadyRead has emptied it, so
    // a slow disk slows the transfer instead of filling memory.
    if (sink_)
        reply_->setReadBufferSize(kReadBuffer);
    else if (pageDeadlineMs_ > 0)
        deadline_.start(pageDeadlineMs_); // a page trickling in byte by byte ends too
    connect(reply_, &QNetworkReply::readyRead, this, &UpdateService::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &UpdateService::onFinished);
    connect(reply_, &QNetworkReply::metaDataChanged, this, [this] {
        if (!reply_)
            return;
        headersSeen_ = true;
        const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
        total_ = length.isValid() ? length.toLongLong() : -1;
        // A page that announces too much is refused before its body is read; one that announces
        // nothing is caught in onReadyRead.
        if (!sink_ && length.isValid() && length.toLongLong() > limit_) {
            abortReason_ = Failure::TooLarge;
            reply_->abort();
            return;
        }
        // A download stops at its announced length, and does not start when that would
        // leave the disk with less than the margin.
        if (sink_ && total_ >= 0) {
            // From here downloadLimit_ no longer counts for this download; it covers the ones sent
            // without a length.
            cap_ = total_;
            checkFreeSpace(total_ - received_);
        }
    });
}

void UpdateService::onReadyRead() {
    // Once a reason to stop is set, data still waiting is neither written nor added to the body.
    if (!reply_ || abortReason_ != Failure::None)
        return;
    if (sink_) {
        const QByteArray chunk = reply_->readAll();
        // Tested before writing, so the file does not grow past the cap: with a cap of 5000, 4900
        // received and a chunk of 200, it stops at 4900.
        if (received_ + chunk.size() > cap_) {
            // The reason is set before abort(), because finished() can run onFinished inside that
            // call. reply_ and sink_ may be null afterwards, hence the immediate return.
            abortReason_ = Failure::TooLarge;
            reply_->abort();
            return;
        }
        // The free space is looked at again every MiB or so: other programs fill disks too.
        if (spaceCheckedAt_ < 0 || received_ - spaceCheckedAt_ >= (1 << 20)) {
            spaceCheckedAt_ = received_;
            // Without a total only the chunk in hand can be counted as coming. On false the
            // transfer has already been aborted.
            if (!checkFreeSpace(total_ >= 0 ? total_ - received_ : chunk.size()))
                return;
        }
        // A short write counts as a failure too, not just an error result, since the file would
        // have a gap.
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
    // Counts what is held plus what is waiting before reading it, so body_ does not exceed the
    // limit.
    if (body_.size() + reply_->bytesAvailable() > limit_) {
        abortReason_ = Failure::TooLarge;
        reply_->abort();
        return;
    }
    body_ += reply_->readAll();
}

// Each started transfer ends here, whether complete, failed or aborted, and turns into exactly one
// call of done.
void UpdateService::onFinished() {
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    // Picks up data that came with the end of the reply. This can still set abortReason_, so it
    // has to run before the switch, and while reply_ is still set.
    if (abortReason_ == Failure::None && reply->error() == QNetworkReply::NoError)
        onReadyRead();
    // Cleared before done is called, so that the callback can start the next transfer without
    // being told Busy.
    reply_ = nullptr;
    deadline_.stop();
    // The reply is the sender of the signal being handled, so it may only be deleted later; the
    // local pointer stays usable until then.
    reply->deleteLater();
    // 0 when no HTTP answer came at all; such a case passes the status tests below and is judged
    // by the network error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();

    Outcome outcome;
    // Our own reason is looked at first: an aborted reply just says "operation cancelled", which
    // the default branch would take for the idle timeout.
    switch (abortReason_) {
    case Failure::TooLarge:
        if (!sink_)
            outcome =
                fail(Failure::TooLarge, tr("The page is larger than %1.").arg(sizeText(limit_)));
        else if (total_ >= 0)
            outcome = fail(Failure::TooLarge,
                           tr("The server sent more than the %1 it announced; the download was "
                              "stopped.")
                               .arg(sizeText(total_)));
        else
            outcome = fail(Failure::TooLarge,
                           tr("The server sent more than %1 without saying how large the update "
                              "is; the download was stopped.")
                               .arg(sizeText(cap_)));
        break;
    case Failure::DiskFull:
        outcome = fail(Failure::DiskFull,
                       tr("The download was stopped: it would leave less than %1 free on the "
                          "disk that holds %2.")
                           .arg(sizeText(freeSpaceMargin_), QFileInfo(*sink_).absolutePath()));
        break;
    case Failure::Timeout:
        outcome =
            fail(Failure::Timeout, tr("The server did not send the whole page within %1 seconds.")
                                       .arg(pageDeadlineMs_ / 1000.0));
        break;
    case Failure::FileError:
        // sink_ is still set here; it is let go only after the switch.
        outcome = fail(Failure::FileError, sink_->errorString());
        break;
    case Failure::Aborted:
        outcome = fail(Failure::Aborted, abortedText(), status);
        break;
    default:
        // A refused redirect leaves only its Location header.
        const QUrl target = QUrl::fromEncoded(reply->rawHeader("Location"));
        // Has to come before the general status test, which would report a 302 merely as an HTTP
        // status. A relative Location such as "/new" is first resolved against the reply's own
        // address.
        if (reply->error() == QNetworkReply::InsecureRedirectError ||
            (status >= 300 && status < 400 && !target.isEmpty() &&
             !isWebAddress(reply->url().resolved(target)))) {
            outcome = fail(Failure::NotWebAddress,
                           tr("The server redirected to an address that is not http or https: %1")
                               .arg(reply->url().resolved(target).toString().left(200)),
                           status);
        } else if (!sink_ && decompressionFailed(*reply)) {
            // Here Qt stopped the page itself at the unpacking threshold, so abortReason_ was not
            // set, but the user gets the same message.
            outcome =
                fail(Failure::TooLarge, tr("The page is larger than %1.").arg(sizeText(limit_)));
        } else if (reply->error() == QNetworkReply::TooManyRedirectsError) {
            outcome = fail(Failure::TooManyRedirects,
                           tr("The server redirected more than %1 times.").arg(kMaxRedirects));
        } else if (status > 200) {
            // Only 200 counts as success; 204 or 206 ends here as well. A 404 with the phrase "Not
            // Found" gives that text, without a phrase "HTTP status 404".
            outcome = fail(Failure::HttpStatus,
                           reason.isEmpty() ? tr("HTTP status %1").arg(status) : reason, status);
        } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                   reply->error() == QNetworkReply::TimeoutError) {
            // Before the headers are complete the server may have sent some of them, endlessly.
            outcome =
                fail(Failure::Timeout,
                     headersSeen_
                         ? tr("The server sent nothing for %1 seconds.").arg(timeoutMs_ / 1000.0)
                         : tr("The server's reply did not finish within %1 seconds.")
                               .arg(timeoutMs_ / 1000.0));
        } else if (reply->error() != QNetworkReply::NoError) {
            outcome = fail(Failure::Network, reply->errorString(), status);
        } else {
            outcome.status = status;
            // The last chunk may have fallen within the 50 ms pause, so the final count is sent
            // once more.
            if (sink_)
                emit downloadProgress(received_, total_); // -1 still: no length was given
        }
    }
    // Body and callback are moved to locals and the members cleared first, because done may call
    // get() again, which refills them. For the same reason nothing follows the call.
    const QByteArray body = std::move(body_);
    body_.clear();
    sink_ = nullptr;
    Done done = std::move(done_);
    done_ = nullptr;
    done(outcome, body);
}

bool UpdateService::checkFreeSpace(qint64 coming) {
    // Asked by folder, so the disk is the one that holds the target file.
    QStorageInfo disk(QFileInfo(*sink_).absolutePath());
    if (!disk.isValid() || disk.bytesAvailable() < 0)
        return true; // nothing known: the write itself fails when the disk is full
    // The margin has to remain after the coming bytes: with 1024 MiB free, 950 MiB coming and a
    // margin of 100 MiB, only 74 MiB would be left and the transfer stops.
    if (disk.bytesAvailable() - coming >= freeSpaceMargin_)
        return true;
    abortReason_ = Failure::DiskFull;
    reply_->abort();
    return false;
}

void UpdateService::abort() {
    // Does nothing when no transfer runs. Otherwise the end is reported the usual way, through
    // onFinished and done, with the outcome Aborted.
    if (reply_) {
        abortReason_ = Failure::Aborted;
        reply_->abort();
    }
}

} // namespace tarnwick::update
