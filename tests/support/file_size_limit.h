#pragma once
// A disk that fills up while a file is written, as a test can have it without a disk of its own.
#include <csignal>
#include <sys/resource.h>

namespace orvik::testing {

// While it lives, no file of this process may grow beyond `bytes`: a longer write takes the bytes up
// to there and the next one fails (EFBIG), just as a write stops part way on a disk that fills up.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : signal_before(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limited = before;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal_before);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*signal_before)(int);   // the signal the limit sends is ignored meanwhile, or it would end the test
    rlimit before{};
};

} // namespace orvik::testing
