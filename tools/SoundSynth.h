#pragma once
// The game's sounds, synthesised: each a few short tones with a soft attack
// and decay, 16-bit mono PCM in a WAV file. The same bytes on every run, so
// that a build's sounds are its source's.
#include <cstdint>
#include <vector>

#include "ui/SoundNames.h"

namespace velmora::soundgen {

inline constexpr int kSampleRate = 22050;

// The samples of one sound.
std::vector<std::int16_t> Synthesise(Sound sound);
// A whole WAV file (RIFF, "fmt " for PCM, "data") holding those samples.
std::vector<std::uint8_t> WavFile(const std::vector<std::int16_t>& samples);

}  // namespace velmora::soundgen
