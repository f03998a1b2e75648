// One running program per user.
#include "SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Every body starts with these 6 bytes; a frame without them is refused.
constexpr char kTag[] = "ORBIL1";
constexpr int kTagLength = 6;
// Both DecodeInstanceMessage and the reader in accept refuse a declared length above this, so a
// sender cannot make the receiver buffer more.
constexpr quint32 kMaxFrame = 1u << 20; // far above any command line
// Counts the working folder and the arguments together.
constexpr int kMaxParts = 4096;
// The single byte the receiver sends back once a frame has decoded; HandOver succeeds only on it.
constexpr char kConfirm = '\x06';
// Used for connecting, writing, waiting for the answer, and for dropping a sender that stalls.
constexpr int kTimeoutMs = 3000;

// The peer of a connected local socket runs as this user (the socket file may lie in a shared
// temporary folder, so the other end is checked on both sides).
bool peerIsSameUser(const QLocalSocket& socket)
{
    // SO_PEERCRED gives the user id of the process on the other end; a negative descriptor (no
    // connection) or a failed query counts as another user.
    ucred credentials{};
    socklen_t length = sizeof credentials;
    const auto fd = static_cast<int>(socket.socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == getuid();
}

} // namespace

// A frame is a 4-byte big-endian body length, then the tag, the working folder and each argument,
// each in UTF-8 and ended by a NUL. Folder "/a" with no arguments gives a 9-byte body and a
// 13-byte frame.
QByteArray EncodeInstanceMessage(const TInstanceMessage& message)
{
    QByteArray body(kTag, kTagLength);
    body += message.workingFolder.toUtf8();
    body += '\0';
    for (const QString& argument : message.arguments) {
        body += argument.toUtf8();
        body += '\0';
    }
    QByteArray frame(4, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), frame.data());
    return frame + body;
}

std::optional<TInstanceMessage> DecodeInstanceMessage(const QByteArray& frame)
{
    if (frame.size() < 4)
        return std::nullopt;
    const quint32 length = qFromBigEndian<quint32>(frame.constData());
    // The declared length must equal the bytes after the prefix exactly, so a short frame and
    // trailing bytes are both refused.
    if (length > kMaxFrame || static_cast<qsizetype>(length) != frame.size() - 4)
        return std::nullopt;
    const QByteArray body = frame.mid(4);
    // The final NUL guarantees that every part, the last one included, is terminated.
    if (!body.startsWith(QByteArray(kTag, kTagLength)) || !body.endsWith('\0'))
        return std::nullopt;
    // Splitting "/a\0x\0" gives "/a", "x" and an empty piece after the last NUL, which removeLast
    // drops.
    QList<QByteArray> parts = body.mid(kTagLength).split('\0');
    parts.removeLast(); // after the last terminator
    if (parts.isEmpty() || parts.size() > kMaxParts)
        return std::nullopt;
    TInstanceMessage message;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        // A fresh stateless decoder per part; invalid UTF-8 in any part refuses the whole message.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder(parts[i]);
        if (decoder.hasError())
            return std::nullopt;
        if (i == 0)
            message.workingFolder = text;
        else
            message.arguments << text;
    }
    // An empty or relative working folder refuses the message.
    if (!QDir::isAbsolutePath(message.workingFolder))
        return std::nullopt;
    return message;
}

// An empty name takes DefaultName; the lock file is the name plus ".lock".
TSingleInstance::TSingleInstance(QString name)
    : name_(name.isEmpty() ? DefaultName() : std::move(name)), lock_(name_ + ".lock")
{
    lock_.setStaleLockTime(std::chrono::milliseconds(0)); // held for the program's life: stale only when it has ended
}

// server_ is owned here; QLockFile's destructor releases the lock if it is held.
TSingleInstance::~TSingleInstance() { delete server_; }

QString TSingleInstance::DefaultName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const QFileInfo folder(runtime);
    // The runtime folder is used only when it is a directory owned by this user; otherwise the
    // temporary folder, with the user id in the file name so users do not share one name.
    if (!runtime.isEmpty() && folder.isDir() && folder.ownerId() == getuid())
        return QDir(runtime).filePath("orbil.instance");
    return QDir(QDir::tempPath()).filePath(QString("orbil-%1.instance").arg(getuid()));
}

// True only when the confirmation byte comes back; a failed connection, another user, a time-out
// or any other byte gives false.
bool TSingleInstance::HandOver(const TInstanceMessage& message)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kTimeoutMs) || !peerIsSameUser(socket))
        return false;
    socket.write(EncodeInstanceMessage(message));
    if (!socket.waitForBytesWritten(kTimeoutMs))
        return false;
    // Loops until at least one byte has arrived, each wait bounded by the time-out.
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(kTimeoutMs))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kConfirm;
}

bool TSingleInstance::Listen()
{
    if (Listening())
        return true;
    // The lock decides who runs: listening alone would not, because a socket file is replaced
    // silently when it is made with user-only access.
    if (!lock_.isLocked() && !lock_.tryLock(0))
        return false;
    // The server is created once and reused when Listen is called again.
    if (!server_) {
        server_ = new QLocalServer;
        server_->setSocketOptions(QLocalServer::UserAccessOption);
        // server_ is the connection's context, so the connection ends when server_ is deleted.
        QObject::connect(server_, &QLocalServer::newConnection, server_, [this] { accept(); });
    }
    QLocalServer::removeServer(name_); // left behind by a program that ended without cleaning up
    return server_->listen(name_);
}

// Up to 30 rounds 100 ms apart. True: a running program took the message. False: either this
// program now holds the lock and listens, or no round succeeded. A holder that has the lock but is
// not listening yet makes both steps fail, and the next round tries again.
bool TSingleInstance::HandOverOrListen(const TInstanceMessage& message)
{
    for (int attempt = 0; attempt < 30; ++attempt) {
        if (HandOver(message))
            return true;
        if (Listen())
            return false;
        QThread::msleep(100);
    }
    return false;
}

bool TSingleInstance::Listening() const { return server_ && server_->isListening(); }

void TSingleInstance::accept()
{
    // Takes every pending connection, since one newConnection signal may stand for several.
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        // Abort and a normal disconnect both lead here, so each socket is deleted after its
        // connection ends.
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(*socket)) {
            socket->abort();
            continue;
        }
        // A sender that stops half-way is dropped after the time-out.
        QTimer::singleShot(kTimeoutMs, socket, [socket] { socket->abort(); });
        // The buffer is shared by every readyRead call of this socket and lives as long as the
        // connection holding the lambda.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // Nothing is decoded until the 4-byte length has arrived.
            if (buffer->size() < 4)
                return;
            const quint32 length = qFromBigEndian<quint32>(buffer->constData());
            if (length > kMaxFrame) {
                socket->abort();
                return;
            }
            // Waits for the whole frame; bytes beyond it make DecodeInstanceMessage refuse the
            // frame, because the length must equal the buffer size minus 4.
            if (buffer->size() < static_cast<qsizetype>(length) + 4)
                return;
            const std::optional<TInstanceMessage> message = DecodeInstanceMessage(*buffer);
            if (!message) {
                socket->abort();
                return;
            }
            // The confirmation is sent only for a frame that decoded.
            socket->putChar(kConfirm);
            socket->flush();
            socket->disconnectFromServer();
            // Applied after the sender has its answer: opening files may ask questions.
            QTimer::singleShot(0, server_, [this, m = *message] {
                // Without a handler the message is dropped, though the sender was already
                // confirmed.
                if (onMessage)
                    onMessage(m);
            });
        });
    }
}
