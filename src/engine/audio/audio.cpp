#include "engine/audio/audio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"

namespace engine {
namespace {

/// What the sound device reads: the mixer's samples in the device's own format.
class MixerStream : public QIODevice {
 public:
  MixerStream(audio::Mixer& mixer, QAudioFormat format) : mixer(mixer), format(format) { open(QIODevice::ReadOnly); }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return (1 << 16) + QIODevice::bytesAvailable(); }

 protected:
  qint64 readData(char* data, qint64 size) override {
    const int channels = std::max(1, format.channelCount());
    const int bytes = format.bytesPerSample();
    const int frames = static_cast<int>(size / (channels * bytes));
    buffer.resize(static_cast<size_t>(frames) * channels);
    mixer.Mix(buffer.data(), frames, channels, format.sampleRate());
    for (size_t i = 0; i < buffer.size(); ++i) {
      const float sample = std::clamp(buffer[i], -1.f, 1.f);
      char* at = data + i * bytes;
      switch (format.sampleFormat()) {
        case QAudioFormat::Float:
          std::memcpy(at, &sample, sizeof sample);
          break;
        case QAudioFormat::Int32: {
          const auto value = static_cast<int32_t>(sample * 2147483000.f);
          std::memcpy(at, &value, sizeof value);
          break;
        }
        case QAudioFormat::UInt8:
          *at = static_cast<char>(static_cast<uint8_t>(128 + sample * 127));
          break;
        default: {
          const auto value = static_cast<int16_t>(sample * 32767);
          std::memcpy(at, &value, sizeof value);
        }
      }
    }
    return static_cast<qint64>(frames) * channels * bytes;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  audio::Mixer& mixer;
  QAudioFormat format;
  std::vector<float> buffer;
};

/// The process's sound: the device is opened once, on the first sound, and closed with the application object. It is
/// fed from a thread of its own, so that a frame that takes long on the main thread (a board or a window being built)
/// never leaves the device without samples: that was heard as a gap with clicks after it.
struct Sound {
  std::mutex mutex;
  audio::Mixer mixer;
  std::map<std::string, std::shared_ptr<const audio::Clip>, std::less<>> clips;
  bool probed = false;
  QThread* thread = nullptr;
  QAudioSink* sink = nullptr;  ///< Lives on `thread`.
  std::atomic<bool> playing = false;
  std::vector<std::string> played;
  std::string music;
  bool muted[2] = {false, false};
  bool allPaused = false;
};

Sound& State() {
  static auto* sound = new Sound();
  return *sound;
}

/// A run begins with both channels audible and nothing playing, as a fresh scene would.
struct AudioRun {
  ~AudioRun() {
    Sound& sound = State();
    sound.mixer.StopAll();
    sound.mixer.ResetChannels();
    std::lock_guard lock(sound.mutex);
    sound.played.clear();
    sound.music.clear();
    sound.muted[0] = sound.muted[1] = false;
    sound.allPaused = false;
  }
};

Sound& Run() {
  RunState<AudioRun>();
  return State();
}

int Index(Channel channel) { return channel == Channel::kMusic ? 0 : 1; }

bool IsPlainKey(std::string_view key) {
  return !key.empty() && std::all_of(key.begin(), key.end(),
                                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

std::string ClipPath(std::string_view key) { return DataFolder() + "/generated/audio/" + std::string(key) + ".wav"; }

QtMessageHandler outerHandler = nullptr;

/// Looking for a device on a machine without sound makes the multimedia module complain; that is no fault here.
void QuietProbeMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg || type == QtDebugMsg || type == QtInfoMsg) {
    LogInfo("audio: {}", message.toStdString());
    return;
  }
  if (outerHandler) outerHandler(type, context, message);
}

/// Stops the device and its thread before the application object goes.
void CloseDevice() {
  Sound& sound = State();
  if (!sound.thread) return;
  sound.playing = false;
  QMetaObject::invokeMethod(
      sound.sink,
      [&sound] {
        sound.sink->stop();
        delete sound.sink;
        sound.sink = nullptr;
      },
      Qt::BlockingQueuedConnection);
  sound.thread->quit();
  sound.thread->wait();
  delete sound.thread;
  sound.thread = nullptr;
}

/// Opens the default output, when there is one. Without it every sound is played silently.
void Probe(Sound& sound) {
  if (sound.probed) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return;
  sound.probed = true;
  outerHandler = qInstallMessageHandler(QuietProbeMessages);
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  qInstallMessageHandler(outerHandler);
  if (device.isNull()) {
    LogInfo("audio: no sound device; sounds play silently");
    return;
  }
  QAudioFormat format;
  format.setSampleRate(44100);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) format = device.preferredFormat();
  sound.thread = new QThread();
  sound.thread->setObjectName("sound");
  sound.thread->start(QThread::TimeCriticalPriority);
  auto* home = new QObject();
  home->moveToThread(sound.thread);
  QObject::connect(sound.thread, &QThread::finished, home, &QObject::deleteLater);
  QMetaObject::invokeMethod(
      home,
      [&sound, device, format] {
        sound.sink = new QAudioSink(device, format);
        sound.sink->setBufferSize(format.bytesForDuration(90000));
        auto* stream = new MixerStream(sound.mixer, format);
        stream->setParent(sound.sink);
        QObject::connect(sound.sink, &QAudioSink::stateChanged, sound.sink, [&sound](QAudio::State state) {
          if (state != QAudio::StoppedState || sound.sink->error() == QAudio::NoError || !sound.playing) return;
          LogWarning("audio: the sound device stopped ({}); sounds play silently",
                     static_cast<int>(sound.sink->error()));
          sound.playing = false;
          sound.mixer.StopAll();
        });
        sound.sink->start(stream);
        sound.playing = true;
      },
      Qt::BlockingQueuedConnection);
  qAddPostRoutine(CloseDevice);
}

/// The clip, read on first use and kept; null for a key that has no sound.
std::shared_ptr<const audio::Clip> Clip(Sound& sound, std::string_view key) {
  if (auto known = sound.clips.find(key); known != sound.clips.end()) return known->second;
  std::ifstream file(ClipPath(key), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  std::shared_ptr<const audio::Clip> clip;
  try {
    clip = std::make_shared<const audio::Clip>(audio::ParseWav(bytes.str()));
  } catch (const audio::ClipError& error) {
    LogError("sound {}: {}", key, error.what());
  }
  sound.clips.emplace(std::string(key), clip);
  return clip;
}

/// Checks the key and notes it as played. False for an unknown key, which is a logged error.
bool Request(Sound& sound, std::string_view key) {
  if (!HasSound(key)) {
    LogError("no sound \"{}\"", key);
    return false;
  }
  sound.played.emplace_back(key);
  if (sound.played.size() > 256) sound.played.erase(sound.played.begin());
  Probe(sound);
  return true;
}

}  // namespace

bool HasSound(std::string_view key) {
  if (!IsPlainKey(key)) return false;
  std::ifstream file(ClipPath(key));
  return file.good();
}

void PlayEffect(std::string_view key) {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  if (!Request(sound, key)) return;
  // With no device nothing would ever take the effect off again; a paused channel would only pile them up.
  if (!sound.playing || sound.mixer.IsStill(Channel::kEffects)) return;
  if (auto clip = Clip(sound, key)) sound.mixer.PlayEffect(clip);
}

void PlayMusic(std::string_view key) {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  if (!Request(sound, key)) return;
  sound.music = key;
  sound.mixer.PlayMusic(sound.playing ? Clip(sound, key) : nullptr);
}

void StopMusic() {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  sound.music.clear();
  sound.mixer.StopMusic();
}

void SetMuted(Channel channel, bool muted) {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  sound.muted[Index(channel)] = muted;
  sound.mixer.SetMuted(channel, muted);
}

bool IsMuted(Channel channel) {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  return sound.muted[Index(channel)];
}

void SetPaused(Channel channel, bool paused) { Run().mixer.SetPaused(channel, paused); }

void SetVolume(Channel channel, float volume) { Run().mixer.SetVolume(channel, volume); }

void SetAudioPaused(bool paused) {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  sound.allPaused = paused;
  sound.mixer.SetAllPaused(paused);
}

bool IsAudioPaused() {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  return sound.allPaused;
}

std::vector<std::string> TakePlayedSounds() {
  Sound& sound = Run();
  std::lock_guard lock(sound.mutex);
  return std::exchange(sound.played, {});
}

}  // namespace engine
