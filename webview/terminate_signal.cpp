/*
 * Turns SIGTERM and SIGINT into an ordinary quit: the handler writes a byte to one end of a socket
 * pair, and a notifier in the event loop reads it at the other and quits. Pair and notifier are
 * set up before the handlers, which need them.
 */
#include "webview/terminate_signal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace orvik {

namespace {

int signal_pipe[2] = {-1, -1};

// Only a write is safe inside a signal handler; the event loop reads it and quits.
void on_signal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(signal_pipe[0], &byte, 1);
}

} // namespace

void quit_on_terminate()
{
    // Without the pair no handler is installed, and both signals keep the effect they had.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signal_pipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t taken = read(signal_pipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

} // namespace orvik
