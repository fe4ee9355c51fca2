/*
 * Counts each request for a sound and plays it through an effect created on first use and kept in
 * the slot of the sound's enum value, which also indexes the file names and the counts.
 */
#include "ui/Sounds.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <numeric>

namespace velmora {

SoundPlayer::SoundPlayer(std::vector<std::string> folders) : folders_(std::move(folders)) {}

// Defined here, where QSoundEffect is a complete type, because the unique_ptrs must be able to
// delete it.
SoundPlayer::~SoundPlayer() = default;

bool SoundPlayer::HasOutput() { return !QMediaDevices::audioOutputs().isEmpty(); }

int SoundPlayer::AskedInAll() const { return std::accumulate(asked_.begin(), asked_.end(), 0); }

QString SoundPlayer::FileOf(Sound sound) const {
  const QString name = QString::fromUtf8(kSoundFolder) + QLatin1Char('/') +
                       QString::fromUtf8(kSoundFiles[static_cast<std::size_t>(sound)]);
  // The order of the folders decides: the first one holding the file wins.
  for (const std::string& folder : folders_) {
    const QString path = QString::fromStdString(folder) + QLatin1Char('/') + name;
    if (QFileInfo::exists(path)) return path;
  }
  return {};
}

void SoundPlayer::Play(Sound sound) {
  const auto index = static_cast<std::size_t>(sound);
  ++asked_[index];
  if (!HasOutput()) return;
  std::unique_ptr<QSoundEffect>& effect = effects_[index];
  if (!effect) {
    const QString file = FileOf(sound);
    // The slot stays empty, so the next request searches the folders again.
    if (file.isEmpty()) return;
    effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(file));
  }
  // A sound still loading or failed to load is skipped, not waited for.
  if (effect->status() == QSoundEffect::Error) return;
  effect->play();
}

}  // namespace velmora
