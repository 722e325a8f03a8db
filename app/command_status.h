#pragma once
// What Orvik's command line exits with, and the one line it writes when it refuses, for every kind of
// file it writes: the help and the README name these.
#include <QString>

namespace orvik {

namespace exit_status {
constexpr int written = 0;      // the file is in place
constexpr int write_failed = 1; // nothing was written, for the reason on the error stream
constexpr int usage_error = 2;  // the arguments ask for nothing Orvik can do
} // namespace exit_status

// "orvik: MESSAGE (see orvik --help)" on the error stream; the status of a usage error.
int usage(const QString& message);

// "orvik: cannot write FILE: REASON" on the error stream; the status of a failed write.
int cannot_write(const QString& file, const QString& reason);

} // namespace orvik
