// SPDX-License-Identifier: GPL-3.0-or-later
// The update service against a real HTTP server on 127.0.0.1: the version page with its
// redirects and bounds, the kept answer, the download with progress and Cancel, and the
// signature check that decides whether the update is started.

#include "httptestserver.h"
#include "minisignkey.h"
#include "update/updateservice.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkAccessManager>
#include <QSignalSpy>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnwick::update;

namespace {

// Drives UpdateService through its whole course against a loopback server: read the version page,
// download the file it names, verify the signature and start it. The order matters, because the
// download address comes from the page that was checked last. The server, key pair and folder are
// shared by all tests, while init() gives every test and data row a new service with a short
// timeout and a counted quit. check() and download() turn the service's signals into a returned
// Outcome, which the tests compare with the service's own state.
QByteArray meta(const char* name, const QByteArray& value) {
    return "<META HTTP-EQUIV=\"" + QByteArray(name) + "\" CONTENT=\"" + value + "\">\r\n";
}

// A file that cannot be opened reads as empty, so a caller may poll for content without testing
// for the file first.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class UpdateServiceTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void checkVersion_data();
    void checkVersion();
    void keptAnswerFetchesNothing();
    void versionPageUrlTakesOnlyWebAddresses();
    void downloadReportsProgress();
    void downloadCancelled();
    void downloadFailedStatus();
    void downloadWithoutAddress();
    void refusalsSayWhatHappened_data();
    void refusalsSayWhatHappened();
    void downloadStops_data();
    void downloadStops();
    void nothingIsMadeBeforeTheFirstRequest();
    void start_data();
    void start();
    void otherFilesGoToTheOpener();

private:
    Outcome check();
    Outcome download(const QString& path);
    QString serveSignedUpdate(const QByteArray& path, const QByteArray& content, bool legacy);

    HttpTestServer server_;
    MinisignKey key_;
    QTemporaryDir dir_;
    // Replaced by init(), so no kept answer, address or limit carries over from one row to the
    // next.
    std::unique_ptr<UpdateService> service_;
    int quits_ = 0;
};

void UpdateServiceTest::initTestCase() {
    // QSignalSpy keeps signal arguments as QVariants, which check() and download() turn back into
    // an Outcome.
    qRegisterMetaType<Outcome>();
    // When this fails, Qt Test runs none of the test functions, so no test has to allow for a
    // missing key.
    QVERIFY2(key_.create(), qPrintable(key_.error()));
    // With /noupdate.htm this brackets the running version: 1.6.09 must count as newer and 1.6.08
    // must not. Changing the program's version means revisiting both pages.
    server_.page("/update.htm", "<html><head>\r\n" + meta("version", "1.6.09") +
                                    meta("url", "/files/u.run") + meta("date", "May 14, 1999") +
                                    "</head></html>\r\n");
    server_.page("/noupdate.htm", meta("version", "1.6.08"));
    server_.page("/noversion.htm", meta("url", "/files/u.run"));
    server_.page("/capital.htm", "<META HTTP-EQUIV=\"Version\" CONTENT=\"1.7\">\n");
    server_.page("/small.htm", "<meta http-equiv=\"version\" CONTENT=\"1.7\">\n");
    // The later line wins. 1.10 must also count as newer than 1.6.08, which holds only when the
    // parts are compared as numbers; as text, "1.10" sorts before "1.6".
    server_.page("/two.htm", meta("version", "1.5") + meta("version", "1.10"));
    // The redirect line overrides the version beside it: the expected result is 1.7 from the
    // target, not 9.9. The target is relative to this page.
    server_.page("/redirect.htm", meta("version", "9.9") + meta("redirect", "target.htm"));
    server_.page("/target.htm", meta("version", "1.7"));
    server_.page("/loop.htm", meta("redirect", "/loop.htm"));
    // Page 0 leads to page 1 and so on up to page 10, ten redirects in all without a repeated
    // address. Only a bound on their number can stop this chain; if all were followed, the check
    // would succeed with 1.7.
    for (int i = 0; i < 10; ++i)
        server_.page("/chain" + QByteArray::number(i) + ".htm",
                     meta("redirect", "chain" + QByteArray::number(i + 1) + ".htm"));
    server_.page("/chain10.htm", meta("version", "1.7"));
    server_.page("/chain2..htm", {});
    server_.page("/local.htm", meta("redirect", "file:///etc/passwd"));
    // Redirects by HTTP status and Location header, as opposed to the META lines above, which the
    // service reads from the page itself.
    server_.redirect("/moved.htm", "/update.htm");
    server_.redirect("/moved-loop.htm", "/moved-loop.htm");
    server_.page("/baddate.htm", meta("version", "1.7") + meta("date", "Someday 1999"));
    // One byte past the limit, with a Content-Length that announces it.
    server_.page("/big.htm", QByteArray(UpdateService::kPageLimit + 1, ' '));
    // Three times the limit with no Content-Length, so the excess can be found only by counting
    // the bytes as they arrive.
    HttpAnswer unsized;
    unsized.generatedBytes = 3 * UpdateService::kPageLimit;
    unsized.sendLength = false;
    server_.answer("/big-unsized.htm", unsized);
    // Silent for 3000 ms, well beyond the 500 ms transfer timeout that init() sets.
    HttpAnswer slow;
    slow.body = meta("version", "1.7");
    slow.delayMs = 3000;
    server_.answer("/slow.htm", slow);
}

// Qt Test calls this before every test function and again before every data row.
void UpdateServiceTest::init() {
    service_ = std::make_unique<UpdateService>();
    service_->setTrustedKey(key_.keyId, key_.publicKey);
    // The expected texts in refusalsSayWhatHappened_data() say "0.5 seconds" because of this
    // value; change them together.
    service_->setTransferTimeout(500);
    quits_ = 0;
    // Counts the request to quit instead of ending the test process, so a test can check that it
    // came exactly once or not at all.
    service_->setQuit([this] { ++quits_; });
}

Outcome UpdateServiceTest::check() {
    // The spy must exist before the call, since the answer may be emitted before checkVersion()
    // returns.
    QSignalSpy spy(service_.get(), &UpdateService::versionChecked);
    service_->checkVersion();
    // An answer that is already there must not be waited for: wait() returns only on a further
    // emission and would run into its timeout. Silence becomes Failure::Busy with the text "no
    // answer", which no caller expects, so it shows up as a failed comparison.
    if (spy.isEmpty() && !spy.wait(10000))
        return Outcome{Failure::Busy, 0, QStringLiteral("no answer")};
    return spy.first().first().value<Outcome>();
}

Outcome UpdateServiceTest::download(const QString& path) {
    // Same pattern as in check(), with a longer wait for the larger bodies.
    QSignalSpy spy(service_.get(), &UpdateService::downloaded);
    service_->download(path);
    if (spy.isEmpty() && !spy.wait(20000))
        return Outcome{Failure::Busy, 0, QStringLiteral("no answer")};
    return spy.first().first().value<Outcome>();
}

void UpdateServiceTest::checkVersion_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("updateAvailable");
    // The failure travels as an int, and checkVersion() converts the outcome's value the same way
    // before comparing.
    auto row = [](const char* name, const char* page, Failure f, const char* version, bool upd) {
        QTest::newRow(name) << page << int(f) << version << upd;
    };
    row("update", "/update.htm", Failure::None, "1.6.09", true);
    row("no update", "/noupdate.htm", Failure::None, "1.6.08", false);
    row("no version line", "/noversion.htm", Failure::None, "", false);
    // Keywords are matched by case: "Version" is not recognised, which gives a successful check
    // without a version. The next row shows that the tag and attribute names may be in small
    // letters.
    row("capital V", "/capital.htm", Failure::None, "", false);
    row("keyword in small letters", "/small.htm", Failure::None, "1.7", true);
    row("two version lines", "/two.htm", Failure::None, "1.10", true);
    row("redirect line", "/redirect.htm", Failure::None, "1.7", true);
    row("redirect loop", "/loop.htm", Failure::RedirectLoop, "", false);
    row("redirects past the bound", "/chain0.htm", Failure::TooManyRedirects, "", false);
    row("redirect to a local file", "/local.htm", Failure::NotWebAddress, "", false);
    row("http redirect", "/moved.htm", Failure::None, "1.6.09", true);
    // An HTTP redirect to itself ends at the redirect bound, whereas a META redirect to itself is
    // reported as RedirectLoop.
    row("http redirect loop", "/moved-loop.htm", Failure::TooManyRedirects, "", false);
    row("404", "/missing.htm", Failure::HttpStatus, "", false);
    // The version is read and kept, yet the bad date fails the check, and a failed check offers no
    // update.
    row("malformed date", "/baddate.htm", Failure::BadDate, "1.7", false);
    row("oversized page", "/big.htm", Failure::TooLarge, "", false);
    row("oversized page without length", "/big-unsized.htm", Failure::TooLarge, "", false);
    row("slow server", "/slow.htm", Failure::Timeout, "", false);
}

void UpdateServiceTest::checkVersion() {
    QFETCH(QString, page);
    QFETCH(int, failure);
    QFETCH(QString, version);
    QFETCH(bool, updateAvailable);
    service_->setVersionPageUrl(server_.url(page));
    const Outcome outcome = check();
    QCOMPARE(int(outcome.failure), failure);
    // Three views of one result have to agree: the service is active exactly when the check
    // succeeded, and lastError() is empty exactly then and otherwise repeats the outcome's text.
    QCOMPARE(service_->isActive(), outcome.ok());
    QCOMPARE(service_->lastError().isEmpty(), outcome.ok());
    QCOMPARE(service_->lastError(), outcome.text);
    QCOMPARE(service_->info().version, version);
    QCOMPARE(service_->isUpdateAvailable(), updateAvailable);
    if (Failure(failure) == Failure::HttpStatus) {
        QCOMPARE(outcome.status, 404);
        QCOMPARE(outcome.text, QStringLiteral("Not Found"));
    }
    if (page == QLatin1String("/update.htm")) {
        QCOMPARE(service_->productDate(), QDate(1999, 5, 14));
        QCOMPARE(service_->downloadFileName(), QStringLiteral("u.run"));
    }
}

void UpdateServiceTest::keptAnswerFetchesNothing() {
    service_->setVersionPageUrl(server_.url(QStringLiteral("/missing.htm")));
    QVERIFY(!check().ok());
    // Both failed checks reach the server, so the count is 2. The successful one makes it 3, and
    // the repeat after it leaves it at 3.
    QVERIFY(!check().ok()); // a failed check asks again
    QCOMPARE(service_->requestCount(), 2);

    service_->setVersionPageUrl(server_.url(QStringLiteral("/update.htm")));
    QVERIFY(check().ok());
    // Taken after the first success, so the comparison below shows that the second check sent
    // nothing, as seen from the server's side too.
    const qsizetype served = server_.requests.size();
    QVERIFY(check().ok());
    QCOMPARE(service_->requestCount(), 3);
    QCOMPARE(server_.requests.size(), served);
    QCOMPARE(service_->info().version, QStringLiteral("1.6.09"));
}

void UpdateServiceTest::versionPageUrlTakesOnlyWebAddresses() {
    // With no address set the check fails, but lastError() stays empty, unlike the failures in
    // checkVersion().
    Outcome none = check();
    QCOMPARE(int(none.failure), int(Failure::NoVersionPageUrl));
    QVERIFY(service_->lastError().isEmpty());
    const QUrl good = server_.url(QStringLiteral("/update.htm"));
    service_->setVersionPageUrl(good);
    // Each of these must leave the earlier address in place: two have other schemes, one has no
    // scheme, and the last has a web scheme but no host.
    for (const char* bad : {"file:///etc/passwd", "ftp://h.example/a", "update.htm", "https://"})
        service_->setVersionPageUrl(QUrl(QString::fromLatin1(bad)));
    QCOMPARE(service_->versionPageUrl(), good);
    service_->setVersionPageUrl(
        QUrl(QStringLiteral("HTTPS://www.pellandor.example/Tarnwk/Tarnwk.htm")));
    QCOMPARE(service_->versionPageUrl().host(), QStringLiteral("www.pellandor.example"));
}

void UpdateServiceTest::downloadReportsProgress() {
    HttpAnswer file;
    // 3145745 bytes: the server sends twelve chunks of 256 KiB and then one of 17 bytes, so a lost
    // or doubled tail changes the size.
    file.generatedBytes = 3 * 1024 * 1024 + 17;
    server_.answer("/files/big.run", file);
    // A relative address on the page is taken relative to the page.
    server_.page("/relative.htm", meta("version", "1.7") + meta("url", "files/big.run"));
    service_->setVersionPageUrl(server_.url(QStringLiteral("/relative.htm")));
    QVERIFY(check().ok());
    QSignalSpy progress(service_.get(), &UpdateService::downloadProgress);
    const QString path = dir_.filePath(QStringLiteral("big.run"));
    const Outcome outcome = download(path);
    QVERIFY2(outcome.ok(), qPrintable(outcome.text));
    QCOMPARE(QFileInfo(path).size(), file.generatedBytes);
    // The generated body consists of the letter u alone, so this count equals the size only if
    // every byte arrived intact.
    QVERIFY(readAll(path).count('u') == file.generatedBytes);
    QVERIFY(progress.size() >= 2); // the first chunk and the end at least
    // The received count may repeat but never go back, and the last step must show both received
    // and total at the full size.
    qint64 last = 0;
    for (const QList<QVariant>& step : progress) {
        QVERIFY(step.at(0).toLongLong() >= last);
        last = step.at(0).toLongLong();
    }
    QCOMPARE(progress.last().at(0).toLongLong(), file.generatedBytes);
    QCOMPARE(progress.last().at(1).toLongLong(), file.generatedBytes);
}

void UpdateServiceTest::downloadCancelled() {
    // Announces 1 MiB but falls silent after 64 KiB, so the download can neither finish nor fail
    // by itself before the cancel.
    HttpAnswer stalls;
    stalls.generatedBytes = 1024 * 1024;
    stalls.pauseAfterBytes = 64 * 1024;
    server_.answer("/files/stall.run", stalls);
    server_.page("/stall.htm",
                 meta("version", "1.7") + meta("url", server_.url("/files/stall.run").toEncoded()));
    service_->setVersionPageUrl(server_.url(QStringLiteral("/stall.htm")));
    // Raised from 500 ms so that the silence is not ended by the timeout, which would give a
    // different failure from the expected Aborted.
    service_->setTransferTimeout(10000);
    QVERIFY(check().ok());
    // abort() is called from within the progress signal, so the service has to cope with being
    // stopped while it is still reporting. The connection goes away with the service when init()
    // replaces it.
    connect(service_.get(), &UpdateService::downloadProgress, this, [this](qint64 received) {
        if (received >= 64 * 1024)
            service_->abort();
    });
    const QString path = dir_.filePath(QStringLiteral("stall.run"));
    const Outcome outcome = download(path);
    QCOMPARE(int(outcome.failure), int(Failure::Aborted));
    QCOMPARE(service_->lastError(), QStringLiteral("Connection aborted on request"));
    QVERIFY(QFile::exists(path)); // the partial file stays
    QCOMPARE(QFileInfo(path).size(), qint64(64 * 1024));
}

void UpdateServiceTest::downloadFailedStatus() {
    server_.page("/gone.htm",
                 meta("version", "1.7") + meta("url", server_.url("/files/gone.run").toEncoded()));
    service_->setVersionPageUrl(server_.url(QStringLiteral("/gone.htm")));
    QVERIFY(check().ok());
    const QString path = dir_.filePath(QStringLiteral("gone.run"));
    const Outcome outcome = download(path);
    QCOMPARE(int(outcome.failure), int(Failure::HttpStatus));
    QCOMPARE(outcome.status, 404);
    QCOMPARE(service_->lastError(), QStringLiteral("Not Found"));
    // A refused download leaves its target file behind, as a cancelled one does; only the stops in
    // downloadStops() remove it.
    QVERIFY(QFile::exists(path));
}

void UpdateServiceTest::downloadWithoutAddress() {
    service_->setVersionPageUrl(server_.url(QStringLiteral("/noupdate.htm"))); // no url line
    QVERIFY(check().ok());
    // The failure has to come before any request is sent and before the target file is created.
    const qsizetype served = server_.requests.size();
    const QString path = dir_.filePath(QStringLiteral("none.run"));
    QCOMPARE(int(download(path).failure), int(Failure::NotWebAddress));
    QCOMPARE(server_.requests.size(), served);
    QVERIFY(!QFile::exists(path));
}

// What a hostile or broken server does, and the reason the user reads for it.
void UpdateServiceTest::refusalsSayWhatHappened_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    // The page is 243 bytes long and would take about 24 seconds. A byte every 100 ms keeps the
    // 500 ms idle timeout from firing, so only the page deadline of 1.5 seconds can end it.
    HttpAnswer trickling; // one byte every 100 ms: never idle, never done
    trickling.body = meta("version", "1.7") + QByteArray(200, ' ');
    trickling.trickleMs = 100;
    server_.answer("/trickle.htm", trickling);
    // Header lines keep coming every 100 ms, yet the row expects the 0.5 second message: the time
    // allowed for the headers counts as a whole and is not renewed by each line.
    HttpAnswer endless; // headers that never end
    endless.headerTrickleMs = 100;
    server_.answer("/endless-headers.htm", endless);
    server_.redirect("/to-file.htm", "file:///etc/passwd");
    server_.redirect("/to-ftp.htm", "ftp://127.0.0.1/version.htm");
    HttpAnswer bomb; // 64 MiB of blanks in a few KiB
    // qCompress puts a four-byte length before the zlib stream; mid(4) removes it, leaving what
    // HTTP calls deflate. The transferred size is far below the page limit, so the limit has to
    // apply to the unpacked bytes.
    bomb.body = qCompress(QByteArray(64 << 20, ' '), 9).mid(4);
    bomb.headers.append({QByteArray("Content-Encoding"), QByteArray("deflate")});
    server_.answer("/bomb.htm", bomb);
    QTest::newRow("trickling page") << QByteArray("/trickle.htm") << int(Failure::Timeout)
                                    << "The server did not send the whole page within 1.5 seconds.";
    QTest::newRow("endless headers") << QByteArray("/endless-headers.htm") << int(Failure::Timeout)
                                     << "The server's reply did not finish within 0.5 seconds.";
    QTest::newRow("silent server") << QByteArray("/slow.htm") << int(Failure::Timeout)
                                   << "The server's reply did not finish within 0.5 seconds.";
    QTest::newRow("http redirect to file:")
        << QByteArray("/to-file.htm") << int(Failure::NotWebAddress)
        << "The server redirected to an address that is not http or https: file:///etc/passwd";
    QTest::newRow("http redirect to ftp:")
        << QByteArray("/to-ftp.htm") << int(Failure::NotWebAddress)
        << "The server redirected to an address that is not http or https: "
           "ftp://127.0.0.1/version.htm";
    QTest::newRow("compressed page past the limit")
        << QByteArray("/bomb.htm") << int(Failure::TooLarge) << "The page is larger than 1 MiB.";
    QTest::newRow("oversized page")
        << QByteArray("/big.htm") << int(Failure::TooLarge) << "The page is larger than 1 MiB.";
    QTest::newRow("oversized page without length")
        << QByteArray("/big-unsized.htm") << int(Failure::TooLarge)
        << "The page is larger than 1 MiB.";
}

void UpdateServiceTest::refusalsSayWhatHappened() {
    QFETCH(QByteArray, page);
    QFETCH(int, failure);
    QFETCH(QString, reason);
    // Appears in the trickling row's text as "1.5 seconds". It is longer than the 500 ms transfer
    // timeout, so the two limits can be told apart by their messages.
    service_->setPageDeadline(1500);
    service_->setVersionPageUrl(server_.url(QString::fromLatin1(page)));
    QElapsedTimer clock;
    clock.start();
    const Outcome outcome = check();
    QCOMPARE(outcome.text, reason);
    QCOMPARE(int(outcome.failure), failure);
    QVERIFY(!service_->isActive());
    QVERIFY(clock.elapsed() < 8000); // the deadline, not the trickle's end
}

// A download stops at its announced length or, without one, at the limit, and before the disk
// would fall below its free-space margin; it then says why and leaves no partial file.
void UpdateServiceTest::downloadStops_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("announced");
    QTest::addColumn<bool>("diskFull"); // a margin above what the disk has free
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    // The %1 stays open here, because the margin depends on the free space measured when the row
    // runs; downloadStops() fills it in.
    const QString full = QStringLiteral("The download was stopped: it would leave less than "
                                        "%1 free on the disk that holds ") +
                         dir_.path() + QLatin1Char('.');
    // 1 MiB against the 256 KiB limit that downloadStops() sets. The row with the same size and an
    // announced length must pass, since the limit holds only for bodies of unknown length.
    QTest::newRow("no length, past the limit")
        << qint64(1 << 20) << false << false << int(Failure::TooLarge)
        << "The server sent more than 256 KiB without saying how large the update is; the "
           "download was stopped.";
    QTest::newRow("no length, within the limit")
        << qint64(200 * 1024) << false << false << int(Failure::None) << "";
    QTest::newRow("announced length past the limit is taken")
        << qint64(1 << 20) << true << false << int(Failure::None) << "";
    QTest::newRow("announced length, disk too full")
        << qint64(200 * 1024) << true << true << int(Failure::DiskFull) << full;
    QTest::newRow("no length, disk too full")
        << qint64(200 * 1024) << false << true << int(Failure::DiskFull) << full;
}

void UpdateServiceTest::downloadStops() {
    QFETCH(qint64, bytes);
    QFETCH(bool, announced);
    QFETCH(bool, diskFull);
    QFETCH(int, failure);
    QFETCH(QString, reason);
    HttpAnswer file;
    file.generatedBytes = bytes;
    file.sendLength = announced;
    server_.answer("/files/capped.run", file);
    server_.page("/capped.htm", meta("version", "1.7") + meta("url", "files/capped.run"));
    service_->setVersionPageUrl(server_.url(QStringLiteral("/capped.htm")));
    QVERIFY(check().ok());
    service_->setDownloadLimit(256 * 1024);
    // The service checks only the free space it can read; in a chroot whose mount table names
    // other folders, QStorageInfo knows no disk.
    const QStorageInfo disk(dir_.path());
    // Only the disk-full rows depend on a readable free space; the others run everywhere.
    if (diskFull && (!disk.isValid() || disk.bytesAvailable() < 0))
        QSKIP("the free space of the test folder's disk cannot be read here");
    // Whole GiB above what the disk has free: no download can leave that much.
    const qint64 margin =
        diskFull ? ((QStorageInfo(dir_.path()).bytesAvailable() >> 30) + 2) << 30 : 0;
    // With 50.4 GiB free, the shift gives 50, plus 2 makes 52, so the margin is 52 GiB, which is
    // 1.6 GiB more than there is. The excess is always over 1 GiB, so space freed meanwhile hardly
    // matters, and whole GiB make the text predictable. The other rows use 0.
    service_->setFreeSpaceMargin(margin);
    const QString path = dir_.filePath(QStringLiteral("capped.run"));
    QSignalSpy progress(service_.get(), &UpdateService::downloadProgress);
    const Outcome outcome = download(path);
    QCOMPARE(int(outcome.failure), failure);
    // The same shift turns the margin back into the number in the message, "52 GiB" in the example
    // above.
    if (diskFull)
        reason = reason.arg(QString::number(margin >> 30) + QStringLiteral(" GiB"));
    QCOMPARE(outcome.text, reason);
    // A stopped download must remove its partial file, and a completed one must keep it.
    QCOMPARE(QFile::exists(path), outcome.ok());
    if (outcome.ok())
        QCOMPARE(QFileInfo(path).size(), bytes);
    // Without a length the progress has no total, to the end.
    if (outcome.ok() && !announced) {
        QVERIFY(!progress.isEmpty());
        for (const QList<QVariant>& step : progress)
            QCOMPARE(step.at(1).toLongLong(), qint64(-1));
        QCOMPARE(progress.last().at(0).toLongLong(), bytes);
    }
}

void UpdateServiceTest::nothingIsMadeBeforeTheFirstRequest() {
    UpdateService fresh;
    fresh.setVersionPageUrl(server_.url(QStringLiteral("/update.htm")));
    // Setting the address must create no child objects; the network manager appears with the first
    // request, and then exactly once.
    QVERIFY(fresh.findChildren<QObject*>().isEmpty());
    QSignalSpy spy(&fresh, &UpdateService::versionChecked);
    fresh.checkVersion();
    QVERIFY(spy.wait(5000));
    QCOMPARE(fresh.findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly).size(), 1);
}

// Sets up what verification needs: the content at path and its signature at path plus ".minisig".
// Returns the local copy that was signed, or an empty string if it could not be written. A test
// that wants a broken update replaces one of the two pages afterwards.
QString UpdateServiceTest::serveSignedUpdate(const QByteArray& path, const QByteArray& content,
                                             bool legacy) {
    // The prefix keeps the signed copy apart from the download's target in the same folder, such
    // as signed-u.zip beside u.zip.
    const QString local = dir_.filePath(QStringLiteral("signed-") + QFileInfo(path).fileName());
    QFile f(local);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(content);
    // Closed before signing, because minisign reads the file from another process and must find
    // all of it.
    f.close();
    server_.page(path, content);
    server_.page(path + ".minisig", key_.sign(local, legacy));
    return local;
}

void UpdateServiceTest::start_data() {
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<QString>("tamper"); // "", "file", "signature", "missing"
    QTest::addColumn<bool>("started");
    QTest::newRow("good signature") << false << "" << true;
    QTest::newRow("good legacy signature") << true << "" << true;
    QTest::newRow("tampered file") << false << "file" << false;
    QTest::newRow("bad signature") << false << "signature" << false;
    QTest::newRow("missing signature") << false << "missing" << false;
}

void UpdateServiceTest::start() {
    QFETCH(bool, legacy);
    QFETCH(QString, tamper);
    QFETCH(bool, started);
    // Each row has its own marker, and a leftover one is removed, so its presence proves that this
    // row's script ran.
    const QString marker = dir_.filePath(QStringLiteral("marker-%1").arg(QTest::currentDataTag()));
    QFile::remove(marker);
    // The script writes each argument followed by a bar, which makes visible how the parameters
    // were split.
    const QByteArray script = "#!/bin/sh\nprintf '%s|' \"$@\" > '" + marker.toUtf8() + "'\n";
    const QByteArray name = "/files/" + QByteArray(QTest::currentDataTag()).replace(' ', '-');
    serveSignedUpdate(name, script, legacy);
    // Replaced after signing, so the served signature still belongs to the shorter script. The
    // download itself succeeds, and only the verification can refuse the file.
    if (tamper == QLatin1String("file"))
        server_.page(name, script + "rm -rf \"$HOME\"\n");
    // Has the four lines of a signature file, but its base64 lines are far too short to hold a
    // signature.
    if (tamper == QLatin1String("signature"))
        server_.page(name + ".minisig", "untrusted comment: x\nRUQ=\ntrusted comment: x\nAA==\n");
    if (tamper == QLatin1String("missing"))
        server_.answer(name + ".minisig", HttpAnswer{404, "Not Found", {}, {}, 0, -1, -1, true});
    // The double space in the run parameters must not yield an empty argument: the expected
    // "--target|folder|-q|" would otherwise contain two bars in a row.
    server_.page("/start.htm", meta("version", "1.7") + meta("url", server_.url(name).toEncoded()) +
                                   meta("runparams", "--target  folder -q"));
    service_->setVersionPageUrl(server_.url(QStringLiteral("/start.htm")));
    QVERIFY(check().ok());
    const QString path =
        dir_.filePath(QStringLiteral("update-%1.run").arg(QTest::currentDataTag()));
    // Succeeds in the tampered rows too, since a bad signature is reported by verifyAndStart() and
    // not by the download.
    QVERIFY(download(path).ok());

    QSignalSpy saving(service_.get(), &UpdateService::aboutToStartUpdate);
    const Outcome outcome = service_->verifyAndStart(path);
    QCOMPARE(outcome.ok(), started);
    // The signal that precedes the start and the request to quit both belong to a successful
    // verification; a refused update must trigger neither.
    QCOMPARE(saving.size(), started ? 1 : 0);
    QCOMPARE(quits_, started ? 1 : 0);
    if (started) {
        // The script runs in its own process, so its marker is awaited. The shell creates the file
        // before printf fills it, hence the second wait for the content.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marker), 5000);
        QTRY_COMPARE(readAll(marker), QByteArray("--target|folder|-q|"));
        const QFileDevice::Permissions p = QFile::permissions(path);
        // Starting needs the execute bit, which is given to the owner alone.
        QVERIFY(p & QFileDevice::ExeOwner);
        QVERIFY(!(p & (QFileDevice::ExeGroup | QFileDevice::ExeOther)));
    } else {
        QCOMPARE(int(outcome.failure), int(Failure::Verification));
        QVERIFY(!outcome.text.isEmpty());
        // There is no event to wait for when nothing should happen, so a wrongly started script
        // gets 200 ms to leave its marker.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(!(QFile::permissions(path) & QFileDevice::ExeOwner));
    }
}

void UpdateServiceTest::otherFilesGoToTheOpener() {
    serveSignedUpdate("/files/u.zip", QByteArrayLiteral("PK\x03\x04 zipped update"), false);
    server_.page("/zip.htm",
                 meta("version", "1.7") + meta("url", server_.url("/files/u.zip").toEncoded()));
    service_->setVersionPageUrl(server_.url(QStringLiteral("/zip.htm")));
    QList<QUrl> opened;
    // Takes the place of the desktop's opener, records the address and reports success, so no
    // other program is launched.
    service_->setOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    QVERIFY(check().ok());
    const QString path = dir_.filePath(QStringLiteral("u.zip"));
    QVERIFY(download(path).ok());
    QVERIFY(service_->verifyAndStart(path).ok());
    // Opened exactly once, as the local downloaded file and not its web address. It stays without
    // the execute bit, but the program is still asked to quit once.
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    QVERIFY(!(QFile::permissions(path) & QFileDevice::ExeOwner));
    QCOMPARE(quits_, 1);
}

// Runs with a QCoreApplication: the sockets and timers have their event loop, and no display is
// needed.
QTEST_GUILESS_MAIN(UpdateServiceTest)
#include "tst_updateservice.moc"
