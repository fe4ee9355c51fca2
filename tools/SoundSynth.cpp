#include "tools/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace velmora::soundgen {
namespace {

// A tone gliding from one pitch to another, with some noise for the splash
// of a shot; each starts where the previous one ended.
struct Tone {
  double fromHz, toHz;
  int ms;
  double noise;  // 0 a pure tone .. 1 noise alone
  double level;  // of full scale
};

struct SoundDef {
  Sound sound;
  std::vector<Tone> tones;
};

// One row a sound, in the order of Sound. A move is a short soft blip; a
// battle won rises, one lost falls, both lost is a low noisy thud; a
// landing and the end of a game are short fanfares, the landing the brighter.
const std::vector<SoundDef>& Sounds() {
  static const std::vector<SoundDef> kSounds = {
      {Sound::Move, {{520, 440, 90, 0.05, 0.35}}},
      {Sound::Won, {{440, 440, 90, 0.1, 0.45}, {660, 880, 160, 0.05, 0.45}}},
      {Sound::Lost, {{440, 440, 90, 0.15, 0.45}, {330, 196, 220, 0.1, 0.45}}},
      {Sound::BothLost, {{180, 90, 260, 0.55, 0.55}}},
      {Sound::Landing,
       {{523, 523, 110, 0, 0.4},
        {659, 659, 110, 0, 0.4},
        {784, 784, 110, 0, 0.4},
        {1047, 1047, 260, 0, 0.4}}},
      {Sound::GameEnd, {{392, 392, 150, 0, 0.4}, {330, 330, 150, 0, 0.4}, {262, 262, 300, 0, 0.4}}},
  };
  return kSounds;
}

// A small linear congruential source: the noise is the same on every run.
class Noise {
 public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
  }

 private:
  std::uint32_t state_ = 0x5eed;
};

void PutLittle(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<std::int16_t> Synthesise(Sound sound) {
  const SoundDef& def = Sounds().at(static_cast<std::size_t>(sound));
  std::vector<std::int16_t> samples;
  Noise noise;
  double phase = 0;
  for (const Tone& tone : def.tones) {
    const int n = tone.ms * kSampleRate / 1000;
    // 5 ms of attack and an exponential decay: no click at either end.
    const int attack = kSampleRate / 200;
    for (int i = 0; i < n; ++i) {
      const double t = static_cast<double>(i) / n;
      const double hz = tone.fromHz + (tone.toHz - tone.fromHz) * t;
      phase += 2 * std::numbers::pi * hz / kSampleRate;
      const double envelope =
          std::min(1.0, static_cast<double>(i) / attack) * std::exp(-3.0 * t) * (1.0 - t);
      const double wave = (1 - tone.noise) * std::sin(phase) + tone.noise * noise.Next();
      samples.push_back(
          static_cast<std::int16_t>(std::lround(32767 * tone.level * envelope * wave)));
    }
  }
  return samples;
}

std::vector<std::uint8_t> WavFile(const std::vector<std::int16_t>& samples) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  auto tag = [&](const char* four) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(four[i]));
  };
  tag("RIFF");
  PutLittle(out, 36 + dataBytes, 4);
  tag("WAVE");
  tag("fmt ");
  PutLittle(out, 16, 4);               // the size of the PCM format block
  PutLittle(out, 1, 2);                // PCM
  PutLittle(out, 1, 2);                // mono
  PutLittle(out, kSampleRate, 4);      // samples a second
  PutLittle(out, kSampleRate * 2, 4);  // bytes a second
  PutLittle(out, 2, 2);                // bytes a frame
  PutLittle(out, 16, 2);               // bits a sample
  tag("data");
  PutLittle(out, dataBytes, 4);
  for (const std::int16_t s : samples) PutLittle(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

}  // namespace velmora::soundgen
