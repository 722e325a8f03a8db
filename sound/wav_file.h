#pragma once
#include <string>

#include "sound/stereo_sound.h"

namespace orvik {

// The bytes of a canonical WAV file of the sound: the RIFF header with its 16-byte PCM format chunk
// (two channels, 16 bits), then the data chunk with every whole frame, little-endian on any machine.
// In a std::string so that they go to a file as they are (QByteArray::fromStdString). A sound must
// stay under 4 GiB, which a WAV file cannot exceed.
std::string wav_file_bytes(const StereoSound& sound);

} // namespace orvik
