/*
 * Runs the whole game headless in its own home folder and steers it one frame at a time. Commands
 * that edit the save or the clock demand a stopped game, and those that play demand a running one;
 * a command in the wrong state throws HarnessError. Most playing commands advance some frames and
 * then turn errors the game logged meanwhile into an exception, so a fault surfaces at the command
 * that caused it. Documents are read and written through the stored settings, under the account's
 * key suffix.
 */
#include "support/harness.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/game_session.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/motion/clock.h"
#include "engine/net/http.h"
#include "engine/platform/host.h"
#include "engine/platform/probe.h"
#include "engine/storage/stored_settings.h"
#include "local_services/local_services.h"
#include "support/game_probe.h"

namespace test {
namespace {

std::string MakeTempHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "shellbay-test-XXXXXX").string();
  // mkdtemp replaces the Xs in place, so it needs the writable buffer, and the string returned
  // below is the real folder name.
  if (!mkdtemp(pattern.data())) throw HarnessError("cannot make a temporary home folder");
  return pattern;
}

std::string DocumentKey(std::string_view which) {
  if (which == "player") return "PlayerData";
  if (which == "board") return "ChessBoard";
  throw HarnessError(fmt::format("no document '{}': say player or board", which));
}

/// Sets `value` at `pointer` inside `document`, creating objects on the way.
void SetAt(Json document, std::string_view pointer, const Json& value) {
  // The caller has checked the leading slash, which is dropped here: "/Slot/24" gives the steps
  // "Slot" and "24". The edit relies on Json copies sharing one value, because document arrives by
  // value and SetDocument then dumps its own copy.
  const std::vector<std::string> steps = engine::Split(pointer.substr(1), '/');
  Json node = document;
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    const std::optional<int64_t> index = engine::ParseInt(steps[i]);
    // An existing member is kept whatever its kind, so that "/Slot/24" reaches into the array of cells.
    Json next = node.IsArray() && index ? node[static_cast<int>(*index)] : node[steps[i]];
    // Only objects grow missing members on the way. A missing array place stays missing and throws
    // below.
    if (!next.Exists() && node.IsObject()) next = node.Ensure(steps[i]);
    node = next;
    if (!node.Exists()) throw HarnessError(fmt::format("{} leads nowhere", pointer));
  }
  const std::string& last = steps.back();
  if (const std::optional<int64_t> index = engine::ParseInt(last); node.IsArray() && index) {
    // An index equal to the size appends. In an array of three, 0 to 2 replace, 3 appends, and 4
    // or -1 throws.
    if (*index == node.Size()) {
      node.Push(value);
    } else if (*index >= 0 && *index < node.Size()) {
      node.Set(static_cast<int>(*index), value);
    } else {
      throw HarnessError(fmt::format("{} is past the end of its array", pointer));
    }
  } else {
    node.Set(last, value);
  }
}

}  // namespace

Harness::Harness(Options options) : options(options) {
  home = options.home.empty() ? MakeTempHome() : options.home;
  // Only a folder made here is deleted at the end; one passed in stays, so a later harness can go
  // on from its save.
  ownsHome = options.home.empty();
  engine::InitGraphics(engine::Display::kHeadless);
  engine::SetConsoleLevel(engine::LogLevel::kError);
  session = std::make_unique<app::GameSession>(app::SessionOptions{.home = home,
                                                                   .display = engine::Display::kHeadless,
                                                                   .steppedAt = options.at,
                                                                   .seed = options.seed,
                                                                   .backendData = options.backendData});
  // Unless the test asks for the rolling calendar, the backend starts with no events, so none
  // turns up uninvited. This goes through Server, which throws when the backend is another
  // program.
  if (!options.rollingCalendar) Server(Json::Object({{"calendar", Json::Object({{"entries", Json::Array()}})}}));
  // Errors logged during setup are dropped here, or the first command would be blamed for them.
  TakeErrors();
}

Harness::~Harness() {
  // The session works in the home folder, so it ends before the folder is removed.
  session.reset();
  if (ownsHome) {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
}

void Harness::RequireStopped(std::string_view command) const {
  if (Running()) throw HarnessError(fmt::format("{} works only while the game is stopped", command));
}

void Harness::RequireRunning(std::string_view command) const {
  if (!Running()) throw HarnessError(fmt::format("{} needs a running game: say start first", command));
}

// Empties the engine's log, so each line is seen once. In strict mode warnings count as errors;
// otherwise they go to the warnings list.
std::vector<std::string> Harness::TakeErrors() {
  std::vector<std::string> errors;
  for (const engine::LogLine& line : engine::TakeLogLines()) {
    if (line.level == engine::LogLevel::kError || (options.strict && line.level == engine::LogLevel::kWarning)) {
      errors.push_back(line.text);
    } else if (line.level == engine::LogLevel::kWarning) {
      constexpr size_t kKeptWarnings = 1000;
      // The list keeps the newest 1000 warnings, dropping the oldest to make room.
      if (warnings.size() >= kKeptWarnings) warnings.erase(warnings.begin());
      warnings.push_back(line.text);
    }
  }
  return errors;
}

void Harness::ThrowOnLoggedErrors(std::string_view command) {
  const std::vector<std::string> errors = TakeErrors();
  if (errors.empty()) return;
  std::string message = fmt::format("the game logged {} error(s) during {}:", errors.size(), command);
  for (const std::string& error : errors) message += "\n  " + error;
  throw HarnessError(message);
}

// ---- While stopped ----

void Harness::NewSave() {
  RequireStopped("new");
  // One reading of the clock serves the login time and the save time, so the two cannot differ by
  // a second.
  const int64_t now = engine::DeviceTime();
  const std::string suffix = game::SaveKeySuffix();
  engine::StoredSettings::Set("PlayerData" + suffix, game::NewPlayerDocument(now).Dump());
  engine::StoredSettings::Set("ChessBoard" + suffix, game::NewBoardDocument(now).Dump());
  engine::StoredSettings::Set("SaveT" + suffix, std::to_string(now));
  engine::StoredSettings::Commit();
  ThrowOnLoggedErrors("new");
}

void Harness::SetDocument(std::string_view which, std::string_view pointer, const Json& value) {
  RequireStopped("set");
  const std::string key = DocumentKey(which) + game::SaveKeySuffix();
  if (pointer.empty()) {
    // An empty pointer replaces the whole document, even when none is stored yet. Any other
    // pointer needs a stored object to change.
    engine::StoredSettings::Set(key, value.Dump());
  } else {
    if (pointer.front() != '/') throw HarnessError(fmt::format("'{}' is no JSON pointer", pointer));
    Json document = Json::TryParse(engine::StoredSettings::Get(key));
    if (!document.IsObject()) throw HarnessError(fmt::format("no stored {} document to change", which));
    SetAt(document, pointer, value);
    engine::StoredSettings::Set(key, document.Dump());
  }
  engine::StoredSettings::Commit();
}

void Harness::Store(std::string_view key, std::string_view text) {
  RequireStopped("store");
  if (key.empty()) throw HarnessError("store needs a key");
  engine::StoredSettings::Set(std::string(key) + game::SaveKeySuffix(), text);
  engine::StoredSettings::Commit();
}

void Harness::SetClock(int64_t unixSecond) {
  RequireStopped("clock");
  engine::SetDeviceTime(unixSecond);
}

// ---- Running ----

bool Harness::Running() const { return session->Running(); }

bool Harness::Start() {
  RequireStopped("start");
  session->Begin();
  // Steps single frames so that it stops as soon as the main load ends, and gives up after 30
  // seconds of game time. A load that does not finish returns false, but logged errors throw
  // first.
  for (int frame = 0; frame < 30 * engine::kFramesPerSecond && !game::MainLoadFinished(); ++frame) Frames(1);
  ThrowOnLoggedErrors("start");
  return game::MainLoadFinished();
}

void Harness::Stop() {
  RequireRunning("stop");
  session->Kill();
  // Errors logged up to and during the kill are kept rather than thrown, so the stop itself goes
  // through. The next Stop overwrites them.
  stopErrors = TakeErrors();
}

void Harness::Frames(int count) {
  // Running is asked before each frame because the game may end itself in the middle of a count.
  for (int i = 0; i < count && Running(); ++i) {
    session->Host().Step();
    // Work in flight is answered before the next frame, so a run repeats exactly.
    engine::PumpEvents([] { return engine::HttpInFlight() == 0; }, std::chrono::seconds(10));
  }
}

void Harness::Wait(double seconds) {
  RequireRunning("wait");
  if (seconds < 0) throw HarnessError("wait takes a number of seconds, 0 or more");
  // Time is rounded to whole frames. A wait of 0 steps none but still reports errors logged since
  // the last command.
  Frames(static_cast<int>(std::lround(seconds * engine::kFramesPerSecond)));
  ThrowOnLoggedErrors("wait");
}

Harness::Point Harness::Resolve(std::string_view target) const {
  // Any comma makes the target a position, such as "120,340", which is used without asking what
  // lies there. Everything else names a control, which must be shown, uncovered and tappable.
  if (const size_t comma = target.find(','); comma != std::string_view::npos) {
    const auto x = engine::ParseFloat(target.substr(0, comma));
    const auto y = engine::ParseFloat(target.substr(comma + 1));
    if (!x || !y) throw HarnessError(fmt::format("'{}' is no position", target));
    if (*x < 0 || *y < 0 || *x > engine::kScreenSize.x || *y > engine::kScreenSize.y) {
      throw HarnessError(
          fmt::format("{} lies outside the screen of {} x {}", target, engine::kScreenSize.x, engine::kScreenSize.y));
    }
    return {static_cast<float>(*x), static_cast<float>(*y)};
  }
  std::string path(target);
  // "cell:12" is short for the control "cell12".
  if (path.starts_with("cell:")) path = "cell" + path.substr(5);
  int wanted = 0;
  // A suffix picks among controls that match the same path, counting from 0: "cell:12#1" looks for
  // "cell12" with index 1, and no suffix means the same as "#0".
  if (const size_t hash = path.find('#'); hash != std::string::npos) {
    const auto index = engine::ParseInt(std::string_view(path).substr(hash + 1));
    if (!index || *index < 0) throw HarnessError(fmt::format("'{}' has a bad index", target));
    wanted = static_cast<int>(*index);
    path.resize(hash);
  }
  const std::optional<engine::probe::ShownControl> control = engine::probe::FindControl(path, wanted);
  if (!control) throw HarnessError(fmt::format("no shown control {}", target));
  if (control->covered) throw HarnessError(fmt::format("{} is covered by something else", target));
  if (!control->interactable) throw HarnessError(fmt::format("{} is shown but cannot be tapped", target));
  const Vec2 center = control->rect.Center();
  return {center.x, center.y};
}

void Harness::Tap(std::string_view target) {
  RequireRunning("tap");
  const Point point = Resolve(target);
  engine::probe::PointerDown({point.x, point.y});
  // The press gets a frame of its own, so the game sees the pointer down before it comes up.
  Frames(1);
  engine::probe::PointerUp({point.x, point.y});
  Frames(1);
  ThrowOnLoggedErrors("tap");
}

void Harness::Drag(std::string_view from, std::string_view to) {
  RequireRunning("drag");
  // Both ends are resolved before the press, so a bad target throws without leaving the pointer
  // held down. The end stays where it was then, even if the control moves during the drag.
  const Point start = Resolve(from);
  const Point end = Resolve(to);
  engine::probe::PointerDown({start.x, start.y});
  Frames(1);
  constexpr int kSteps = 12;
  // Starting at 1 makes the last move land exactly on the end, where t is 12/12. A drag of 120
  // units to the right moves 10 per frame, and the whole gesture takes 14 frames with press and
  // release.
  for (int step = 1; step <= kSteps; ++step) {
    const float t = static_cast<float>(step) / kSteps;
    engine::probe::PointerMove({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
    Frames(1);
  }
  engine::probe::PointerUp({end.x, end.y});
  Frames(1);
  ThrowOnLoggedErrors("drag");
}

void Harness::Type(std::string_view text) {
  RequireRunning("type");
  engine::probe::TypeText(std::string(text));
  Frames(1);
  ThrowOnLoggedErrors("type");
}

void Harness::Open(std::string_view window) {
  RequireRunning("open");
  if (!game::QueueWindow(std::string(window))) throw HarnessError(fmt::format("no window {}", window));
  Frames(1);
  ThrowOnLoggedErrors("open");
}

Json Harness::Get(std::string_view which, std::string_view pointer) const {
  // Reads what is stored, not the game's memory, so it works in either state. A missing place
  // throws, while an empty pointer returns whatever the parse gave.
  const Json document = Json::TryParse(engine::StoredSettings::Get(DocumentKey(which) + game::SaveKeySuffix()));
  if (pointer.empty()) return document;
  const Json node = document.At(pointer);
  if (!node.Exists()) throw HarnessError(fmt::format("the {} document has nothing at {}", which, pointer));
  return node;
}

Json Harness::Screen() const {
  Json controls = Json::Array();
  for (const engine::probe::ShownControl& control : engine::probe::ShownControls()) {
    // Lists only controls that pass the same two checks as in Resolve, so a caller can pick its
    // next tap from here.
    if (!control.covered && control.interactable) controls.Push(control.path);
  }
  return Json::Object({
      {"area", game::CurrentArea()},
      {"windows", Json::ArrayOf(game::OpenWindows())},
      {"texts", Json::ArrayOf(engine::probe::ShownTexts())},
      {"controls", controls},
      {"blocked", engine::probe::InputBlocked()},
  });
}

Json Harness::Pictures() const {
  Json pictures = Json::Array();
  for (const engine::probe::ShownPicture& picture : engine::probe::ShownPictures()) {
    // Positions and sizes are rounded separately, so x plus w can differ by one from the rounded
    // right edge.
    const Vec2 size = picture.rect.Size();
    pictures.Push(Json::Object({{"key", picture.key},
                                {"x", std::lround(picture.rect.min.x)},
                                {"y", std::lround(picture.rect.min.y)},
                                {"w", std::lround(size.x)},
                                {"h", std::lround(size.y)}}));
  }
  return pictures;
}

namespace {

local_services::Services& LocalServices(const app::GameSession& session) {
  // Local is null when the backend runs outside this process.
  local_services::Services* local = session.Backend().Local();
  if (!local) throw HarnessError("the backend is another program (SHELLBAY_BACKEND): it cannot be steered from here");
  return *local;
}

}  // namespace

void Harness::Server(const Json& commands) {
  try {
    // Bad commands are rethrown as HarnessError, so callers have one type to catch. No state is
    // required: the backend can be steered with the game stopped or running.
    LocalServices(*session).Steer(commands);
  } catch (const std::invalid_argument& error) {
    throw HarnessError(error.what());
  }
}

Json Harness::Requests() { return LocalServices(*session).TakeRequests(); }

void Harness::Shot(const std::string& file) {
  RequireRunning("shot");
  if (!session->Host().SaveScreenshot(file)) throw HarnessError(fmt::format("cannot write {}", file));
}

}  // namespace test
