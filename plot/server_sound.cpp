#include "plot/server_sound.h"

#include <QMetaObject>
#include <algorithm>
#include "plot/pulse_library.h"

namespace orvik {

namespace {

// A server that takes longer than this to answer is as good as none: the key's answer must come at once.
constexpr pa_usec_t answer_time = 2 * PA_USEC_PER_SEC;

bool ended_state(pa_context_state_t state)
{
    return state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED;
}

bool ended_state(pa_stream_state_t state)
{
    return state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED;
}

} // namespace

std::unique_ptr<ServerSound> ServerSound::start(const StereoSound& sound, std::function<void(End)> ended, QString& why)
{
    std::unique_ptr<ServerSound> played(new ServerSound(sound, std::move(ended)));
    why = played->connect_and_play();
    if (!why.isEmpty())
        played.reset();
    return played;
}

ServerSound::ServerSound(const StereoSound& sound, std::function<void(End)> ended_)
    : pcm(reinterpret_cast<const char*>(sound.samples.data()),
          reinterpret_cast<const char*>(sound.samples.data() + sound.samples.size()))
    , sample_rate(sound.sample_rate)
    , ended(std::move(ended_))
    , pa(pulse_library())
{
}

ServerSound::~ServerSound()
{
    if (!loop)
        return;
    pa->threaded_mainloop_lock(loop);
    if (deadline)
        pa->threaded_mainloop_get_api(loop)->time_free(deadline);
    if (stream) {
        pa->stream_set_state_callback(stream, nullptr, nullptr);
        pa->stream_set_write_callback(stream, nullptr, nullptr);
        pa->stream_disconnect(stream);
        pa->stream_unref(stream);
    }
    if (context) {
        pa->context_set_state_callback(context, nullptr, nullptr);
        pa->context_disconnect(context);
        pa->context_unref(context);
    }
    pa->threaded_mainloop_unlock(loop);
    pa->threaded_mainloop_stop(loop);
    pa->threaded_mainloop_free(loop);
}

QString ServerSound::connect_and_play()
{
    if (!pa)
        return "nessuna uscita audio";
    loop = pa->threaded_mainloop_new();
    if (!loop)
        return "nessuna uscita audio";
    pa->threaded_mainloop_lock(loop);
    QString why;
    if (pa->threaded_mainloop_start(loop) < 0 || !connect_to_server())
        why = "nessuna uscita audio";
    else if (!open_stream())
        why = "l'uscita audio non si apre";
    pa->threaded_mainloop_unlock(loop);
    return why;
}

// With the loop locked: waits for the server's answers until `done` holds or the server took too long.
bool ServerSound::wait_until(const std::function<bool()>& done)
{
    while (!done() && !timed_out)
        pa->threaded_mainloop_wait(loop);
    return done();
}

bool ServerSound::connect_to_server()
{
    context = pa->context_new(pa->threaded_mainloop_get_api(loop), "Orvik");
    if (!context)
        return false;
    pa->context_set_state_callback(context, on_context_state, this);
    // No server is started where none runs: that is the desktop's to decide.
    if (pa->context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return false;
    deadline = pa->context_rttime_new(
        context, pa->rtclock_now() + answer_time,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* self) {
            auto* sound = static_cast<ServerSound*>(self);
            sound->timed_out = true;
            sound->pa->threaded_mainloop_signal(sound->loop, 0);
        },
        this);
    const auto state = [this] { return pa->context_get_state(context); };
    wait_until([&] { return state() == PA_CONTEXT_READY || ended_state(state()); });
    return state() == PA_CONTEXT_READY;
}

bool ServerSound::open_stream()
{
    const pa_sample_spec format{PA_SAMPLE_S16LE, static_cast<uint32_t>(sample_rate), 2};
    stream = pa->stream_new(context, "Orvik: la parabola", &format, nullptr);
    if (!stream)
        return false;
    pa->stream_set_state_callback(stream, on_stream_state, this);
    pa->stream_set_write_callback(stream, on_writable, this);
    if (pa->stream_connect_playback(stream, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
        return false;
    const auto state = [this] { return pa->stream_get_state(stream); };
    wait_until([&] { return state() == PA_STREAM_READY || ended_state(state()); });
    return state() == PA_STREAM_READY;
}

void ServerSound::on_context_state(pa_context*, void* self)
{
    auto* sound = static_cast<ServerSound*>(self);
    sound->pa->threaded_mainloop_signal(sound->loop, 0);
}

// Once playing, a stream that fails has lost its server (stopped, or killed mid-sound).
void ServerSound::on_stream_state(pa_stream* stream, void* self)
{
    auto* sound = static_cast<ServerSound*>(self);
    if (sound->pa->stream_get_state(stream) == PA_STREAM_FAILED)
        sound->tell(End::failed);
    sound->pa->threaded_mainloop_signal(sound->loop, 0);
}

void ServerSound::on_writable(pa_stream*, size_t bytes, void* self)
{
    static_cast<ServerSound*>(self)->write_more(bytes);
}

// The server asks for as many bytes as its buffer has room for; when all are written, it is asked to
// say when it has played them.
void ServerSound::write_more(size_t bytes)
{
    const size_t left = pcm.size() - written;
    const size_t now = std::min(bytes, left);
    if (now > 0) {
        pa->stream_write(stream, pcm.data() + written, now, nullptr, 0, PA_SEEK_RELATIVE);
        written += now;
    }
    if (written == pcm.size() && !draining) {
        draining = true;
        pa_operation* drain = pa->stream_drain(stream, on_drained, this);
        if (drain)
            pa->operation_unref(drain);
    }
}

void ServerSound::on_drained(pa_stream*, int success, void* self)
{
    static_cast<ServerSound*>(self)->tell(success ? End::played : End::failed);
}

// Called on the server's thread; the end is told on the thread that started the sound. The call is
// copied: what it calls may end this sound, and this object with it.
void ServerSound::tell(End end)
{
    if (told)
        return;
    told = true;
    QMetaObject::invokeMethod(
        &events, [call = ended, end] { call(end); }, Qt::QueuedConnection);
}

} // namespace orvik
