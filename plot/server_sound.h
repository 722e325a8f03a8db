#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "sound/stereo_sound.h"

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace orvik {

struct PulseLibrary;

// One sound played through a connection of its own to the system's sound server (PulseAudio, or
// PipeWire's pulse server), made when the sound starts. A server that was missing, or has been
// stopped and started again since the last sound, is thus found as it is now.
class ServerSound {
public:
    enum class End { played, failed };

    // Connects and starts the sound; `ended` is called on this thread, from its event loop, when the
    // sound has played to its end or the server failed part way. Null when it cannot start, with the
    // reason in `why`.
    static std::unique_ptr<ServerSound> start(const StereoSound& sound, std::function<void(End)> ended, QString& why);
    ~ServerSound(); // stops the sound and closes the connection
    ServerSound(const ServerSound&) = delete;
    ServerSound& operator=(const ServerSound&) = delete;

private:
    ServerSound(const StereoSound& sound, std::function<void(End)> ended);
    QString connect_and_play();
    bool connect_to_server();
    bool open_stream();
    bool wait_until(const std::function<bool()>& done);
    void write_more(size_t bytes);
    void tell(End end);

    static void on_context_state(pa_context* context, void* self);
    static void on_stream_state(pa_stream* stream, void* self);
    static void on_writable(pa_stream* stream, size_t bytes, void* self);
    static void on_drained(pa_stream* stream, int success, void* self);

    std::vector<char> pcm;
    int sample_rate;
    size_t written = 0;
    bool draining = false;
    bool told = false;
    bool timed_out = false;
    std::function<void(End)> ended;
    QObject events; // where the server's thread posts the end; what is posted dies with it

    const PulseLibrary* pa; // null when the system has no sound server's library

    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_time_event* deadline = nullptr;
};

} // namespace orvik
