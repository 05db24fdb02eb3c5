// Runs the whole game headless on the stepped clock and acts on it as a player would: real pointer events on shown
// controls, waiting, closing the game and coming back. Tests, playtest, autoplay and gallery all stand on it.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"

namespace app {
class GameSession;
}

namespace test {

/// A command that cannot be carried out, or a game that logged an error meanwhile.
struct HarnessError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// 2027-03-02 06:00 UTC: a Tuesday morning, so tests meet no week or day edge unless they ask for one.
inline constexpr int64_t kDefaultStart = 1803967200;

class Harness {
 public:
  struct Options {
    std::string home;  ///< Empty: a fresh folder that is removed afterwards.
    uint64_t seed = 1;
    int64_t at = kDefaultStart;
    /// Warnings fail a command too, as errors always do.
    bool strict = false;
    /// The local backend's data; empty: inside the home. Harnesses run one after another on one folder share an
    /// account, as two devices would.
    std::string backendData;
    /// The local backend's own rolling calendar, whose running events show their notices at every start. Without it
    /// the calendar is empty until the test hands over its own windows (`Server`, `FeatureRun::Calendar`).
    bool rollingCalendar = false;
  };

  explicit Harness(Options options);
  Harness() : Harness(Options{}) {}
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  // ---- While stopped ----

  /// Stores a new player's save with the opening and all tutorials done, last login now.
  void NewSave();
  /// Changes the stored "player" or "board" document at a JSON pointer ("/Slot/24"); "" replaces it whole.
  void SetDocument(std::string_view which, std::string_view pointer, const Json& value);
  /// One raw stored setting; `key` has no account suffix.
  void Store(std::string_view key, std::string_view text);
  /// The device's and the server's time.
  void SetClock(int64_t unixSecond);

  // ---- Running ----

  /// Starts and logs in, until the main load has ended or 30 game seconds have passed; whether it entered.
  bool Start();
  /// Ends the run as a kill would. What the ending logs is no fault of a command; `StopErrors` keeps it.
  void Stop();
  /// Errors (and, when strict, warnings) logged while the last `Stop` ended the run.
  const std::vector<std::string>& StopErrors() const { return stopErrors; }
  bool Running() const;
  /// Steps the clock by whole frames covering `seconds` of game time.
  void Wait(double seconds);
  void Frames(int count);

  /// A target is "cell:24", "375,900" (design units from the top left), or a control's name or path
  /// ("ShopPage/closeBtn"; "payBtn#2" is the third one shown). A hidden or covered control is an error.
  void Tap(std::string_view target);
  void Drag(std::string_view from, std::string_view to);
  void Type(std::string_view text);
  /// Queues a window that takes no arguments.
  void Open(std::string_view window);

  /// The stored document ("player" or "board"), or a part of it.
  Json Get(std::string_view which, std::string_view pointer = {}) const;
  /// {"area", "windows", "texts", "controls", "blocked"}: what a player sees and can tap now.
  Json Screen() const;
  /// [{"key", "x", "y", "w", "h"}]: every picture drawn, by its top-left corner and size, as a person sees which
  /// piece stands in a cell.
  Json Pictures() const;
  void Shot(const std::string& file);

  /// Steers the local services: switches, calendar, mail, unpushed goods, pay and ad answers, push and faults
  /// (docs/local_backend.md). Works stopped or running.
  void Server(const Json& commands);
  /// The requests that reached the local services since the last call: [{"method", "path", "authorised", "body"}].
  Json Requests();

  /// Errors (and, when strict, warnings) logged since the last call; each command throws on them.
  std::vector<std::string> TakeErrors();
  /// Warnings logged since the last call, when not strict (strict turns them into errors); the oldest are dropped past
  /// a thousand.
  std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }
  const std::string& Home() const { return home; }

 private:
  void RequireStopped(std::string_view command) const;
  void RequireRunning(std::string_view command) const;
  void ThrowOnLoggedErrors(std::string_view command);
  std::vector<std::string> stopErrors;
  std::vector<std::string> warnings;
  struct Point {
    float x;
    float y;
  };
  Point Resolve(std::string_view target) const;

  std::string home;
  bool ownsHome = false;
  Options options;
  std::unique_ptr<app::GameSession> session;
};

}  // namespace test
