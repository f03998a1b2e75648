// SIGTERM and SIGHUP (a logout without a session manager, `kill`) turned into a call on the
// user-interface thread, so that the program can keep what it holds before it ends. The handler
// only writes the signal's number into a socket pair that a notifier reads in the event loop.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class TTerminationSignals : public QObject {
public:
    // Installs the handlers; one object at a time.
    TTerminationSignals();
    // Puts the default handlers back.
    ~TTerminationSignals() override;
    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

    // The signal's number, on the user-interface thread.
    std::function<void(int signal)> onSignal;

private:
    QSocketNotifier* notifier_ = nullptr;
};
