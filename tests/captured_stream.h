#pragma once
// What the program writes to the console, kept for the test to read.
#include <ostream>
#include <sstream>
#include <string>

namespace orvik::testing {

// Sends everything written to `stream` (std::cout, std::cerr) into a string for as long as it lives.
class CapturedStream {
public:
    explicit CapturedStream(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(text_.rdbuf())) {}
    ~CapturedStream() { stream_.rdbuf(old_); }
    CapturedStream(const CapturedStream&) = delete;
    CapturedStream& operator=(const CapturedStream&) = delete;

    std::string str() const { return text_.str(); }
    void clear() { text_.str(""); }

private:
    std::ostream& stream_;
    std::ostringstream text_;   // declared before old_: it must exist when old_ is initialised
    std::streambuf* old_;
};

} // namespace orvik::testing
