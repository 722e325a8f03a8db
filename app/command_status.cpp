#include "app/command_status.h"

#include <iostream>

namespace orvik {

// Writes one line to the error stream and returns the matching exit status, so that a caller can
// return the call itself.
int usage(const QString& message)
{
    std::cerr << "orvik: " << message.toStdString() << " (see orvik --help)" << std::endl;
    return exit_status::usage_error;
}

int cannot_write(const QString& file, const QString& reason)
{
    std::cerr << "orvik: cannot write " << file.toStdString() << ": " << reason.toStdString() << std::endl;
    return exit_status::write_failed;
}

} // namespace orvik
