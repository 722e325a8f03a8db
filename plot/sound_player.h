#pragma once
#include <QString>
#include <memory>

#include "analysis/stereo_sound.h"

class QAudioSink;
class QBuffer;

namespace orvik {

class SaveNotice;

// Plays a sound from memory through the system's default audio output, one at a time. Where there
// is no output to play on, or the output fails, the window's notice says so, as for a failed save.
class SoundPlayer {
public:
    explicit SoundPlayer(SaveNotice& notice_);
    ~SoundPlayer();   // stops the sound still playing

    void play(const StereoSound& sound);   // in place of one still playing
    void stop();
    bool playing() const;                  // from play until stop, the sound's end or a failure

private:
    void cannot_play(const QString& reason);
    void follow_state();

    SaveNotice& notice;
    std::unique_ptr<QBuffer> pcm;       // the samples the output reads, in the sound's own layout
    std::unique_ptr<QAudioSink> sink;   // the output playing them, until the next play
};

} // namespace orvik
