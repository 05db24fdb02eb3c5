// synth: turns the scores of assets/audio into WAV files, once per build.
//
//   synth SCORE_FOLDER OUT_FOLDER
//
// Every *.json in SCORE_FOLDER is an object of sound key -> score. A score is one part or {"parts": [...]}, with
// "tempo" (beats a minute, 120), "level" (the loudest sample, 0.5), "bars" (a loop of that many 4/4 bars: music),
// and "echo" [seconds, feedback]. A part has "voice", "notes", "gain" (1), "at" (seconds, 0), "octave" (0) and
// "glide" (semitones over each note, 0). Notes are a text or a list of texts: "C5/8 E5/8 G5/4. r/8 C4+E4+G4/2",
// a pitch or a chord (+), then / and the note's value (4 a quarter; a dot adds half); r is a rest.
// Exits 1 on a score it does not understand, naming the file and the key.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each sound goes from JSON to samples to a 16-bit mono WAV: main walks the files and keys, Render
// makes the samples and WriteWav stores them. Render has ParseNotes turn text into timed
// frequencies, lets the chosen voice write each note into a buffer of its own, mixes these on one
// time line and then shapes the whole. Voices that need noise draw from one generator in the order
// of the notes, so reordering parts changes their noise. A ScoreError from any depth ends the run
// in main, and files written before it stay.
constexpr int kRate = 44100;
constexpr double kTau = 2 * std::numbers::pi;

struct ScoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Note {
  double start = 0;   ///< Seconds.
  double length = 0;  ///< Seconds.
  double frequency = 0;
};

// The place of a letter in kNames is its semitone above C, the blanks standing for the black keys:
// C is 0, E 4, F 5, A 9. The sum is a MIDI note number, where 69 is 440 Hz: "A4" gives (4 + 0 + 1)
// * 12 + 9 = 69.
double Frequency(const QString& pitch, int octaveShift) {
  static const QString kNames = "C D EF G A B";
  // A blank would be found in kNames, so it is refused by itself. The size check makes sure that
  // there is a second character to look at for a sharp or a flat.
  if (pitch.size() < 2 || kNames.indexOf(pitch[0].toUpper()) < 0 || pitch[0] == ' ') {
    throw ScoreError("no pitch: " + pitch.toStdString());
  }
  int semitone = static_cast<int>(kNames.indexOf(pitch[0].toUpper()));
  int i = 1;
  if (pitch[i] == '#') {
    ++semitone;
    ++i;
  } else if (pitch[i] == 'b') {
    // Only the second character can be a flat, so "b4" is the note B and "bb4" is B flat. "Cb4"
    // goes below zero to -1 and comes out rightly as the B of octave 3.
    --semitone;
    ++i;
  }
  bool ok = false;
  const int octave = pitch.mid(i).toInt(&ok);
  if (!ok) throw ScoreError("no octave: " + pitch.toStdString());
  const int midi = (octave + octaveShift + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Time moves on by each token's value, rests included. At tempo 120 a whole note is 2 seconds, so
// "C5/8" lasts 0.25 and "G5/4." lasts 1.5 / 4 * 2 = 0.75.
std::vector<Note> ParseNotes(const QString& text, double tempo, int octaveShift) {
  std::vector<Note> notes;
  double time = 0;
  const double whole = 4 * 60.0 / tempo;
  for (const QString& token : text.split(' ', Qt::SkipEmptyParts)) {
    // A bar line is there for the reader and takes no time.
    if (token == "|") continue;
    QString pitches = token;
    // A token without a slash is a quarter note.
    double value = 0.25;
    if (const qsizetype slash = token.indexOf('/'); slash >= 0) {
      pitches = token.left(slash);
      QString length = token.mid(slash + 1);
      const bool dotted = length.endsWith('.');
      if (dotted) length.chop(1);
      bool ok = false;
      const int denominator = length.toInt(&ok);
      if (!ok || denominator <= 0) throw ScoreError("no note value: " + token.toStdString());
      value = (dotted ? 1.5 : 1.0) / denominator;
    }
    const double seconds = value * whole;
    if (pitches != "r") {
      // The pitches of a chord become separate notes with the same start and length.
      for (const QString& pitch : pitches.split('+')) notes.push_back({time, seconds, Frequency(pitch, octaveShift)});
    }
    time += seconds;
  }
  return notes;
}

// ---- Voices: each writes one note into the buffer, starting at its first sample ----

double Envelope(double t, double length, double attack, double decay, double sustain, double release) {
  if (t < attack) return t / attack;
  // The level falls in a straight line from 1 to the sustain. With Soft's numbers, at 0.072
  // seconds the decay is half done: 1 - 0.45 * 0.5 = 0.775.
  double level = t < attack + decay ? 1 - (1 - sustain) * (t - attack) / decay : sustain;
  // The release scales the level of the moment, so a note that ends during its decay fades from
  // there instead of jumping to the sustain.
  if (t > length) level *= std::max(0.0, 1 - (t - length) / release);
  return level;
}

// The tail must match how long the voice's function sounds past the note: Render sizes the note's
// buffer by it, and voices stop at the buffer's end, so a shorter tail would cut the sound off.
// All voices share one signature, even those that use no glide or noise.
struct Voice {
  double tail;  ///< Seconds it sounds after the note's end.
  void (*render)(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937& random);
};

/// Frequency at time t of a note that glides `glide` semitones over its length.
double Glided(const Note& note, double glide, double t) {
  // The glide is done when the note's length is, and the tail holds the last pitch. A glide of 12
  // takes 440 Hz to 880, passing about 622 halfway.
  return note.frequency * std::pow(2.0, glide * std::min(t / note.length, 1.0) / 12);
}

template <class Wave>
void Tonal(std::vector<double>& out, size_t first, const Note& note, double glide, double tail, Wave wave) {
  const size_t count = static_cast<size_t>((note.length + tail) * kRate);
  double phase = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The phase is counted in cycles and summed sample by sample. Computing it as frequency times
    // time would make it jump while the pitch glides.
    phase += Glided(note, glide, t) / kRate;
    out[first + i] += wave(phase, t);
  }
}

// The release is as long as the tail given to Tonal, so the level reaches zero just as the samples
// end. Pad and Bass keep the same match.
void Soft(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937&) {
  Tonal(out, first, note, glide, 0.25, [&](double phase, double t) {
    const double env = Envelope(t, note.length, 0.012, 0.12, 0.55, 0.25);
    return env * (std::sin(kTau * phase) + 0.22 * std::sin(2 * kTau * phase) + 0.08 * std::sin(3 * kTau * phase));
  });
}

// The two sines die away by themselves, whatever the note's length, which only sets how long they
// are followed. The upper one, at four times the pitch, fades seven times faster and leaves the
// plain tone.
void Marimba(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937&) {
  Tonal(out, first, note, glide, 0.5, [&](double phase, double t) {
    // A ramp of 3 milliseconds, as a sudden start would click.
    const double attack = std::min(1.0, t / 0.003);
    return attack *
           (std::sin(kTau * phase) * std::exp(-t / 0.28) + 0.3 * std::sin(4 * kTau * phase) * std::exp(-t / 0.04));
  });
}

// One sine bends the phase of another at 3.5 times the pitch; as that is no whole multiple, the
// overtones are not harmonic, like metal. The bending fades faster than the sound, so the tone
// gets purer as it rings.
void Bell(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937&) {
  Tonal(out, first, note, glide, 0.9, [&](double phase, double t) {
    const double attack = std::min(1.0, t / 0.004);
    const double index = 1.6 * std::exp(-t / 0.18);
    return attack * std::exp(-t / 0.45) * std::sin(kTau * phase + index * std::sin(kTau * 3.5 * phase));
  });
}

void Pad(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937&) {
  Tonal(out, first, note, glide, 0.6, [&](double phase, double t) {
    const double env = Envelope(t, note.length, 0.25, 0.3, 0.8, 0.6);
    double sum = 0;
    // Three slightly mistuned copies beat slowly against each other: a note of 440 Hz sounds at
    // 438.68, 440 and 441.76. Dividing by 3 keeps the sum near the level of one copy.
    for (double detune : {0.997, 1.0, 1.004}) {
      const double p = phase * detune;
      sum += std::sin(kTau * p) + 0.15 * std::sin(2 * kTau * p);
    }
    return env * sum / 3;
  });
}

void Bass(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937&) {
  Tonal(out, first, note, glide, 0.12, [&](double phase, double t) {
    const double env = Envelope(t, note.length, 0.01, 0.2, 0.6, 0.12);
    const double frac = phase - std::floor(phase);
    // Within a cycle this runs from 1 at the start down to -1 in the middle and back.
    const double triangle = 4 * std::abs(frac - 0.5) - 1;
    return env * (0.6 * triangle + 0.6 * std::sin(kTau * phase));
  });
}

void Pluck(std::vector<double>& out, size_t first, const Note& note, double, std::mt19937& random) {
  // A plucked string: a burst of noise going round a short delay line that smooths it a little each turn.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / note.frequency));
  std::uniform_real_distribution<double> noise(-1, 1);
  std::vector<double> line(period);
  for (double& sample : line) sample = noise(random);
  // Smoothing the noise before it is played makes the pluck's start less harsh.
  for (int pass = 0; pass < 3; ++pass) {
    for (size_t i = 1; i < line.size(); ++i) line[i] = 0.5 * (line[i] + line[i - 1]);
  }
  const size_t count = static_cast<size_t>((note.length + 0.4) * kRate);
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const size_t at = i % period;
    const double next = line[(at + 1) % period];
    const double sample = line[at];
    // Each sample is played and then replaced by its average with the next, slightly reduced. The
    // highs therefore die first and the whole fades turn by turn.
    line[at] = 0.996 * 0.5 * (sample + next);
    const double t = static_cast<double>(i) / kRate;
    const double release = t > note.length ? std::max(0.0, 1 - (t - note.length) / 0.4) : 1;
    out[first + i] += 0.9 * sample * release;
  }
}

/// Noise through a low-pass filter whose corner follows the note's pitch (and glides with it).
void Noise(std::vector<double>& out, size_t first, const Note& note, double glide, std::mt19937& random) {
  std::uniform_real_distribution<double> noise(-1, 1);
  const size_t count = static_cast<size_t>((note.length + 0.05) * kRate);
  double low = 0;
  double lower = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The corner is four times the note's frequency, held at 19845 Hz at most, which is below half
    // the sample rate.
    const double corner = std::min(Glided(note, glide, t) * 4, kRate * 0.45);
    const double k = 1 - std::exp(-kTau * corner / kRate);
    low += k * (noise(random) - low);
    // A second pass through the same filter makes the cut above the corner steeper.
    lower += k * (low - lower);
    const double env = Envelope(t, note.length, 0.008, note.length * 0.3, 0.5, 0.05);
    out[first + i] += 1.8 * env * lower;
  }
}

/// A soft drum: a falling sine thump with a breath of noise.
void Tap(std::vector<double>& out, size_t first, const Note& note, double, std::mt19937& random) {
  std::uniform_real_distribution<double> noise(-1, 1);
  // A tap lasts 0.22 seconds whatever the note's value, which only moves the time on for the notes
  // after it.
  const size_t count = static_cast<size_t>(0.22 * kRate);
  double phase = 0;
  double low = 0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The pitch starts at 2.5 times the note's and falls to it within a few hundredths of a
    // second: 100 Hz starts at 250.
    phase += note.frequency * (1 + 1.5 * std::exp(-t / 0.02)) / kRate;
    low += 0.3 * (noise(random) - low);
    out[first + i] += std::exp(-t / 0.06) * std::sin(kTau * phase) + 0.25 * std::exp(-t / 0.012) * low;
  }
}

// The pointer leads into a static table, so Render may keep it with each placed note. An unknown
// name gives null, which the caller must check.
const Voice* FindVoice(const QString& name) {
  static const std::pair<const char*, Voice> kVoices[] = {
      {"soft", {0.25, Soft}}, {"marimba", {0.5, Marimba}}, {"bell", {0.9, Bell}},    {"pad", {0.6, Pad}},
      {"bass", {0.12, Bass}}, {"pluck", {0.4, Pluck}},     {"noise", {0.05, Noise}}, {"tap", {0.22, Tap}},
  };
  for (const auto& [voiceName, voice] : kVoices) {
    if (name == voiceName) return &voice;
  }
  return nullptr;
}

// ---- Scores ----

QString NotesText(const QJsonValue& value) {
  if (value.isString()) return value.toString();
  if (!value.isArray()) throw ScoreError("\"notes\" is a text or a list of texts");
  QStringList lines;
  // The texts of a list follow each other in time, as one long text; sounds at the same time need
  // a chord or another part.
  for (const QJsonValue& line : value.toArray()) lines.append(line.toString());
  return lines.join(' ');
}

std::vector<double> Render(const QJsonObject& score) {
  const double tempo = score.value("tempo").toDouble(120);
  const double level = score.value("level").toDouble(0.5);
  const int bars = score.value("bars").toInt(0);
  // A score without "parts" is its own single part, with "voice" and "notes" beside "tempo".
  const QJsonArray parts = score.contains("parts") ? score.value("parts").toArray() : QJsonArray{score};
  if (tempo <= 0 || level <= 0 || level > 1 || parts.isEmpty()) throw ScoreError("tempo, level or parts are wrong");

  // A new generator with a fixed seed for each score keeps its noise independent of the scores
  // rendered before it.
  std::mt19937 random(7);
  struct Placed {
    const Voice* voice;
    Note note;
    double gain, glide;
  };
  std::vector<Placed> placed;
  double end = 0;
  for (const QJsonValue& partValue : parts) {
    const QJsonObject part = partValue.toObject();
    const Voice* voice = FindVoice(part.value("voice").toString());
    if (!voice) throw ScoreError("unknown voice \"" + part.value("voice").toString().toStdString() + "\"");
    const double at = part.value("at").toDouble(0);
    for (Note note : ParseNotes(NotesText(part.value("notes")), tempo, part.value("octave").toInt(0))) {
      note.start += at;
      placed.push_back({voice, note, part.value("gain").toDouble(1), part.value("glide").toDouble(0)});
      end = std::max(end, note.start + note.length + voice->tail);
    }
  }
  // The loop's length in seconds: 4 bars at tempo 120 are 4 * 4 * 60 / 120 = 8. It is 0 for a
  // sound that does not loop.
  const double loop = bars * 4 * 60.0 / tempo;
  const QJsonArray echo = score.value("echo").toArray();
  const double echoDelay = echo.size() == 2 ? echo[0].toDouble() : 0;
  // The feedback is held to 0.8, so that each repeat is weaker than the one before and the echo
  // dies out.
  const double echoFeedback = echo.size() == 2 ? std::clamp(echo[1].toDouble(), 0.0, 0.8) : 0;
  // Room for six repeats; at a feedback of 0.5 the sixth is down to about 0.016 of the sound.
  if (echoDelay > 0) end += echoDelay * 6;
  // At least as long as the loop, so that a tune whose notes end early is filled up with silence
  // to its last bar.
  std::vector<double> out(static_cast<size_t>((std::max(end, loop) + 0.01) * kRate), 0.0);
  for (const Placed& item : placed) {
    // Each note has a buffer of its own, so that its part's gain scales this note and nothing
    // already mixed.
    std::vector<double> note(static_cast<size_t>((item.note.length + item.voice->tail) * kRate) + 1, 0.0);
    Note local = item.note;
    item.voice->render(note, 0, local, item.glide, random);
    const size_t first = static_cast<size_t>(item.note.start * kRate);
    for (size_t i = 0; i < note.size() && first + i < out.size(); ++i) out[first + i] += item.gain * note[i];
  }
  if (echoDelay > 0) {
    const size_t delay = static_cast<size_t>(echoDelay * kRate);
    // Going forward in place, this reads samples that already hold their own echoes, so one pass
    // gives all the repeats: 0.5, 0.25, 0.125 and so on.
    for (size_t i = delay; i < out.size(); ++i) out[i] += echoFeedback * out[i - delay];
  }
  if (bars > 0) {
    // A loop: what rings on past its end comes in again at its start, so that it joins without a seam.
    const size_t length = static_cast<size_t>(loop * kRate);
    // In a loop of 8 seconds, what sounds at 8.5 is added at 0.5. This comes after the echo, so
    // that repeats wrap as well, and before the levelling, so that the peak counts the added
    // sound.
    for (size_t i = length; i < out.size(); ++i) out[i % length] += out[i];
    out.resize(length);
  }
  // Soft: the highs are rounded off, and the loudest sample is brought to the score's level.
  double smooth = out.empty() ? 0 : out[0];
  const double k = 1 - std::exp(-kTau * 6000.0 / kRate);
  for (double& sample : out) sample = smooth += k * (sample - smooth);
  double peak = 0;
  for (double sample : out) peak = std::max(peak, std::abs(sample));
  // A score of rests alone, or with no notes, ends here; it has no peak to divide by.
  if (peak <= 0) throw ScoreError("the score is silent");
  // Scaled after the low-pass, which changes the peak.
  for (double& sample : out) sample *= level / peak;
  // A sound that plays once fades in and out over 4 milliseconds (176 samples) so that its ends do
  // not click; half the length at most, so that the fades do not overlap. A loop gets none, as it
  // would be heard as a dip at the seam.
  if (bars == 0) {
    const size_t fade = std::min(out.size() / 2, static_cast<size_t>(0.004 * kRate));
    for (size_t i = 0; i < fade; ++i) {
      out[i] *= static_cast<double>(i) / fade;
      out[out.size() - 1 - i] *= static_cast<double>(i) / fade;
    }
  }
  return out;
}

void WriteWav(const QString& path, const std::vector<double>& samples) {
  QByteArray data;
  // Bytes are written lowest first, as WAV wants them, whatever the machine's own order.
  auto put32 = [&](uint32_t value) {
    for (int i = 0; i < 4; ++i) data.append(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  auto put16 = [&](uint16_t value) {
    data.append(static_cast<char>(value & 0xff));
    data.append(static_cast<char>(value >> 8));
  };
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  data.append("RIFF");
  // The size of all that follows this field: 36 bytes of header and the samples.
  put32(36 + bytes);
  data.append("WAVEfmt ");
  put32(16);
  put16(1);  // Plain PCM.
  put16(1);  // One channel.
  put32(kRate);
  // Bytes a second, then bytes a sample, then bits a sample; the three must agree with each other
  // and with the 16-bit samples below.
  put32(kRate * 2);
  put16(2);
  put16(16);
  data.append("data");
  put32(bytes);
  for (double sample : samples) {
    // Full scale is 32767 both ways. The cast through int16_t keeps the bits of a negative sample,
    // so -1 is stored as ff ff.
    put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767))));
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
    throw ScoreError("cannot write " + path.toStdString());
  }
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "Usage: synth SCORE_FOLDER OUT_FOLDER\n");
    return 2;
  }
  const QDir scores(argv[1]);
  const QDir out(argv[2]);
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "synth: cannot make %s\n", argv[2]);
    return 1;
  }
  int written = 0;
  // Sorted by name, so the order is the same on every run; when two files share a key, the later
  // file's sound replaces the earlier one's.
  for (const QString& name : scores.entryList({"*.json"}, QDir::Files, QDir::Name)) {
    QFile file(scores.filePath(name));
    QJsonParseError error;
    // A file that does not open gives an empty document, which the object check below refuses
    // along with broken JSON.
    const QJsonDocument document =
        file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error) : QJsonDocument();
    if (!document.isObject()) {
      std::fprintf(stderr, "synth: %s: %s\n", qPrintable(name), qPrintable(error.errorString()));
      return 1;
    }
    const QJsonObject sounds = document.object();
    for (auto it = sounds.begin(); it != sounds.end(); ++it) {
      try {
        // Render finishes before WriteWav opens the file, so a score that fails leaves its old WAV
        // as it was.
        WriteWav(out.filePath(it.key() + ".wav"), Render(it.value().toObject()));
        ++written;
      } catch (const std::exception& problem) {
        std::fprintf(stderr, "synth: %s: %s: %s\n", qPrintable(name), qPrintable(it.key()), problem.what());
        return 1;
      }
    }
  }
  std::printf("synth: %d sound(s) in %s\n", written, qPrintable(out.path()));
  return 0;
}
