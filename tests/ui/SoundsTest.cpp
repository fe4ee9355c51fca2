#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "game/Record.h"
#include "tests/ui/QtTestEnvironment.h"
#include "tools/SoundSynth.h"
#include "ui/MainWindow.h"
#include "ui/QtPlatform.h"
#include "ui/SoundCue.h"
#include "ui/Sounds.h"
#include "ui/SurfaceView.h"

namespace velmora {
namespace {

constexpr Sound kAllSounds[] = {Sound::Move,     Sound::Won,     Sound::Lost,
                                Sound::BothLost, Sound::Landing, Sound::GameEnd};

std::uint32_t Little(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = v << 8 | b.at(at + i);
  return v;
}

class SoundFile : public ::testing::TestWithParam<Sound> {};

// Each sound is a well-formed PCM WAV of a few hundred milliseconds that
// starts and ends without a click, is heard, and is the same on every run;
// the build's data folder holds exactly those bytes.
TEST_P(SoundFile, IsAShortDeterministicPcmWavTheBuildWrote) {
  const std::vector<std::int16_t> samples = soundgen::Synthesise(GetParam());
  const std::vector<std::uint8_t> wav = soundgen::WavFile(samples);
  ASSERT_GE(wav.size(), 44u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(Little(wav, 4, 4), wav.size() - 8);
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(Little(wav, 16, 4), 16u);
  EXPECT_EQ(Little(wav, 20, 2), 1u) << "PCM";
  EXPECT_EQ(Little(wav, 22, 2), 1u) << "mono";
  EXPECT_EQ(Little(wav, 24, 4), std::uint32_t(soundgen::kSampleRate));
  EXPECT_EQ(Little(wav, 28, 4), std::uint32_t(soundgen::kSampleRate * 2));
  EXPECT_EQ(Little(wav, 32, 2), 2u);
  EXPECT_EQ(Little(wav, 34, 2), 16u);
  EXPECT_EQ(std::string(wav.begin() + 36, wav.begin() + 40), "data");
  EXPECT_EQ(Little(wav, 40, 4), samples.size() * 2);
  EXPECT_EQ(wav.size(), 44 + samples.size() * 2);

  const double ms = 1000.0 * samples.size() / soundgen::kSampleRate;
  EXPECT_GE(ms, 80);
  EXPECT_LE(ms, 800);
  int peak = 0;
  for (const std::int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
  EXPECT_GT(peak, 32767 / 5) << "heard";
  EXPECT_LT(std::abs(int(samples.front())), 200) << "no click at the start";
  EXPECT_LT(std::abs(int(samples.back())), 200) << "no click at the end";

  EXPECT_EQ(soundgen::Synthesise(GetParam()), samples);
  std::ifstream in;
  std::string built;
  for (const std::string& folder : GameDataFolders()) {
    built = folder + "/" + kSoundFolder + "/" + kSoundFiles[static_cast<std::size_t>(GetParam())];
    in.open(built, std::ios::binary);
    if (in) break;
  }
  ASSERT_TRUE(in) << "no data folder holds " << built;
  const std::vector<std::uint8_t> onDisk{std::istreambuf_iterator<char>(in), {}};
  EXPECT_EQ(onDisk, wav) << built;
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundFile, ::testing::ValuesIn(kAllSounds), [](const auto& param) {
  std::string name = kSoundFiles[static_cast<std::size_t>(param.param)];
  name = name.substr(0, name.find('.'));
  std::erase(name, '-');
  return name;
});

TEST(Sounds, EverySoundIsItsOwn) {
  std::set<std::vector<std::int16_t>> distinct;
  for (const Sound s : kAllSounds) distinct.insert(soundgen::Synthesise(s));
  EXPECT_EQ(distinct.size(), std::size(kAllSounds));
}

// A battle sounds as the player has it: the computer's win is the player's loss.
TEST(Sounds, AMoveSoundsAsThePlayerHasItsBattle) {
  struct Case {
    bool com;
    Long target;
    Integer battle;
    Sound sound;
  };
  const Case cases[] = {
      {false, 0, 3, Sound::Move},      {false, 0, 0, Sound::Move},  // onto an empty cell
      {false, 20, 3, Sound::Move},                                  // in without a fight
      {false, 20, 1, Sound::Won},      {false, 20, 0, Sound::Lost}, {false, 20, 2, Sound::BothLost},
      {false, 20, 7, Sound::BothLost}, {true, 4, 1, Sound::Lost},   {true, 4, 0, Sound::Won},
      {true, 4, 2, Sound::BothLost},   {true, 0, 3, Sound::Move},
  };
  for (const Case& c : cases) {
    RecordedMove m;
    m.com = c.com;
    m.target = c.target;
    m.battle = c.battle;
    EXPECT_EQ(SoundOfMove(m), c.sound) << c.com << " " << c.target << " " << c.battle;
  }
}

TEST(Sounds, TheCueFollowsWhatTheStateTellsHappened) {
  GameState s;
  s.Record.serial = 1;
  SoundCue cue;
  auto move = [&](Integer battle) {
    RecordedMove m;
    m.target = 20;
    m.battle = battle;
    s.Record.moves.push_back(m);
  };
  move(1);
  EXPECT_EQ(cue.Follow(s), std::nullopt) << "the first look only takes note";
  move(0);
  EXPECT_EQ(cue.Follow(s), Sound::Lost);
  EXPECT_EQ(cue.Follow(s), std::nullopt) << "nothing new";
  s.Record.moves.pop_back();
  EXPECT_EQ(cue.Follow(s), std::nullopt) << "a take-back";

  s.Record.serial = 2;  // a resumed game, read back whole
  for (int i = 0; i < 4; ++i) move(1);
  EXPECT_EQ(cue.Follow(s), std::nullopt);

  s.Record.serial = 3;  // a new game's first move
  s.Record.moves.clear();
  move(2);
  EXPECT_EQ(cue.Follow(s), Sound::BothLost);

  // A landing: its end box opens before the move is taken down, and the
  // end is what is heard, once.
  s.EndedBy = s.Record.end = EndRule::PlayerLanded;
  EXPECT_EQ(cue.Follow(s), Sound::Landing);
  move(1);
  EXPECT_EQ(cue.Follow(s), std::nullopt) << "the landing move itself";
  move(1);  // an end and a move seen at once: the end
  s.EndedBy = s.Record.end = EndRule::ComLanded;
  EXPECT_EQ(cue.Follow(s), Sound::Landing);
  s.EndedBy = EndRule::None;  // the next start
  EXPECT_EQ(cue.Follow(s), std::nullopt);
  for (const auto& [end, sound] : {std::pair{EndRule::ComLanded, std::optional(Sound::Landing)},
                                   std::pair{EndRule::Resigned, std::optional(Sound::GameEnd)},
                                   std::pair{EndRule::Draw, std::optional(Sound::GameEnd)},
                                   std::pair{EndRule::ComNoMove, std::optional(Sound::GameEnd)},
                                   std::pair{EndRule::Abandoned, std::optional<Sound>()}}) {
    s.EndedBy = end;
    EXPECT_EQ(cue.Follow(s), sound) << static_cast<int>(end);
    s.EndedBy = EndRule::None;
    cue.Follow(s);
  }
}

void PressCell(MainWindow& w, Long x, Long y) {
  const QPointF at((x - 1) * 40 + 11, (y - 1) * 40 + 11);
  QMouseEvent press(QEvent::MouseButtonPress, at, w.Board()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w.Board(), &press);
}

std::size_t SoundItem() {
  for (std::size_t i = 0; i < ViewItems().size(); ++i)
    if (ViewItems()[i].option == &ViewOptions::sound) return i;
  ADD_FAILURE() << "no sound item";
  return 0;
}

// Without any audio device the game starts, plays and ends with its sounds
// on as without them: no box but the end's, each sound asked for and silent.
TEST(Sounds, AGameWithSoundsOnPlaysWithoutAnAudioDevice) {
  // No sound server to be found, whatever this machine has.
  qputenv("PULSE_SERVER", "unix:/nonexistent/velmora-no-sound");
  ASSERT_FALSE(SoundPlayer::HasOutput()) << "the test needs a machine without audio output";
  for (const bool on : {false, true}) {
    SCOPED_TRACE(on ? "sounds on" : "sounds off");
    QTemporaryDir records;
    MainWindow w;
    testing::SetUpShortGame(w, records.path());
    EXPECT_FALSE(w.View().sound) << "off on a first start";
    QAction* item = w.ViewAction(SoundItem());
    EXPECT_EQ(item->text(), QStringLiteral("効果音"));
    if (on) item->trigger();
    ASSERT_EQ(w.View().sound, on);

    for (const Long y : {3, 2}) {
      bool boxed = testing::WithModal([&] { PressCell(w, 6, y); }, [](QWidget* b) { b->close(); });
      boxed |= testing::WithModal([&] { PressCell(w, 6, y - 1); }, [](QWidget* b) { b->close(); });
      if (y == 3) {
        EXPECT_FALSE(boxed);
        ASSERT_TRUE(testing::PumpUntil([&] { return w.State().PlayerTurn == True; }, 5000))
            << "the computer replies";
      } else {
        EXPECT_TRUE(boxed) << "the landing's box";
      }
    }
    EXPECT_EQ(w.State().PlaceMode, True) << "the game has ended and the next begins";
    EXPECT_EQ(w.State().EndedBy, EndRule::PlayerLanded);
    EXPECT_EQ(w.Sounds().Asked(Sound::Move), on ? 2 : 0) << "the player's move and the reply";
    EXPECT_EQ(w.Sounds().Asked(Sound::Landing), on ? 1 : 0);
    EXPECT_EQ(w.Sounds().AskedInAll(), on ? 3 : 0);
    if (on) item->trigger();  // the next window starts with the default
  }
  qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace velmora
