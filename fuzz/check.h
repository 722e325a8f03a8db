#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvik::fuzz {

// A text with every byte outside printable ASCII written as \xNN, so a failing input can be read
// from the log and pasted into a regression test.
inline std::string escaped(const std::string& text)
{
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            out += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            out += code;
        }
    }
    return "\"" + out + "\"";
}

// Stops the run at the first broken property; libFuzzer then keeps the input as a crash artifact.
[[noreturn]] inline void fail(const std::string& property, const std::string& detail)
{
    std::fprintf(stderr, "\n*** property broken: %s\n*** %s\n", property.c_str(), detail.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void require(bool holds, const std::string& property, const std::string& detail)
{
    if (!holds)
        fail(property, detail);
}

} // namespace orvik::fuzz
