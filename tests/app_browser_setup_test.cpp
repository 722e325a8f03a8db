// What the web-view helper sets in its environment before the browser engine starts: the user's choice
// for assistive technology kept, the engine's flags and its sandbox our own.
#include "webview/browser_setup.h"

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace orvik {
namespace {

// Sets or clears a variable for one case, and puts back what was there before.
class ScopedVariable {
public:
    // The old value is saved before set overwrites it, and an unset variable leaves before empty,
    // which the destructor turns back into unset.
    ScopedVariable(const char* name, std::optional<QByteArray> value) : name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            before = qgetenv(name);
        set(value);
    }
    ~ScopedVariable() { set(before); }

private:
    // No value and an empty value differ: the first removes the variable, the second leaves it set
    // to "".
    void set(const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name;
    std::optional<QByteArray> before;
};

std::optional<QByteArray> variable(const char* name)
{
    // qgetenv gives an empty array for an unset variable too, so this check is what tells unset
    // from empty.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

TEST(BrowserSetup, ExposesThePageToAssistiveTechnologyUnlessTheUserSaidOtherwise)
{
    const struct {
        std::optional<QByteArray> users;
        QByteArray set;
    } cases[] = {{std::nullopt, "1"}, {"0", "0"}, {"1", "1"}};
    for (const auto& c : cases) {
        // Made anew for each case, so what prepare_browser_engine does to this variable is undone
        // before the next one.
        ScopedVariable given("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", c.users);
        prepare_browser_engine();
        EXPECT_EQ(variable("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY"), c.set) << c.users.value_or("(unset)").data();
    }
}

// Flags and a debugging port from the environment would open the engine to other programs.
TEST(BrowserSetup, SetsItsOwnEngineFlagsInPlaceOfAnyGiven)
{
    const std::optional<QByteArray> given[] = {std::nullopt, "", "--remote-debugging-port=9222",
                                               "--remote-debugging-pipe --no-sandbox"};
    for (const auto& flags : given) {
        ScopedVariable users_flags("QTWEBENGINE_CHROMIUM_FLAGS", flags);
        ScopedVariable users_port("QTWEBENGINE_REMOTE_DEBUGGING", "9223");
        prepare_browser_engine();
        EXPECT_EQ(variable("QTWEBENGINE_CHROMIUM_FLAGS"), "--disable-gpu --log-level=3")
            << flags.value_or("(unset)").data();
        EXPECT_EQ(variable("QTWEBENGINE_REMOTE_DEBUGGING"), std::nullopt);
    }
}

// Chromium's sandbox is off only where it cannot start: for root.
TEST(BrowserSetup, SandboxOffOnlyForRoot)
{
    ScopedVariable users("QTWEBENGINE_DISABLE_SANDBOX", "1");
    prepare_browser_engine();
    EXPECT_EQ(variable("QTWEBENGINE_DISABLE_SANDBOX"), geteuid() == 0 ? std::optional<QByteArray>("1") : std::nullopt);
}

} // namespace
} // namespace orvik
