#pragma once
#include <QString>
#include <optional>
#include <utility>

namespace orvik {

// Why something could not be done, in a few words the user can act on: the system's own reason ("No
// space left on device") or Orvik's ("--size 0x5: give WxH in pixels ...").
struct Failure {
    QString reason;
};

// What everything that can fail gives back: the value, or the reason there is none. Outcome<> is
// something done, or the reason it could not be.
template <typename T = void> class [[nodiscard]] Outcome {
public:
    Outcome(T value) : value_(std::move(value)) { }
    Outcome(Failure failure) : reason_(std::move(failure.reason)) { }

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const QString& reason() const { return reason_; } // empty when ok

private:
    std::optional<T> value_;
    QString reason_;
};

template <> class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default; // done
    Outcome(Failure failure) : ok_(false), reason_(std::move(failure.reason)) { }

    bool ok() const { return ok_; }
    const QString& reason() const { return reason_; } // empty when ok

private:
    bool ok_ = true;
    QString reason_;
};

} // namespace orvik
