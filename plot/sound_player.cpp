#include "plot/sound_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>

#include "figure/message_scope.h"
#include "plot/window_notice.h"

namespace orvik {

namespace {

// Asking for the audio outputs where no sound server runs makes the toolkit warn on the console, once
// a process, that it could not connect; the window's notice says the same to its user in words.
void quiet_sound_server_remark(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith("PulseAudioService: "))
        return;
    MessageScope::pass_on(type, context, message);
}

QAudioDevice default_output()
{
    const MessageScope quiet(quiet_sound_server_remark);
    return QMediaDevices::defaultAudioOutput();
}

QAudioFormat format_of(const StereoSound& sound)
{
    QAudioFormat format;
    format.setSampleRate(sound.sample_rate);
    format.setChannelCount(2);
    format.setChannelConfig(QAudioFormat::ChannelConfigStereo);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QByteArray pcm_bytes(const StereoSound& sound)
{
    return QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      static_cast<qsizetype>(sound.samples.size() * sizeof(sound.samples[0])));
}

} // namespace

SoundPlayer::~SoundPlayer()
{
    let_go();
    if (sounding == this)
        sounding = nullptr;
}

void SoundPlayer::play(const StereoSound& sound)
{
    if (sounding)
        sounding->let_go();
    sounding = this;
    const QAudioDevice output = default_output();
    if (output.isNull()) {
        cannot_play("no audio output is available");
        return;
    }
    const QAudioFormat format = format_of(sound);
    if (!output.isFormatSupported(format)) {
        cannot_play("the audio output plays no 16-bit stereo at " + QString::number(sound.sample_rate) + " Hz");
        return;
    }
    sink = new QAudioSink(output, format);
    auto* pcm = new QBuffer(sink);
    pcm->setData(pcm_bytes(sound));
    pcm->open(QIODevice::ReadOnly);
    sink->start(pcm);
    if (sink->state() == QAudio::StoppedState || sink->error() == QAudio::OpenError) {
        let_go();
        cannot_play("the audio output could not be opened");
        return;
    }
    follow_state();
}

void SoundPlayer::stop()
{
    if (sink)
        sink->stop();
}

bool SoundPlayer::playing() const
{
    return sink && sink->state() != QAudio::StoppedState;
}

// An output is deleted from the event loop, never at once: deleting one runs the event loop inside,
// which must not happen while the window it belongs to is half gone, or inside a key's handler.
void SoundPlayer::let_go()
{
    if (!sink)
        return;
    sink->disconnect();   // its last changes of state concern no window any more
    sink->stop();
    sink->deleteLater();
    sink = nullptr;
}

void SoundPlayer::cannot_play(const QString& reason)
{
    notice.say("Orvik: cannot play the sound: " + reason);
}

// At the sound's end the output runs out of samples and goes idle; stopping it then frees the device.
// An output that stops by itself on an error has failed part way.
void SoundPlayer::follow_state()
{
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [this](QAudio::State state) {
        if (state == QAudio::IdleState)
            sink->stop();
        else if (state == QAudio::StoppedState && (sink->error() == QAudio::IOError || sink->error() == QAudio::FatalError))
            cannot_play("the audio output failed");
    });
}

} // namespace orvik
