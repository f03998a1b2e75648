// One program per user: the message a later start sends, and the hand-over over the local socket
// (a well-formed message reaches the running program; a malformed one has no effect).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalSocket>
#include <QTest>
#include <QtEndian>
#include <future>

#include "SingleInstance.h"
#include "TestSupport.h"

namespace {

QByteArray frame(const QByteArray& body)
{
    QByteArray length(4, '\0');
    qToBigEndian(static_cast<quint32>(body.size()), length.data());
    return length + body;
}

} // namespace

TEST(InstanceMessage, RoundTripsFolderAndArguments)
{
    const TInstanceMessage sent{"/home/ü/src", {"a.asm", "/A", "", "b c.APJ"}};
    const auto received = DecodeInstanceMessage(EncodeInstanceMessage(sent));
    ASSERT_TRUE(received);
    EXPECT_EQ(received->workingFolder, sent.workingFolder);
    EXPECT_EQ(received->arguments, sent.arguments);
    EXPECT_TRUE(DecodeInstanceMessage(EncodeInstanceMessage({"/", {}})));
}

TEST(InstanceMessage, MalformedFramesAreRejected)
{
    const QByteArray good = EncodeInstanceMessage({"/w", {"a"}});
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"short length", good.left(3)},
        {"length beyond the data", good.left(good.size() - 1)},
        {"data beyond the length", good + 'x'},
        {"wrong tag", frame(QByteArray("ORBIL2/w\0a\0", 11))},
        {"no terminator", frame(QByteArray("ORBIL1/w\0a", 10))},
        {"no working folder", frame(QByteArray("ORBIL1", 6))},
        {"relative working folder", frame(QByteArray("ORBIL1w\0", 8))},
        {"invalid UTF-8", frame(QByteArray("ORBIL1/w\0\xff\xfe\0", 12))},
        {"huge length", QByteArray("\x7f\xff\xff\xff", 4) + QByteArray("ORBIL1/\0", 8)},
        {"too many parts", frame(QByteArray("ORBIL1/\0", 8) + QByteArray(5000, '\0'))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(DecodeInstanceMessage(c.bytes)) << c.what;
}

struct SingleInstance : ::testing::Test {
    TTempDir dir;
    QString name = QString::fromStdString(dir.file("instance"));
    // Waits on the interface thread (whose loop serves the running program) for work on another.
    template <typename T> T wait(std::future<T>& result)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                                    10000));
        return result.get();
    }
};

TEST_F(SingleInstance, ALaterStartHandsItsCommandLineToTheRunningProgram)
{
    TSingleInstance running(name);
    std::vector<TInstanceMessage> received;
    running.onMessage = [&](const TInstanceMessage& m) { received.push_back(m); };
    ASSERT_TRUE(running.Listen());

    TSingleInstance later(name);
    EXPECT_FALSE(later.Listen()); // the name is taken while the first program runs
    auto handed = std::async(std::launch::async, [&] { return later.HandOver({"/work", {"x.asm", "/A"}}); });
    EXPECT_TRUE(wait(handed));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.empty(); }, 5000));
    EXPECT_EQ(received[0].workingFolder, "/work");
    EXPECT_EQ(received[0].arguments, (QStringList{"x.asm", "/A"}));
}

TEST_F(SingleInstance, MalformedMessagesHaveNoEffect)
{
    TSingleInstance running(name);
    int received = 0;
    running.onMessage = [&](const TInstanceMessage&) { ++received; };
    ASSERT_TRUE(running.Listen());
    for (const QByteArray& bytes : {QByteArray("garbage that is no frame"), frame("ORBIL1relative\0")}) {
        auto answered = std::async(std::launch::async, [&] {
            QLocalSocket socket;
            socket.connectToServer(name);
            if (!socket.waitForConnected(3000))
                return QByteArray("no connection");
            socket.write(bytes);
            socket.waitForBytesWritten(3000);
            socket.waitForReadyRead(4000); // the program drops the connection without an answer
            return socket.readAll();
        });
        EXPECT_EQ(wait(answered), QByteArray());
    }
    QTest::qWait(50);
    EXPECT_EQ(received, 0);
    // The program still serves well-formed messages.
    auto handed = std::async(std::launch::async, [&] { return TSingleInstance(name).HandOver({"/", {}}); });
    EXPECT_TRUE(wait(handed));
}

TEST_F(SingleInstance, NobodyListeningOrAStaleSocketFile)
{
    TSingleInstance first(name);
    EXPECT_FALSE(first.HandOver({"/", {"a"}})); // no program runs: this start opens its own window
    {
        TSingleInstance crashed(name);
        ASSERT_TRUE(crashed.Listen());
    }
    // What a program that crashed leaves behind: the socket file and a lock of a process gone.
    writeFile(dir.file("instance"), "");
    writeFile(dir.file("instance.lock"), "999999999\norbil\n\n");
    EXPECT_TRUE(first.Listen());
    EXPECT_TRUE(first.Listening());
    EXPECT_FALSE(TSingleInstance(name).Listen()); // held for as long as the program runs
}

TEST_F(SingleInstance, TheDefaultNameIsPerUser)
{
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir.path()));
    EXPECT_EQ(TSingleInstance::DefaultName(), QString::fromStdString(dir.file("orbil.instance")));
    qunsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(TSingleInstance::DefaultName().endsWith(QString("orbil-%1.instance").arg(getuid())));
    qputenv("XDG_RUNTIME_DIR", saved);
}
