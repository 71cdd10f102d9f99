// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// UpdateService: the program's one web version-information component. It reads the maker's
// version page, fetches the ReadMe, downloads the update into a file with its signature,
// verifies that signature and starts the update. Every transfer runs inside the event loop;
// each operation ends with exactly one finished signal that carries an Outcome, a failure kind
// with its text, which the windows turn into their messages.
//
// The service is cheap to create: its network access manager is made on the first request.
// A successful version check is kept for the rest of the run, so later checks fetch nothing.

#include "update/signature.h"
#include "update/versionpage.h"

#include "calc/version.h"
#include "settings/internetsettings.h"

#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QFile;
class QNetworkAccessManager;

namespace tarnwick::update {

enum class Failure {
    None,
    NoVersionPageUrl, // no version page address configured
    Network,          // the connection failed; the text is the network's own
    HttpStatus,       // the server answered with a status above 200; see Outcome::status
    Timeout,          // nothing arrived for the transfer timeout, or a page missed its deadline
    TooLarge,         // a page over its size limit, a download past its announced length or limit
    DiskFull,         // the download would leave less than the margin free on its disk
    TooManyRedirects,
    RedirectLoop,
    NotWebAddress, // an address that is not http:// or https://
    BadDate,       // the version page's date is not a date such as "April 2, 1999"
    Aborted,       // cancelled by the user: "Connection aborted on request"
    FileError,     // the target file cannot be written or read
    Verification,  // the signature is missing, malformed or does not match
    StartFailed,   // the verified file could not be started
    Busy           // another transfer is running
};

struct Outcome {
    Failure failure = Failure::None;
    int status = 0; // the HTTP status code when there was an answer
    QString text;   // the reason, as LastError holds it; empty on success
    bool ok() const { return failure == Failure::None; }
};

} // namespace tarnwick::update

Q_DECLARE_METATYPE(tarnwick::update::Outcome)

namespace tarnwick::update {

class UpdateService : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kPageLimit = 1 << 20; // a version page or ReadMe: 1 MiB at most
    static constexpr int kMaxRedirects = 8;
    static constexpr int kDefaultTimeoutMs = 30000;      // without any data
    static constexpr int kDefaultPageDeadlineMs = 60000; // a page or ReadMe, whole
    // A download without an announced length stops here; with one, at that length.
    static constexpr qint64 kDefaultDownloadLimit = qint64(2) << 30;
    // What a download leaves free on its disk at least.
    static constexpr qint64 kDefaultFreeSpaceMargin = qint64(64) << 20;

    explicit UpdateService(QObject* parent = nullptr);
    ~UpdateService() override;

    // The version page. Only an http or https address is taken (anything else is ignored and
    // the old one stays); taking one makes the service inactive.
    void setVersionPageUrl(const QUrl& url);
    QUrl versionPageUrl() const { return versionPageUrl_; }
    // The maker's minisign key: its 8-byte id and 32-byte Ed25519 public key.
    void setTrustedKey(const QByteArray& keyId, const QByteArray& publicKey);
    void setCurrentVersion(const QString& version) { currentVersion_ = version; }
    QString currentVersion() const { return currentVersion_; }
    void setCompileDate(const QString& date) { compileDate_ = date; }
    QString compileDate() const { return compileDate_; }
    void setTransferTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
    // The whole of a version page or ReadMe request, however slowly it trickles; 0: none.
    void setPageDeadline(int milliseconds) { pageDeadlineMs_ = milliseconds; }
    void setDownloadLimit(qint64 bytes) { downloadLimit_ = bytes; }
    void setFreeSpaceMargin(qint64 bytes) { freeSpaceMargin_ = bytes; }

    // True once a version check has succeeded; then info() holds what the page said.
    bool isActive() const { return active_; }
    void deactivate() { active_ = false; }
    bool isBusy() const { return reply_ != nullptr; }
    QString lastError() const { return lastError_; }
    const VersionInfo& info() const { return info_; }
    QDate productDate() const { return productDate_; }
    QUrl pageUrl() const { return pageUrl_; } // the last version page read (after redirects)
    QString downloadFileName() const;
    bool isUpdateAvailable() const;

    // Reads the version page, following its redirect lines -> versionChecked. Finishes at
    // once, before returning, when the service is active or has no address.
    void checkVersion();
    // Fetches the ReadMe as text -> readMeFetched.
    void fetchReadMe();
    // Streams the update into path (created or replaced) with downloadProgress on the way,
    // then fetches its signature -> downloaded. The file stays on disk whatever follows, but
    // for a download stopped at its size limit or for the disk's free space (TooLarge,
    // DiskFull), whose partial file is removed.
    void download(const QString& path);
    // Ends the running transfer: "Connection aborted on request".
    void abort();

    // Verifies the downloaded file against its signature; if it is the maker's, announces
    // aboutToStartUpdate, starts it and ends the event loop. Synchronous: the file is local.
    Outcome verifyAndStart(const QString& path);

    // Opens a file that is not a program with the desktop's default handler (Qt Gui's
    // QDesktopServices, which this library does not link; the windows set it).
    using Opener = std::function<bool(const QUrl&)>;
    void setOpener(Opener opener) { opener_ = std::move(opener); }
    bool hasOpener() const { return bool(opener_); }
    // Ends the program once the update runs; QCoreApplication::exit(0) by default.
    void setQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // Counts the requests sent, for the check that a kept answer fetches nothing.
    int requestCount() const { return requestCount_; }

signals:
    void versionChecked(const tarnwick::update::Outcome& outcome);
    void readMeFetched(const tarnwick::update::Outcome& outcome, const QString& text);
    void downloadProgress(qint64 received, qint64 total);
    void downloaded(const tarnwick::update::Outcome& outcome);
    // The last moment to save what the user entered: the update starts and the loop ends.
    void aboutToStartUpdate();

private:
    using Done = std::function<void(const Outcome&, const QByteArray&)>;
    void get(const QUrl& url, qint64 limit, QFile* sink, Done done);
    void onReadyRead();
    void onFinished();
    void readPage(const QUrl& url, int hops, QList<QUrl> visited);
    Outcome fail(Failure failure, const QString& text, int status = 0);
    // False (the transfer aborted) when coming more bytes would leave less than the margin.
    bool checkFreeSpace(qint64 coming);
    Outcome startFile(const QString& path);

    QNetworkAccessManager* network_ = nullptr;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    QFile* sink_ = nullptr;
    qint64 limit_ = 0;
    qint64 received_ = 0;
    qint64 total_ = -1;
    qint64 cap_ = 0;             // the most a download may bring
    qint64 spaceCheckedAt_ = -1; // received_ when the free space was last looked at
    bool headersSeen_ = false;
    QTimer deadline_;
    QElapsedTimer progressClock_;
    Failure abortReason_ = Failure::None;
    Done done_;

    QUrl versionPageUrl_;
    QByteArray keyId_;
    QByteArray publicKey_;
    QString currentVersion_ = QString::fromLatin1(ProgramVersion.data(), ProgramVersion.size());
    QString compileDate_ = QString::fromLatin1(CompileDate.data(), CompileDate.size());
    int timeoutMs_ = kDefaultTimeoutMs;
    int pageDeadlineMs_ = kDefaultPageDeadlineMs;
    qint64 downloadLimit_ = kDefaultDownloadLimit;
    qint64 freeSpaceMargin_ = kDefaultFreeSpaceMargin;
    bool active_ = false;
    QString lastError_;
    VersionInfo info_;
    QDate productDate_;
    QUrl pageUrl_;
    std::unique_ptr<QFile> target_;
    QByteArray signature_;
    QString signedPath_;
    Opener opener_;
    std::function<void()> quit_;
    int requestCount_ = 0;
};

// The version page and the update key of the settings, given to the service.
void applyInternetSettings(UpdateService& service, const InternetSettings& settings);

} // namespace tarnwick::update
