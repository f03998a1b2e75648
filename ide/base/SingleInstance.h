// One running program per user: the first start holds a lock file and listens on a local socket that
// only its user can reach; a later start hands its working folder and arguments to it and ends.
#pragma once

#include <QByteArray>
#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// What one start hands to the running program.
struct TInstanceMessage {
    QString workingFolder;
    QStringList arguments;
};

// The message on the wire: a 4-byte big-endian length, then "ORBIL1", and the working folder and
// each argument in UTF-8, each ended by a zero byte.
QByteArray EncodeInstanceMessage(const TInstanceMessage& message);
// The message of a complete frame; nothing when the frame is malformed (wrong length, tag or
// encoding, a missing terminator, too many or too long parts).
std::optional<TInstanceMessage> DecodeInstanceMessage(const QByteArray& frame);

class TSingleInstance {
public:
    // name: the socket's name; empty takes the per-user default in the runtime folder.
    explicit TSingleInstance(QString name = QString());
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // The per-user socket path: $XDG_RUNTIME_DIR/orbil.instance, else the temporary folder with the
    // user id in the name.
    static QString DefaultName();

    // Hands the message to a running program of the same user; true when it took it.
    bool HandOver(const TInstanceMessage& message);
    // Becomes the running program: takes the lock beside the socket (a lock of a program that
    // has ended is taken over), removes a socket file left behind and listens. False when another
    // program holds the lock or the socket cannot be made.
    bool Listen();
    bool Listening() const;
    // At start-up: hands the message to the running program (true: this start ends) or becomes
    // the running program (false). A program that holds the lock but does not answer yet is still
    // starting: it is asked again for three seconds, then this start runs on its own.
    bool HandOverOrListen(const TInstanceMessage& message);
    const QString& Name() const { return name_; }

    // Called on the interface thread for every well-formed message, after it has been confirmed.
    std::function<void(const TInstanceMessage&)> onMessage;

private:
    void accept();
    QString name_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
};
