/*
 * Opens the PulseAudio client library at run time and fills a table with its functions, so that
 * the program starts without it. The first call of pulse_library does the loading and later calls
 * return the same result. The table is handed out only when complete, so a caller checks one
 * pointer for null and not each entry.
 */
#include "plot/pulse_library.h"
#include <dlfcn.h>

namespace orvik {
namespace {

// Both the loading and the check for presence use this name, so they speak of the same library.
constexpr const char* library_file = "libpulse.so.0";

// The function type is deduced from the table's field, which takes it from the library's own
// header, so the cast needs no signature written out.
template <typename Function> bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Stops at the first name not found. A field added to PulseLibrary needs its line here too, or it
// stays null while the load still counts as good.
bool resolve_all(void* library, PulseLibrary& pa)
{
    return resolve(library, "pa_threaded_mainloop_new", pa.threaded_mainloop_new) &&
           resolve(library, "pa_threaded_mainloop_free", pa.threaded_mainloop_free) &&
           resolve(library, "pa_threaded_mainloop_start", pa.threaded_mainloop_start) &&
           resolve(library, "pa_threaded_mainloop_stop", pa.threaded_mainloop_stop) &&
           resolve(library, "pa_threaded_mainloop_lock", pa.threaded_mainloop_lock) &&
           resolve(library, "pa_threaded_mainloop_unlock", pa.threaded_mainloop_unlock) &&
           resolve(library, "pa_threaded_mainloop_wait", pa.threaded_mainloop_wait) &&
           resolve(library, "pa_threaded_mainloop_signal", pa.threaded_mainloop_signal) &&
           resolve(library, "pa_threaded_mainloop_get_api", pa.threaded_mainloop_get_api) &&
           resolve(library, "pa_context_new", pa.context_new) &&
           resolve(library, "pa_context_set_state_callback", pa.context_set_state_callback) &&
           resolve(library, "pa_context_connect", pa.context_connect) &&
           resolve(library, "pa_context_get_state", pa.context_get_state) &&
           resolve(library, "pa_context_disconnect", pa.context_disconnect) &&
           resolve(library, "pa_context_unref", pa.context_unref) &&
           resolve(library, "pa_context_rttime_new", pa.context_rttime_new) &&
           resolve(library, "pa_rtclock_now", pa.rtclock_now) && resolve(library, "pa_stream_new", pa.stream_new) &&
           resolve(library, "pa_stream_set_state_callback", pa.stream_set_state_callback) &&
           resolve(library, "pa_stream_set_write_callback", pa.stream_set_write_callback) &&
           resolve(library, "pa_stream_connect_playback", pa.stream_connect_playback) &&
           resolve(library, "pa_stream_get_state", pa.stream_get_state) &&
           resolve(library, "pa_stream_write", pa.stream_write) &&
           resolve(library, "pa_stream_drain", pa.stream_drain) &&
           resolve(library, "pa_stream_disconnect", pa.stream_disconnect) &&
           resolve(library, "pa_stream_unref", pa.stream_unref) &&
           resolve(library, "pa_operation_unref", pa.operation_unref);
}

// Never closed: the library starts threads of its own and registers handlers that outlive a sound.
const PulseLibrary* load()
{
    // RTLD_NOW binds the library's symbols at once, so one that cannot be bound fails here and not
    // in the middle of a sound.
    void* library = dlopen(library_file, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return nullptr;
    // Static, since the pointer returned must stay valid after this function ends.
    static PulseLibrary pa;
    return resolve_all(library, pa) ? &pa : nullptr;
}

} // namespace

const PulseLibrary* pulse_library()
{
    // Initialised once, even with several threads calling. A null result is kept as well, so a
    // failed load is not tried again in this process.
    static const PulseLibrary* loaded = load();
    return loaded;
}

bool pulse_library_loaded()
{
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it.
    void* library = dlopen(library_file, RTLD_NOW | RTLD_NOLOAD);
    if (library)
        dlclose(library); // only the reference this call took
    return library != nullptr;
}

} // namespace orvik
