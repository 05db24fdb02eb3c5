/*
 * Exercises sound at three levels: mixing clips held in memory, reading WAV bytes, and the engine
 * calls that play sounds by key. The mixer tests use short clips with known samples and read the
 * output back frame by frame. A mix moves the clips on, so the order of statements in a test
 * decides which sample comes next. The engine-level tests share the run state and the log, which
 * the fixture resets and drains. The last tests open generated WAV files under the data folder.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/audio/clip.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

using audio::Clip;
using audio::Mixer;

/// A clip whose every sample is `value`, `length` samples long.
std::shared_ptr<const Clip> Flat(float value, size_t length, int rate = 1000) {
  return std::make_shared<const Clip>(Clip{rate, std::vector<float>(length, value)});
}

/// A clip that counts: sample i is i / 1000, so a mixed sample tells where the clip stands.
std::shared_ptr<const Clip> Ramp(size_t length) {
  Clip clip{1000, {}};
  for (size_t i = 0; i < length; ++i) clip.samples.push_back(i / 1000.f);
  return std::make_shared<const Clip>(clip);
}

// Mixes at 1000 frames a second, the clips' default rate, so one frame moves a clip on by one
// sample. Output is interleaved, hence frames times channels values.
std::vector<float> Mix(Mixer& mixer, int frames, int channels = 1) {
  std::vector<float> out(static_cast<size_t>(frames) * channels);
  mixer.Mix(out.data(), frames, channels, 1000);
  return out;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-6) << "at " << i;
}

TEST(MixerTest, EffectsOverlapAndEndOnTheirOwn) {
  Mixer mixer;
  mixer.PlayEffect(Flat(0.1f, 4));
  mixer.PlayEffect(Flat(0.2f, 2));
  // Both stereo channels get the same samples; the short effect ends first, the longer one after it.
  ExpectNear(Mix(mixer, 6, 2), {0.3f, 0.3f, 0.3f, 0.3f, 0.1f, 0.1f, 0.1f, 0.1f, 0, 0, 0, 0});
  EXPECT_EQ(mixer.EffectCount(), 0u);
  for (size_t i = 0; i < Mixer::kMaxEffects + 5; ++i) mixer.PlayEffect(Flat(0.01f, 100));
  EXPECT_EQ(mixer.EffectCount(), Mixer::kMaxEffects);
}

TEST(MixerTest, MusicLoopsAndStartsAgainWhenReplaced) {
  Mixer mixer;
  mixer.PlayMusic(Ramp(3));
  // Three samples over five frames: 0, 0.001, 0.002, then back to 0 and 0.001.
  const std::vector<float> looped = Mix(mixer, 5);
  EXPECT_FLOAT_EQ(looped[2], 0.002f);
  EXPECT_FLOAT_EQ(looped[3], 0.f);
  EXPECT_FLOAT_EQ(looped[4], 0.001f);
  mixer.PlayMusic(Ramp(10));
  // The old clip stood at sample 2, so a kept position would give 0.002 here instead of 0.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.f);
  mixer.StopMusic();
  EXPECT_FALSE(mixer.HasMusic());
  EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0, 0}));
}

TEST(MixerTest, MutedPlaysOnUnheardAndPausedStandsStill) {
  Mixer mixer;
  mixer.PlayMusic(Ramp(100));
  Mix(mixer, 10);
  mixer.SetMuted(Channel::kMusic, true);
  EXPECT_EQ(Mix(mixer, 10), std::vector<float>(10, 0.f));
  mixer.SetMuted(Channel::kMusic, false);
  // Ten frames heard and ten muted put the ramp at sample 20. Had muting stopped it, this would
  // read 0.010.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.020f);

  mixer.SetPaused(Channel::kMusic, true);
  EXPECT_EQ(Mix(mixer, 10), std::vector<float>(10, 0.f));
  mixer.SetPaused(Channel::kMusic, false);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.021f);

  // The global pause holds both, apart from a channel's own pause, which outlasts it.
  mixer.PlayEffect(Flat(0.5f, 50));
  mixer.SetPaused(Channel::kEffects, true);
  mixer.SetAllPaused(true);
  EXPECT_TRUE(mixer.IsStill(Channel::kMusic));
  EXPECT_EQ(Mix(mixer, 5), std::vector<float>(5, 0.f));
  mixer.SetAllPaused(false);
  // The music goes on at sample 22 exactly. An effect resumed along with it would add 0.5.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.022f);
  EXPECT_TRUE(mixer.IsStill(Channel::kEffects));
  EXPECT_EQ(mixer.EffectCount(), 1u);

  mixer.ResetChannels();
  mixer.SetVolume(Channel::kEffects, 0.5f);
  mixer.SetVolume(Channel::kMusic, 0);
  // The reset lifts the effects' own pause but keeps the effect itself: 0.5 at half volume is
  // 0.25, and the music at volume 0 adds nothing.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.25f);
}

TEST(MixerTest, ClipsOfAnotherRateKeepTheirPitchAndLength) {
  Mixer mixer;
  mixer.PlayEffect(Flat(0.1f, 10, 500));
  std::vector<float> out(40);
  mixer.Mix(out.data(), 40, 1, 1000);
  // Ten samples at 500 a second last 20 frames at 1000, so frame 18 still sounds and frame 20 is
  // past the end.
  EXPECT_FLOAT_EQ(out[18], 0.1f);
  EXPECT_FLOAT_EQ(out[20], 0.f);
}

TEST(MixerTest, ManyLoudEffectsAreRoundedOffNotWrapped) {
  Mixer mixer;
  for (int i = 0; i < 10; ++i) mixer.PlayEffect(Flat(0.5f, 4));
  // The plain sum is 10 * 0.5 = 5; it must come out near full level and not above 1.
  const float loud = Mix(mixer, 1)[0];
  EXPECT_GT(loud, 0.9f);
  EXPECT_LE(loud, 1.f);
}

// Builds a WAV file in memory: a 44-byte header at a fixed rate of 8000, then the samples,
// channels interleaved. Format 1 is PCM.
std::string Wav(int channels, int bits, const std::vector<int>& samples, uint16_t format = 1) {
  std::string data;
  auto put = [&](uint32_t value, int bytes) {
    // Low byte first, as RIFF wants. A negative sample keeps its low bits through the cast: -32768
    // in two bytes is 00 80.
    for (int i = 0; i < bytes; ++i) data += static_cast<char>((value >> (8 * i)) & 0xff);
  };
  const uint32_t size = static_cast<uint32_t>(samples.size() * bits / 8);
  data += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
  put(36 + size, 4);
  data += "WAVEfmt ";
  put(16, 4);
  put(format, 2);
  put(channels, 2);
  put(8000, 4);
  put(8000 * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  data += "data";
  put(size, 4);
  for (int sample : samples) put(static_cast<uint32_t>(sample), bits / 8);
  return data;
}

TEST(ClipTest, ReadsPcmAndMixesChannelsDown) {
  // Two frames: (0.5 + 0) / 2 = 0.25 and (-1 - 1) / 2 = -1.
  const Clip stereo = audio::ParseWav(Wav(2, 16, {16384, 0, -32768, -32768}));
  EXPECT_EQ(stereo.rate, 8000);
  EXPECT_EQ(stereo.samples, (std::vector<float>{0.25f, -1.f}));
  // Eight-bit samples are unsigned around 128: 255 gives 127 / 128 and 0 gives -1.
  EXPECT_EQ(audio::ParseWav(Wav(1, 8, {128, 255, 0})).samples, (std::vector<float>{0, 127 / 128.f, -1}));

  const std::string good = Wav(1, 16, {1, 2, 3});
  // In turn: a bare tag, data two bytes shorter than the header says, a format other than 1,
  // 24-bit samples and a wrong first tag.
  for (const std::string& bad : {std::string("RIFF"), good.substr(0, good.size() - 2), Wav(1, 16, {1}, 3),
                                 Wav(1, 24, {1, 2, 3}), std::string("RIFX") + good.substr(4)}) {
    EXPECT_THROW(audio::ParseWav(bad), audio::ClipError);
  }
}

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    ResetRunState();
    // Drained after the reset, so that Errors counts only what the test itself logs.
    TakeLogLines();
  }
  void TearDown() override { ResetRunState(); }

  // Takes the lines it counts, so a second call counts only errors logged since the first.
  static int Errors() {
    int errors = 0;
    for (const LogLine& line : TakeLogLines()) errors += line.level == LogLevel::kError;
    return errors;
  }
};

TEST_F(AudioTest, PlaysKnownSoundsSilentlyWithoutADevice) {
  // The tests run with no sound device: nothing is heard, and nothing breaks.
  ASSERT_TRUE(HasSound("SfxButtonClick"));
  for (int i = 0; i < 9; ++i) PlayEffect("SfxButtonClick");
  PlayMusic("bgm");
  PlayMusic("bgmMusicFestival");
  StopMusic();
  // Nine effects and two pieces of music; StopMusic adds no entry.
  EXPECT_EQ(TakePlayedSounds().size(), 11u);
  EXPECT_EQ(Errors(), 0);
  EXPECT_TRUE(TakePlayedSounds().empty());

  for (std::string_view key : {"NoSuchSound", "sfxbuttonclick", "../tables/Level", ""}) {
    EXPECT_FALSE(HasSound(key)) << key;
    PlayEffect(key);
  }
  EXPECT_EQ(Errors(), 4);
  EXPECT_TRUE(TakePlayedSounds().empty());
}

TEST_F(AudioTest, SwitchesBeginEachRunAfresh) {
  SetMuted(Channel::kMusic, true);
  SetAudioPaused(true);
  EXPECT_TRUE(IsMuted(Channel::kMusic));
  EXPECT_FALSE(IsMuted(Channel::kEffects));
  EXPECT_TRUE(IsAudioPaused());
  PlayEffect("SfxCoinHud");
  ResetRunState();
  EXPECT_FALSE(IsMuted(Channel::kMusic));
  EXPECT_FALSE(IsAudioPaused());
  EXPECT_TRUE(TakePlayedSounds().empty());
}

TEST(SoundFilesTest, EveryScoreWasMadeIntoASoftShortSound) {
  int sounds = 0;
  for (const std::string& file : ListAssets("audio", ".json")) {
    for (const auto& [key, score] : ReadJsonAsset(file).Members()) {
      SCOPED_TRACE(key);
      ++sounds;
      std::ifstream wav(DataFolder() + "/generated/audio/" + key + ".wav", std::ios::binary);
      ASSERT_TRUE(wav.good());
      std::ostringstream bytes;
      bytes << wav.rdbuf();
      const Clip clip = audio::ParseWav(bytes.str());
      // Parsing has already mixed the channels into one, so samples over rate gives seconds.
      const float seconds = static_cast<float>(clip.samples.size()) / clip.rate;
      float peak = 0;
      for (float sample : clip.samples) peak = std::max(peak, std::abs(sample));
      EXPECT_GT(peak, 0.2f);
      EXPECT_LE(peak, 0.6f);
      if (score["bars"].Int() > 0) {
        EXPECT_GT(seconds, 20);
      } else {
        EXPECT_LT(seconds, 4);
      }
    }
  }
  // Guards against loops that found nothing to check and so passed.
  EXPECT_GT(sounds, 50);
}

/// The loudest fifth of a second of a made sound, as the root of its mean square.
float LoudestFifth(const std::string& key) {
  std::ifstream wav(DataFolder() + "/generated/audio/" + key + ".wav", std::ios::binary);
  std::ostringstream bytes;
  bytes << wav.rdbuf();
  const Clip clip = audio::ParseWav(bytes.str());
  // At a rate of 8000 the window is 1600 samples and moves on by 800, so a burst cut by one
  // window's edge can lie whole in the next. A clip shorter than the window measures 0.
  const size_t window = static_cast<size_t>(clip.rate / 5);
  float loudest = 0;
  for (size_t start = 0; start + window <= clip.samples.size(); start += window / 2) {
    double sum = 0;
    for (size_t i = start; i < start + window; ++i) sum += clip.samples[i] * clip.samples[i];
    loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / window)));
  }
  return loudest;
}

// The check above 0 matters: a chime that measured 0 would pass the comparison with the music
// unnoticed.
TEST(SoundFilesTest, TheSwitchBetweenTownAndBoardIsNoLouderThanTheMusic) {
  // It plays at every switch, dozens of times a sitting, over the music: a soft chime under the tune, not a burst.
  EXPECT_GT(LoudestFifth("SfxScenesSwitch"), 0.f);
  EXPECT_LE(LoudestFifth("SfxScenesSwitch"), LoudestFifth("bgm"));
}

}  // namespace
}  // namespace engine
