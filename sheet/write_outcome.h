#pragma once
#include <QString>

namespace orvik {

// Whether a file was written, and if not, why, in words for the user ("permission denied").
struct WriteOutcome {
    bool written = false;
    QString reason;

    static WriteOutcome done() { return {true, {}}; }
    static WriteOutcome failed(const QString& why) { return {false, why}; }
};

} // namespace orvik
