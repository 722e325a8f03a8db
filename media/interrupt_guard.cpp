#include "media/interrupt_guard.h"

#include <atomic>
#include <csignal>

// What runs in the handler is safe in a signal handler: lock-free atomics, sigaction and raise. The
// handler may run on any thread, so it never touches the file itself: the writer, on the main thread,
// acts on the signal once its file is whole or gone.
namespace orvik {

namespace {

constexpr int ending_signals[] = {SIGTERM, SIGINT, SIGHUP};

std::atomic<int> writes_in_progress{0};
std::atomic<int> waiting_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Ends the program as the signal would have without Orvik's handler.
void end_by(int signal_number)
{
    struct sigaction plain { };
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(signal_number, &plain, nullptr);
    raise(signal_number);
}

// Either the writer sees the waiting signal when its write ends, or the handler sees the write ended
// and takes the signal back: whichever exchange finds it acts on it, exactly once.
void on_ending_signal(int signal_number)
{
    if (writes_in_progress.load() == 0) {
        end_by(signal_number);
        return;
    }
    waiting_signal.store(signal_number);
    if (writes_in_progress.load() == 0 && waiting_signal.exchange(0) != 0)
        end_by(signal_number);
}

bool ignored_from_the_start(int signal_number)
{
    struct sigaction standing { };
    return sigaction(signal_number, nullptr, &standing) == 0 && standing.sa_handler == SIG_IGN;
}

} // namespace

void guard_writes_against_signals()
{
    std::signal(SIGXFSZ, SIG_IGN);
    struct sigaction guarded { };
    guarded.sa_handler = on_ending_signal;
    sigemptyset(&guarded.sa_mask);
    for (const int signal_number : ending_signals)
        sigaddset(&guarded.sa_mask, signal_number);
    guarded.sa_flags = SA_RESTART; // the write's own system calls go on where they were
    for (const int signal_number : ending_signals) {
        if (!ignored_from_the_start(signal_number))
            sigaction(signal_number, &guarded, nullptr);
    }
}

WriteInProgress::WriteInProgress()
{
    writes_in_progress.fetch_add(1);
}

WriteInProgress::~WriteInProgress()
{
    if (writes_in_progress.fetch_sub(1) != 1)
        return;
    const int waiting = waiting_signal.exchange(0);
    if (waiting != 0)
        end_by(waiting);
}

} // namespace orvik
