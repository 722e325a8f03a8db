#pragma once
#include <pulse/pulseaudio.h>

namespace orvik {

// The sound server's client library, opened the first time a sound plays: a program that only draws
// (a figure written from the command line, say) never loads it, nor the dozen libraries it brings.
// Every entry is the library's function of the same name without its "pa_".
struct PulseLibrary {
    decltype(&::pa_threaded_mainloop_new) threaded_mainloop_new;
    decltype(&::pa_threaded_mainloop_free) threaded_mainloop_free;
    decltype(&::pa_threaded_mainloop_start) threaded_mainloop_start;
    decltype(&::pa_threaded_mainloop_stop) threaded_mainloop_stop;
    decltype(&::pa_threaded_mainloop_lock) threaded_mainloop_lock;
    decltype(&::pa_threaded_mainloop_unlock) threaded_mainloop_unlock;
    decltype(&::pa_threaded_mainloop_wait) threaded_mainloop_wait;
    decltype(&::pa_threaded_mainloop_signal) threaded_mainloop_signal;
    decltype(&::pa_threaded_mainloop_get_api) threaded_mainloop_get_api;
    decltype(&::pa_context_new) context_new;
    decltype(&::pa_context_set_state_callback) context_set_state_callback;
    decltype(&::pa_context_connect) context_connect;
    decltype(&::pa_context_get_state) context_get_state;
    decltype(&::pa_context_disconnect) context_disconnect;
    decltype(&::pa_context_unref) context_unref;
    decltype(&::pa_context_rttime_new) context_rttime_new;
    decltype(&::pa_rtclock_now) rtclock_now;
    decltype(&::pa_stream_new) stream_new;
    decltype(&::pa_stream_set_state_callback) stream_set_state_callback;
    decltype(&::pa_stream_set_write_callback) stream_set_write_callback;
    decltype(&::pa_stream_connect_playback) stream_connect_playback;
    decltype(&::pa_stream_get_state) stream_get_state;
    decltype(&::pa_stream_write) stream_write;
    decltype(&::pa_stream_drain) stream_drain;
    decltype(&::pa_stream_disconnect) stream_disconnect;
    decltype(&::pa_stream_unref) stream_unref;
    decltype(&::pa_operation_unref) operation_unref;
};

// The library's functions, loaded once and kept for the rest of the process; null when the library or
// one of its functions is missing.
const PulseLibrary* pulse_library();

// Whether the library is in the process already (only tests ask).
bool pulse_library_loaded();

} // namespace orvik
