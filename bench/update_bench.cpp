// SPDX-License-Identifier: GPL-3.0-or-later
// The update center against a local HTTP server (127.0.0.1, in this process):
//   1. a 100 MB download into a file: throughput and the peak memory of the process that does
//      it (a child of its own, so that nothing else counts);
//   2. the signature check of that file, prehashed and legacy;
//   3. the version check from opening the update center to the server's version shown.
// Runs offscreen: build/bench/bench_update [megabytes]

#include "../tests/update/httptestserver.h"
#include "../tests/update/minisignkey.h"
#include "update/ui/updatewindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace tarnwick::update;

namespace {

QByteArray meta(const char* name, const QByteArray& value) {
    return "<META HTTP-EQUIV=\"" + QByteArray(name) + "\" CONTENT=\"" + value + "\">\r\n";
}

int downloadChild(int argc, char** argv, qint64 bytes, const QString& path) {
    QCoreApplication app(argc, argv);
    HttpTestServer server;
    HttpAnswer file;
    file.generatedBytes = bytes;
    server.answer("/files/big.run", file);
    server.page("/page.htm", meta("version", "1.7") + meta("url", "files/big.run"));
    UpdateService service;
    service.setVersionPageUrl(server.url(QStringLiteral("/page.htm")));
    QSignalSpy checked(&service, &UpdateService::versionChecked);
    service.checkVersion();
    if (!checked.wait(5000))
        return 1;
    QSignalSpy done(&service, &UpdateService::downloaded);
    QElapsedTimer clock;
    clock.start();
    service.download(path);
    if (!done.wait(120000) || !done.first().first().value<Outcome>().ok())
        return 1;
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("download   %lld MB in %.3f s: %.0f MB/s\n", bytes / 1000000, seconds,
                bytes / 1e6 / seconds);
    std::fflush(stdout);
    return QFileInfo(path).size() == bytes ? 0 : 1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const qint64 bytes = (argc > 1 ? std::atoll(argv[1]) : 100) * 1000000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.run"));

    // 1. The download, in a child process of its own.
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0)
        _exit(downloadChild(argc, argv, bytes, path));
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "download failed\n");
        return 1;
    }
    std::printf("download   peak memory of the downloading process: %.1f MB\n",
                usage.ru_maxrss / 1024.0);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // 2. The signature check.
    MinisignKey key;
    if (!key.create()) {
        std::fprintf(stderr, "%s\n", qPrintable(key.error()));
        return 1;
    }
    for (bool legacy : {false, true}) {
        const QByteArray sig = key.sign(path, legacy);
        QElapsedTimer clock;
        clock.start();
        const SignatureCheck check = verifyFileSignature(path, sig, key.keyId, key.publicKey);
        std::printf("verify     %lld MB, %s: %.3f s (%s)\n", bytes / 1000000,
                    legacy ? "legacy Ed" : "prehashed ED", clock.nsecsElapsed() / 1e9,
                    check == SignatureCheck::Valid ? "valid" : "NOT VALID");
    }

    // 3. The version check: from opening the update center to the server's version shown.
    HttpTestServer server;
    server.page("/page.htm", meta("version", "1.6.09") + meta("date", "May 14, 1999") +
                                 meta("url", "files/u.run"));
    std::vector<double> ms;
    for (int run = 0; run < 30; ++run) {
        UpdateService service; // a fresh one, as at the first check of a run
        service.setVersionPageUrl(server.url(QStringLiteral("/page.htm")));
        QElapsedTimer clock;
        double shownAfter = -1;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* window = qobject_cast<UpdateWindow*>(QApplication::activeModalWidget());
            if (!window)
                return;
            auto* label = window->findChild<QLabel*>(QStringLiteral("serverVersionLabel"));
            if (label->text() != QLatin1String("1.6.09"))
                return;
            shownAfter = clock.nsecsElapsed() / 1e6;
            poll.stop();
            window->findChild<QPushButton*>(QStringLiteral("closeUpdateCenterButton"))->click();
        });
        poll.start();
        clock.start();
        showUpdateCenter(nullptr, service);
        if (shownAfter < 0)
            return 1;
        ms.push_back(shownAfter);
    }
    std::printf("check      open -> version shown: median %.2f ms, worst %.2f ms (%zu runs)\n",
                median(ms), *std::max_element(ms.begin(), ms.end()), ms.size());
    return 0;
}
