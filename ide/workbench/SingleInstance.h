// One running program per user: the first start listens on a local socket that only its user can
// reach; a later start hands its working folder and arguments to it and ends.
#pragma once

#include <QByteArray>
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
    // Starts listening (removing a socket file that no program serves any more); false when
    // another program listens already or the socket cannot be made.
    bool Listen();
    bool Listening() const;
    const QString& Name() const { return name_; }

    // Called on the interface thread for every well-formed message, after it has been confirmed.
    std::function<void(const TInstanceMessage&)> onMessage;

private:
    void accept();
    QString name_;
    QLocalServer* server_ = nullptr;
};
