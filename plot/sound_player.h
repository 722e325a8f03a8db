#pragma once
#include <QString>
#include <memory>

#include "sound/stereo_sound.h"
#include "plot/server_sound.h"

namespace orvik {

class WindowNotice;

// Plays a sound from memory through the system's default audio output, one at a time in the whole
// program: a window's sound starts in place of whatever any window was playing, since two traces at
// once could not be told apart. Where there is no output to play on, or the output fails, the
// window's notice says so, as for a failed save.
class SoundPlayer {
public:
    explicit SoundPlayer(WindowNotice& notice_);
    ~SoundPlayer();   // stops the sound still playing
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const StereoSound& sound);   // in place of one still playing
    void stop();
    bool playing() const;                  // from play until stop, the sound's end or a failure

private:
    void cannot_play(const QString& reason);
    void on_end(ServerSound::End end);

    WindowNotice& notice;
    std::unique_ptr<ServerSound> playing_now;   // the latest sound, until it ends, stops or the next starts
    static inline SoundPlayer* sounding = nullptr;   // the player whose sound was started last
};

} // namespace orvik
