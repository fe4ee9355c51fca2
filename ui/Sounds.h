#pragma once
// Plays the game's sounds (ui/SoundNames.h) from the data folder's sounds/,
// each loaded on its first use. Where there is no audio output (no sound
// server, the offscreen platform) or no file, a sound is silence: never a
// box, never an error. The volume is the desktop's: each effect plays at
// full volume of its stream, which the system's mixer sets.
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/SoundNames.h"

class QSoundEffect;

namespace velmora {

class SoundPlayer {
 public:
  explicit SoundPlayer(std::vector<std::string> folders);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void Play(Sound sound);

  // Whether a sound can be heard at all: an audio output is there.
  static bool HasOutput();
  // The sounds asked for, heard or not, and the last of them.
  int Asked(Sound sound) const { return asked_[static_cast<std::size_t>(sound)]; }
  int AskedInAll() const;

 private:
  QString FileOf(Sound sound) const;

  std::vector<std::string> folders_;
  std::array<std::unique_ptr<QSoundEffect>, kSoundCount> effects_;
  std::array<int, kSoundCount> asked_{};
};

}  // namespace velmora
