#include "killtest/board_play.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

#include "killtest/documents.h"
#include "killtest/game_process.h"
#include "local_services/database.h"

namespace killtest {

namespace {

namespace fs = std::filesystem;

/// The gems that the first gem offer of the shop gives.
constexpr int64_t kGemsBought = 120;
/// Play commands in a run, at most, besides the purchase.
constexpr int kMaxSteps = 36;

const std::vector<std::string> kSetUp = {
    "new",
    // A middle save: the shop is open; no events, so that no notice covers the board.
    "set player /Level 4",
    R"(server {"pay":"ask","calendar":{"entries":[]}})",
    "start",
};

/// A purchase by the shop's first gem offer through the simulated payment sheet, from the board and back.
const std::vector<std::string> kPurchase = {
    "tap MainScene/ChessBoard/exitCookButton",
    "wait 1",
    "wait 1",
    "tap MainScene/shopBtn",
    "wait 0.3",
    "tap MainScene/ShopPage/shopTab#1",
    "tap MainScene/ShopPage/buyGemGoods#0",
    "wait 0.3",
    "tap SimulatedPaySheet/confirmBtn",
    "wait 0.2",
    "wait 0.2",
    "wait 0.5",
    "wait 1",
    "tap MainScene/ReceivedPage/closeBtn",
    "tap MainScene/ShopPage/closeBtn",
    "wait 0.3",
    "tap MainScene/enterCookBtn",
    "wait 1",
    "wait 1",
};

/// The next play command, chosen from what the board holds and the screen shows.
std::string NextPlay(std::mt19937_64& rng, const Json& screen, const Json& board) {
  std::vector<int> open;
  for (int cell = 0; cell < board["Slot"].Size(); ++cell) {
    const Json slot = board["Slot"][cell];
    if (slot.Has("id") && slot["mask"].Int() == 0) open.push_back(cell);
  }
  std::vector<std::string> closes;
  std::vector<std::string> orderButtons;
  for (const Json& control : screen["controls"].Items()) {
    const std::string path = control.String();
    if (path.ends_with("/closeBtn")) closes.push_back(path);
    if (path.find("OrderBar/") != std::string::npos && !path.ends_with("/icon")) orderButtons.push_back(path);
  }
  if (!closes.empty()) return "tap " + closes.front();
  if (screen["controls"].Empty()) return "wait 0.5";
  if (screen["area"].String() != "board") return "tap MainScene/enterCookBtn";
  const int roll = std::uniform_int_distribution<int>(0, 99)(rng);
  auto pick = [&rng](const auto& list) { return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng)]; };
  if (roll < 15 && !orderButtons.empty()) return "tap " + pick(orderButtons);
  if (roll < 50) {
    std::vector<std::pair<int, int>> pairs;
    for (size_t a = 0; a < open.size(); ++a) {
      for (size_t b = a + 1; b < open.size(); ++b) {
        if (board["Slot"][open[a]]["id"] == board["Slot"][open[b]]["id"]) pairs.emplace_back(open[a], open[b]);
      }
    }
    if (!pairs.empty()) {
      const auto [from, to] = pick(pairs);
      return fmt::format("drag cell:{} cell:{}", from, to);
    }
  }
  if (roll < 85 && !open.empty()) return fmt::format("tap cell:{}", pick(open));
  return fmt::format("wait {}", std::uniform_int_distribution<int>(1, 5)(rng) / 10.0);
}

/// Splits a wait into one-frame waits, so that every frame's documents can be seen.
std::vector<std::string> FrameByFrame(const std::string& command) {
  if (!command.starts_with("wait ")) return {command};
  const int frames = static_cast<int>(std::lround(std::stod(command.substr(5)) * 60));
  return std::vector<std::string>(static_cast<size_t>(frames), "wait 0.016667");
}

class KillRun {
 public:
  KillRun(std::string program, fs::path home, uint64_t seed, bool aimed)
      : program(std::move(program)), home(std::move(home)), seed(seed), aimed(aimed), rng(seed) {}

  Outcome Run() {
    fs::remove_all(home);
    fs::create_directories(home);
    const int steps = std::uniform_int_distribution<int>(0, kMaxSteps)(rng);
    const int purchaseAt = std::uniform_int_distribution<int>(0, steps)(rng);
    // The purchase's commands come after `purchaseAt` play commands.
    const size_t killAt =
        aimed ? static_cast<size_t>(purchaseAt) + std::uniform_int_distribution<size_t>(0, kPurchase.size() - 1)(rng)
              : std::uniform_int_distribution<size_t>(0, steps + kPurchase.size())(rng);
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng));

    // The run that is killed: its commands are kept for the run that is not.
    std::vector<std::string> commands;
    Outcome outcome{.scenario = "board play"};
    if (aimed) outcome.aim = Aim::kPurchase;
    {
      Game game(program, home, seed);
      for (const std::string& line : kSetUp) game.Must(line);
      int played = 0;
      size_t purchaseStep = 0;
      for (;;) {
        const bool buying = played == purchaseAt && purchaseStep < kPurchase.size();
        const std::string command =
            buying ? kPurchase[purchaseStep++] : NextPlay(rng, game.Must("screen"), game.Must("get board"));
        if (!buying) ++played;
        commands.push_back(command);
        if (commands.size() > killAt) {
          outcome.inPurchase = buying;
          break;
        }
        game.Try(command);
      }
      outcome.cut = commands.back();
      outcome.commands = commands;
      game.Send(commands.back());
      std::this_thread::sleep_for(delay);
      game.Kill();
    }

    const std::vector<Pair> allowed = FramesAround(commands);
    Pair left;
    bool paidOrder = false;
    {
      Game game(program, home, seed + 1);
      left = Documents(game);
      game.Quit();
    }
    paidOrder = PaidOrders() > 0;
    outcome.paid = paidOrder;
    CheckOneFrame(left, allowed);

    Game game(program, home, seed + 2);
    if (!game.Must("start").Bool()) throw Fault("the start after the kill did not enter");
    const std::string area = game.Must("screen")["area"].String();
    if (area != "town" && area != "board") throw Fault(fmt::format("the start after the kill is in '{}'", area));
    const Json before = Json::Parse(left.player);
    // Long enough for the start-up's pass over paid orders that were not delivered.
    game.Must("wait 5");
    const Json after = game.Must("get player");
    game.Quit();
    CheckGoods(before, after, paidOrder);
    outcome.side = paidOrder ? Side::kAfter : Side::kBefore;
    return outcome;
  }

 private:
  /// The documents after each frame that the cut command could have reached, by a run of the same commands.
  std::vector<Pair> FramesAround(const std::vector<std::string>& commands) {
    const fs::path twin = home.string() + "-twin";
    fs::remove_all(twin);
    fs::create_directories(twin);
    std::vector<Pair> frames;
    {
      Game game(program, twin, seed);
      for (const std::string& line : kSetUp) game.Must(line);
      for (size_t i = 0; i + 1 < commands.size(); ++i) game.Try(commands[i]);
      frames.push_back(Documents(game));
      for (const std::string& part : FrameByFrame(commands.back())) {
        game.Try(part);
        frames.push_back(Documents(game));
      }
      game.Quit();
    }
    fs::remove_all(twin);
    return frames;
  }

  int64_t PaidOrders() {
    local_services::Database db((home / "backend" / "backend.db").string());
    return db.First("SELECT COUNT(*) FROM orders WHERE paid = 1")->Int(0);
  }

  /// Gems change only by the purchase: the kill's save plus, if its order was paid but not yet granted, one grant.
  static void CheckGoods(const Json& before, const Json& after, bool paid) {
    const bool granted = before["PaidOrders"].Int() > 0;  // the ledger is kept as its count
    if (granted && !paid) throw Fault("the save holds goods of an order that the backend never took as paid");
    const int64_t expected = before["Gem"].Long() + (paid && !granted ? kGemsBought : 0);
    if (after["Gem"].Long() != expected) {
      throw Fault(fmt::format("gems after the start are {}, not {} (paid: {}, granted before the kill: {})",
                              after["Gem"].Long(), expected, paid, granted));
    }
  }

  std::string program;
  fs::path home;
  uint64_t seed;
  bool aimed;
  std::mt19937_64 rng;
};

}  // namespace

Outcome KillBoardPlay(const std::string& program, const fs::path& home, uint64_t seed, bool inPurchase) {
  return KillRun(program, home, seed, inPurchase).Run();
}

}  // namespace killtest
