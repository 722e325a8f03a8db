#include "webview/browser_setup.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QtGlobal>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
// In sanitizer builds: Chromium inside Qt WebEngine frees some of its objects with a sized delete
// that names another size than the allocation had. That is in the engine, not in this program,
// and would stop the helper before it shows anything; every other check stays on.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
#endif

namespace orvik {

namespace {

void set_unless_set(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name))
        qputenv(name, value);
}

} // namespace

void prepare_browser_engine()
{
    // The engine reports its graphics set-up on every start; that is not for the user.
    QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");

    // The page is a short text: software drawing is enough, and it works where no GPU
    // or GL driver is usable (virtual displays, remote sessions). These flags are the only ones: a
    // flag or a debugging port from the environment would open the engine to other programs, and as
    // root that engine runs without its sandbox.
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --log-level=3");
    qunsetenv("QTWEBENGINE_REMOTE_DEBUGGING");

    // On Linux the engine shows assistive technology an empty document unless this is set; with it,
    // the engine builds the page's accessible content once a screen reader is active, and not
    // before. A value the user set stays.
    set_unless_set("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", "1");

    // Chromium refuses to start as root with its sandbox on. Only then is the sandbox
    // switched off: the helper shows one page of ours or of the configured site, with no scripts
    // and no way to any other page, and as root nothing would be gained by refusing to show it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    else
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
}

} // namespace orvik
