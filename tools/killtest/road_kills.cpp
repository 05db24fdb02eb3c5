#include "killtest/road_kills.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <thread>

#include "killtest/game_process.h"

namespace killtest {

namespace {

namespace fs = std::filesystem;

/// The seed of every restart.
constexpr uint64_t kRestartSeed = 11;
constexpr const char* kFrame = "wait 0.016667";
/// How many frames apart two runs of one play may meet a push of the services: the push comes on a thread of its own,
/// in real time, so on a busy machine two runs of one purchase have met it a second apart and more.
constexpr int kSlackFrames = 240;

/// What a player does after a start to collect what a road's feature keeps owed across a kill, by the road's name. The
/// fishing page pays the collections that a draw completed once their show has ended, or when it opens next: a kill
/// during the show leaves them owed in the save, and the next opening (or the event's end) pays them. Every restart
/// of the road does it, those it is compared with too, so that an owed collection is not taken for a lost one: a
/// minute after the stretch it was cut in, and again at the restart's clock.
const std::map<std::string, std::vector<std::string>, std::less<>> kCollectOwed = {
    {"fishing", {"open FishPage", "wait 3"}},
};

/// A wait of exactly this many frames: the harness rounds a wait to whole frames.
std::string Frames(int count) { return fmt::format("wait {:.6f}", count / 60.0); }

int Frames(const std::string& command) {
  if (!command.starts_with("wait ")) return 0;
  return std::max(1, static_cast<int>(std::lround(std::stod(command.substr(5)) * 60)));
}

/// The frames that a tap or a drag steps before its last.
int InnerFrames(const std::string& command) {
  if (command.starts_with("tap ")) return 1;
  if (command.starts_with("drag ")) return 13;
  return 0;
}

void SetUp(Game& game, const Road& road) {
  for (const std::string& line : road.setUp) game.Must(line);
}

/// The commands of the road's first `stretches` stretches, and of the next one up to `command`, left out.
std::vector<std::string> Before(const Road& road, size_t stretches, size_t command) {
  std::vector<std::string> lines;
  for (size_t s = 0; s < stretches && s < road.stretches.size(); ++s) {
    lines.insert(lines.end(), road.stretches[s].begin(), road.stretches[s].end());
  }
  if (stretches < road.stretches.size()) {
    const auto& cut = road.stretches[stretches];
    lines.insert(lines.end(), cut.begin(), cut.begin() + static_cast<long>(std::min(command, cut.size())));
  }
  return lines;
}

/// When a player killed in stretch `stretch` comes back to collect what the road's feature keeps owed: a minute after
/// the stretch's end, the same for the kill and for the two plays it is compared with; 0 (no such sitting) for a road
/// with nothing owed, and for a stretch that moves the clock, where no one moment is a minute after both of its ends.
int64_t ComeBackAt(const Road& road, size_t stretch) {
  if (!kCollectOwed.contains(road.name) || stretch >= road.stretches.size() || road.stretchEnds[stretch] == 0) return 0;
  for (const std::string& line : road.stretches[stretch]) {
    if (line.starts_with("clock ")) return 0;
  }
  return road.stretchEnds[stretch] + 60;
}

/// A start that must reach the town or the board.
void Enter(Game& game) {
  if (!game.Must("start").Bool()) throw Fault("the start after the kill did not enter");
  const std::string area = game.Must("screen")["area"].String();
  if (area != "town" && area != "board") throw Fault(fmt::format("the start after the kill is in '{}'", area));
  // Long enough for the start-up's pass over paid orders that were not delivered, and for what settles at a start.
  game.Must("wait 5");
}

/// What the player does to collect what the road's feature keeps owed: the start's own windows (a day's offer) come
/// first, as a page opened behind them would wait in the queue.
void CollectOwed(Game& game, const std::vector<std::string>& owed) {
  for (int round = 0; round < 6; ++round) {
    std::string close;
    for (const Json& control : game.Must("screen")["controls"].Items()) {
      if (control.String().ends_with("/closeBtn")) close = control.String();
    }
    if (close.empty()) break;
    game.Try("tap " + close);
    game.Try("wait 1");
  }
  for (const std::string& line : owed) game.Try(line);
}

}  // namespace

RoadKills::Restart RoadKills::StartAgain(const Road& road, const fs::path& home, int64_t comeBackAt) {
  Game game(program, home, kRestartSeed, road.zone);
  Restart restart{.stored = Documents(game)};
  for (const std::string& line : road.server) game.Must(line);
  const auto owed = kCollectOwed.find(road.name);
  if (owed != kCollectOwed.end() && comeBackAt > 0) {
    // The player comes back a minute after the stretch that the kill cut and collects at once, while what ran at that
    // hour still runs: a collection left owed until the restart's clock, days on, is paid by the event's end when the
    // one-day task that the same collection fed in play is over, and would miss its points.
    game.Must(fmt::format("clock {}", comeBackAt));
    Enter(game);
    CollectOwed(game, owed->second);
    game.Must("stop");
  }
  if (road.restartAt > 0) game.Must(fmt::format("clock {}", road.restartAt));
  Enter(game);
  if (owed != kCollectOwed.end()) CollectOwed(game, owed->second);
  restart.started = killtest::Leaves(Documents(game));
  game.Quit();
  return restart;
}

const RoadKills::After& RoadKills::AfterStretches(const Road& road, size_t stretches, int64_t comeBackAt) {
  const auto key = std::make_tuple(road.name, stretches, comeBackAt);
  if (const auto found = restarts.find(key); found != restarts.end()) return found->second;
  // Kept on disk too, so that runs side by side on one cache share them.
  const std::string name = comeBackAt > 0 ? fmt::format("{}-after-{}-back-{}", road.name, stretches, comeBackAt)
                                          : fmt::format("{}-after-{}", road.name, stretches);
  const fs::path cached = cache / (name + ".json");
  auto read = [](const Json& node) {
    Leaves leaves;
    for (const auto& [leaf, value] : node.Members()) leaves[leaf] = value.String();
    return leaves;
  };
  if (std::ifstream in(cached); in) {
    const Json stored = Json::TryParse(std::string(std::istreambuf_iterator<char>(in), {}));
    if (stored["started"].IsObject() && stored["stored"].IsObject()) {
      return restarts.emplace(key, After{read(stored["started"]), read(stored["stored"])}).first->second;
    }
  }
  const fs::path home = work / name;
  fs::remove_all(home);
  fs::create_directories(home);
  {
    Game game(program, home, road.seed, road.zone);
    SetUp(game, road);
    for (const std::string& line : Before(road, stretches, 0)) game.Try(line);
    game.Try("stop");
    game.Quit();
  }
  const Restart restart = StartAgain(road, home, comeBackAt);
  After after{restart.started, killtest::Leaves(restart.stored)};
  fs::remove_all(home);
  auto write = [](const Leaves& leaves) {
    Json node = Json::Object();
    for (const auto& [leaf, value] : leaves) node.Set(leaf, value);
    return node;
  };
  Json stored = Json::Object();
  stored.Set("started", write(after.started));
  stored.Set("stored", write(after.stored));
  fs::create_directories(cache);
  const fs::path partial = cached.string() + fmt::format(".{}", getpid());
  std::ofstream(partial) << stored.Dump();
  fs::rename(partial, cached);
  return restarts.emplace(key, std::move(after)).first->second;
}

const RoadKills::Leaves& RoadKills::RestartAfter(const Road& road, size_t stretches, int64_t comeBackAt) {
  return AfterStretches(road, stretches, comeBackAt).started;
}

size_t RoadKills::ChangingStretch(const Road& road, std::mt19937_64& rng) {
  std::vector<size_t> order(road.stretches.size());
  for (size_t s = 0; s < order.size(); ++s) order[s] = s;
  std::shuffle(order.begin(), order.end(), rng);
  for (const size_t s : order) {
    const int64_t back = ComeBackAt(road, s);
    if (RestartAfter(road, s, back) != RestartAfter(road, s + 1, back)) return s;
  }
  // A road whose play changes nothing that a restart keeps is still killed, anywhere.
  return order.front();
}

std::optional<size_t> RoadKills::AimedStretch(const Road& road, const AimMark& mark) {
  const size_t end = std::min(mark.endStretch, road.stretches.size());
  for (size_t s = mark.stretch; s < end; ++s) {
    const int64_t back = ComeBackAt(road, s);
    if (RestartAfter(road, s, back) != RestartAfter(road, s + 1, back)) return s;
  }
  // An end that comes with the clock is settled by the next start as well when play did not reach it, so that the
  // restarts on either side of it agree: its stretch is the one in which the stored save changes. The kill there must
  // leave a restart that agrees with both.
  for (size_t s = mark.stretch; s < end; ++s) {
    const int64_t back = ComeBackAt(road, s);
    if (AfterStretches(road, s, back).stored != AfterStretches(road, s + 1, back).stored) return s;
  }
  return std::nullopt;
}

Outcome RoadKills::Kill(const Road& road, uint64_t seed, std::optional<Aim> aim, size_t turn) {
  std::mt19937_64 rng(seed);
  size_t stretch = 0;
  // The first command that the kill may fall on: an aimed stretch is cut from its mark on.
  size_t first = 0;
  if (aim) {
    std::vector<const AimMark*> marks;
    for (const AimMark& mark : road.aims) {
      if (mark.aim == *aim) marks.push_back(&mark);
    }
    if (marks.empty()) throw Fault(fmt::format("{} marks no {}", road.name, AimName(*aim)));
    const AimMark& mark = *marks[turn % marks.size()];
    const std::optional<size_t> aimed = AimedStretch(road, mark);
    if (!aimed) {
      throw Fault(
          fmt::format("the {} marked at line {} changes nothing that a restart keeps", AimName(*aim), mark.line));
    }
    stretch = *aimed;
    if (stretch == mark.stretch) first = mark.command;
  } else {
    stretch = ChangingStretch(road, rng);
  }
  const std::vector<std::string>& lines = road.stretches[stretch];
  first = std::min(first, lines.size() - 1);
  const size_t command = std::uniform_int_distribution<size_t>(first, lines.size() - 1)(rng);
  const std::string& cut = lines[command];
  const int frames = Frames(cut);
  // A wait is cut on one of its frames; any other command somewhere in its course.
  const int frame = frames > 0 ? std::uniform_int_distribution<int>(0, frames - 1)(rng) : 0;
  const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, frames > 0 ? 4000 : 40000)(rng));
  const std::vector<std::string> before = Before(road, stretch, command);

  Outcome outcome{
      .scenario = road.name, .cut = frames > 0 ? fmt::format("{} at frame {}", cut, frame) : cut, .aim = aim};
  outcome.commands = before;
  outcome.commands.push_back(cut);

  const fs::path home = work / fmt::format("{}-kill-{}", road.name, seed);
  fs::remove_all(home);
  fs::create_directories(home);
  {
    Game game(program, home, road.seed, road.zone);
    SetUp(game, road);
    // A command that the game refuses means that the road no longer plays what it says: the report names it.
    for (const std::string& line : before) {
      if (!game.Try(line)) outcome.refused.push_back(line);
    }
    if (frame > 0) game.Try(Frames(frame));
    game.Send(frames > 0 ? kFrame : cut);
    std::this_thread::sleep_for(delay);
    game.Kill();
  }

  // The same play, not killed: its documents before and after the frame or the command that the kill cut. A tap or a
  // drag runs over frames of its own, in which the save moves on as in a wait: those frames come from a second run
  // that waits instead.
  // In a wait, the frames a little before and after the cut one are allowed too: what a paid order brings reaches
  // the game over the services' push, which the stepped clock does not wait for, so two runs of one play may meet it
  // some frames apart. Both documents must still come from one frame.
  const int from = frames > 0 ? std::max(0, frame - kSlackFrames) : 0;
  const int to = frames > 0 ? std::min(frames, frame + 1 + kSlackFrames) : 0;
  std::vector<Pair> allowed;
  auto twinRun = [&](const std::function<void(Game&)>& play) {
    const fs::path twin = home.string() + "-twin";
    fs::remove_all(twin);
    fs::create_directories(twin);
    Game game(program, twin, road.seed, road.zone);
    SetUp(game, road);
    for (const std::string& line : before) game.Try(line);
    if (from > 0) game.Try(Frames(from));
    allowed.push_back(Documents(game));
    play(game);
    game.Quit();
    fs::remove_all(twin);
  };
  twinRun([&](Game& game) {
    if (frames == 0) {
      game.Try(cut);
      return allowed.push_back(Documents(game));
    }
    for (int f = from; f < to; ++f) {
      game.Try(kFrame);
      allowed.push_back(Documents(game));
    }
  });
  if (const int inner = InnerFrames(cut); inner > 0) {
    twinRun([&](Game& game) {
      for (int i = 0; i < inner; ++i) {
        game.Try(kFrame);
        allowed.push_back(Documents(game));
      }
    });
  }

  try {
    const int64_t back = ComeBackAt(road, stretch);
    const Restart restart = StartAgain(road, home, back);
    // A start runs over frames of its own that no other run can stop at; a kill inside it is held to the check that
    // nothing was paid twice or lost.
    if (cut != "start") CheckOneFrame(restart.stored, allowed);
    const Leaves& was = RestartAfter(road, stretch, back);
    const Leaves& is = RestartAfter(road, stretch + 1, back);
    outcome.changedStretch = was != is;
    outcome.side = CheckPaidOnce(restart.started, was, is);
    // Where the restarts agree (an end that the next start settles too), the stored save tells the side.
    if (outcome.side == Side::kUnchanged) {
      outcome.side = SideOf(killtest::Leaves(restart.stored), AfterStretches(road, stretch, back).stored,
                            AfterStretches(road, stretch + 1, back).stored);
    }
  } catch (const Fault& fault) {
    throw Fault(fmt::format("killed in stretch {} at '{}': {}", stretch + 1, outcome.cut, fault.what()));
  }
  fs::remove_all(home);
  return outcome;
}

}  // namespace killtest
