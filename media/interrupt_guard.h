#pragma once

namespace orvik {

// Has the signals that end the program at a user's request (SIGTERM, SIGINT, SIGHUP) wait for a file
// being written: the write finishes, or fails and is undone, and then the program ends as the signal
// asks. Outside a write they end it at once, as they always did. A signal that was ignored when the
// program started (nohup, a background job) stays ignored. Also ignores SIGXFSZ, so that a write beyond
// the file-size limit fails with its reason ("File too large") instead of ending the program.
// Called once, first thing in main.
void guard_writes_against_signals();

// While one lives, a signal that ends the program waits; the last to go lets it act. Lives on the
// stack of the code that has a file of its own half made (a ".part" beside the target).
class WriteInProgress {
public:
    WriteInProgress();
    ~WriteInProgress();
    WriteInProgress(const WriteInProgress&) = delete;
    WriteInProgress& operator=(const WriteInProgress&) = delete;
};

} // namespace orvik
