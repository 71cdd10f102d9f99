// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the update tests and benchmarks. Each path has a
// canned answer: a status, a body (given, or generated as a stream of a given size), extra
// headers, a delay before anything is sent, a body or headers trickling in. Every connection serves
// one request and closes.

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

struct HttpAnswer {
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QList<std::pair<QByteArray, QByteArray>> headers;
    int delayMs = 0;            // silence before the answer starts
    qint64 generatedBytes = -1; // >= 0: a body of this many bytes, made on the way
    int pauseAfterBytes = -1;   // >= 0: send this much of the body, then go silent
    bool sendLength = true;     // false: no Content-Length; the end is the connection's close
    int trickleMs = -1;         // >= 0: the body one byte at a time, one every trickleMs
    int headerTrickleMs = -1;   // >= 0: header lines without end (at most 1000), one every ...
};

class HttpTestServer : public QObject {
public:
    HttpTestServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection())
                serve(socket);
        });
    }

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    void answer(const QByteArray& path, HttpAnswer a) { answers_[path] = std::move(a); }
    void page(const QByteArray& path, const QByteArray& body) {
        HttpAnswer a;
        a.body = body;
        answer(path, a);
    }
    void redirect(const QByteArray& path, const QByteArray& location) {
        HttpAnswer a;
        a.status = 302;
        a.reason = "Found";
        a.headers.append({"Location", location});
        answer(path, a);
    }
    // The paths asked for, in order.
    QList<QByteArray> requests;

private:
    struct Stream {
        QPointer<QTcpSocket> socket;
        qint64 left = 0;
        qint64 sent = 0;
        int pauseAfter = -1;
    };

    void serve(QTcpSocket* socket) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            if (!buffer->contains("\r\n\r\n"))
                return;
            disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
            const QList<QByteArray> words = buffer->left(buffer->indexOf("\r\n")).split(' ');
            const QByteArray path = words.size() > 1 ? words[1] : QByteArray("/");
            requests.append(path);
            const HttpAnswer a = answers_.value(
                path, HttpAnswer{404, "Not Found", "no such page", {}, 0, -1, -1, true});
            if (a.delayMs > 0)
                QTimer::singleShot(a.delayMs, socket, [this, socket, a] { respond(socket, a); });
            else
                respond(socket, a);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Sends a line (or a byte of body) at each tick, up to count ticks; the client ends it.
    static void trickle(QTcpSocket* socket, int ms, int count,
                        std::function<QByteArray(int)> next) {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, sent, count, next] {
            if (*sent >= count || socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            socket->write(next((*sent)++));
        });
        timer->start(ms);
    }

    void respond(QTcpSocket* socket, const HttpAnswer& a) {
        if (a.headerTrickleMs >= 0) {
            socket->write("HTTP/1.1 200 OK\r\n");
            trickle(socket, a.headerTrickleMs, 1000,
                    [](int i) { return "X-Padding-" + QByteArray::number(i) + ": x\r\n"; });
            return;
        }
        if (a.trickleMs >= 0) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " +
                          QByteArray::number(a.body.size()) + "\r\nConnection: close\r\n\r\n");
            const QByteArray body = a.body;
            trickle(socket, a.trickleMs, int(body.size()),
                    [body](int i) { return body.mid(i, 1); });
            return;
        }
        const qint64 length = a.generatedBytes >= 0 ? a.generatedBytes : a.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + ' ' + a.reason + "\r\n";
        if (a.sendLength)
            head += "Content-Length: " + QByteArray::number(length) + "\r\n";
        for (const auto& [name, value] : a.headers)
            head += name + ": " + value + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        if (a.generatedBytes < 0 && a.pauseAfterBytes < 0) {
            socket->write(a.body);
            socket->disconnectFromHost();
            return;
        }
        auto stream = std::make_shared<Stream>();
        stream->socket = socket;
        stream->left = length;
        stream->pauseAfter = a.pauseAfterBytes;
        const QByteArray body = a.body;
        auto pump = [stream, body] {
            static const QByteArray chunk(256 * 1024, 'u');
            QTcpSocket* s = stream->socket;
            if (!s)
                return;
            while (stream->left > 0 && s->bytesToWrite() < 4 * chunk.size()) {
                if (stream->pauseAfter >= 0 && stream->sent >= stream->pauseAfter)
                    return; // silence: the client's timeout or Cancel ends it
                qint64 n = qMin<qint64>(stream->left, chunk.size());
                if (stream->pauseAfter >= 0)
                    n = qMin<qint64>(n, stream->pauseAfter - stream->sent);
                if (!body.isEmpty())
                    s->write(body.mid(stream->sent, n));
                else
                    s->write(chunk.constData(), n);
                stream->left -= n;
                stream->sent += n;
            }
            if (stream->left == 0)
                s->disconnectFromHost();
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        pump();
    }

    QTcpServer server_;
    QHash<QByteArray, HttpAnswer> answers_;
};
