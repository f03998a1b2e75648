// Termination signals.
#include "TerminationSignals.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP};
int sockets[2] = {-1, -1}; // [0] written by the handler, [1] read by the notifier

void handler(int signal)
{
    // The handler can run between any two statements of the interrupted code, and write may change
    // errno, so the old value is put back before returning.
    const int saved = errno;
    const char number = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(sockets[0], &number, 1);
    errno = saved;
}

} // namespace

TTerminationSignals::TTerminationSignals()
{
    // Non-blocking sockets end the read loop below once the pair is empty, and a full pair drops
    // the byte rather than blocking inside the handler; if the pair cannot be made, no handler is
    // installed.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets) != 0)
        return;
    notifier_ = new QSocketNotifier(sockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char number = 0;
        while (::read(sockets[1], &number, 1) == 1)
            if (onSignal)
                onSignal(number);
    });
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // With SA_RESTART, system calls that the signal interrupts are resumed instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

TTerminationSignals::~TTerminationSignals()
{
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    if (sockets[0] >= 0) {
        delete notifier_;
        ::close(sockets[0]);
        ::close(sockets[1]);
        sockets[0] = sockets[1] = -1;
    }
}
