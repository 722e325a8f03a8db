#include "plot/sound_player.h"

#include "plot/window_notice.h"
#include "plot/server_sound.h"

namespace orvik {

SoundPlayer::SoundPlayer(WindowNotice& notice_) : notice(notice_) {}

SoundPlayer::~SoundPlayer()
{
    if (sounding == this)
        sounding = nullptr;
}

// Each sound asks the system for its audio output anew: a server that was missing or has come back
// since the last sound is found as it is now.
void SoundPlayer::play(const StereoSound& sound)
{
    if (sounding)
        sounding->stop();
    sounding = this;
    QString why;
    playing_now = ServerSound::start(sound, [this](ServerSound::End end) { on_end(end); }, why);
    if (!playing_now)
        cannot_play(why);
}

void SoundPlayer::stop()
{
    playing_now.reset();
}

bool SoundPlayer::playing() const
{
    return playing_now != nullptr;
}

void SoundPlayer::on_end(ServerSound::End end)
{
    playing_now.reset();
    if (end == ServerSound::End::failed)
        cannot_play("l'uscita audio si è interrotta");
}

void SoundPlayer::cannot_play(const QString& reason)
{
    notice.say("Impossibile riprodurre il suono: " + reason);
}

} // namespace orvik
