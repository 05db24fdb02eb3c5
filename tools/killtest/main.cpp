// killtest: plays the game in a real `playtest` process, kills it with SIGKILL at a seeded random moment of play or of
// a purchase, starts it again on the same folder and checks what the kill left:
//   - the next start enters the main screen;
//   - the two stored documents are those of one frame: the pair that a run of the same commands, not killed, held
//     before or after the command that the kill cut short (a wait is replayed frame by frame);
//   - a purchase that the backend holds as paid is in the save exactly once, and its gems with it.
//
//   killtest [--kills N] [--seed S] [--playtest PATH] [--work DIR] [--keep] [--verbose]
//
// Each kill runs on a fresh folder under --work (a temporary one by default). It exits 1 when any kill found a fault.
#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/json/json.h"
#include "local_services/database.h"

namespace {

namespace fs = std::filesystem;

/// The gems that the first gem offer of the shop gives.
constexpr int64_t kGemsBought = 120;
/// Play commands in a run, at most, besides the purchase.
constexpr int kMaxSteps = 36;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One playtest process, fed a command a line.
class Game {
 public:
  Game(const std::string& program, const fs::path& home, uint64_t seed) {
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("cannot make pipes");
    pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
      dup2(in[0], 0);
      dup2(out[1], 1);
      const int devNull = ::open("/dev/null", O_WRONLY);
      if (devNull >= 0) dup2(devNull, 2);
      for (const int end : {in[0], in[1], out[0], out[1]}) close(end);
      const std::string homeText = home.string();
      const std::string seedText = std::to_string(seed);
      execl(program.c_str(), program.c_str(), "--home", homeText.c_str(), "--seed", seedText.c_str(), nullptr);
      _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toGame = in[1];
    fromGame = out[0];
  }
  ~Game() {
    if (pid > 0) Kill();
    close(toGame);
    close(fromGame);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (write(toGame, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      throw Fault(fmt::format("the game went away before '{}'", line));
    }
  }

  /// The answer to the oldest command sent.
  Json Answer() {
    for (;;) {
      if (const size_t end = buffer.find('\n'); end != std::string::npos) {
        const std::string line = buffer.substr(0, end);
        buffer.erase(0, end + 1);
        return Json::Parse(line);
      }
      pollfd wait{fromGame, POLLIN, 0};
      if (poll(&wait, 1, 120000) <= 0) throw Fault("the game gave no answer within two minutes");
      char chunk[65536];
      const ssize_t got = read(fromGame, chunk, sizeof chunk);
      if (got <= 0) throw Fault(fmt::format("the game ended ({})", Reap()));
      buffer.append(chunk, static_cast<size_t>(got));
    }
  }

  /// The answer's value; an answer that is not ok is a fault when the game logged an error, else none.
  std::optional<Json> Try(const std::string& line) {
    Send(line);
    const Json answer = Answer();
    if (answer["ok"].Bool()) return answer["value"];
    const std::string error = answer["error"].String();
    if (error.find("logged") != std::string::npos) throw Fault(fmt::format("'{}': {}", line, error));
    return std::nullopt;
  }
  Json Must(const std::string& line) {
    Send(line);
    const Json answer = Answer();
    if (!answer["ok"].Bool()) throw Fault(fmt::format("'{}': {}", line, answer["error"].String()));
    return answer["value"];
  }

  void Kill() {
    kill(pid, SIGKILL);
    Reap();
  }
  void Quit() {
    Send("quit");
    const std::string how = Reap();
    if (how != "exit 0") throw Fault(fmt::format("the game ended with {}", how));
  }

 private:
  std::string Reap() {
    if (pid <= 0) return "gone";
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    if (WIFEXITED(status)) return fmt::format("exit {}", WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
    return "unknown";
  }

  pid_t pid = -1;
  int toGame = -1;
  int fromGame = -1;
  std::string buffer;
};

/// The two documents of one moment, with the paid orders' ids (random for every run) left out.
struct Pair {
  std::string player;
  std::string board;
  bool operator==(const Pair&) const = default;
};

std::string WithoutOrderIds(Json player) {
  const Json ledger = player["PaidOrders"];
  if (ledger.IsObject()) {
    Json times = Json::Array();
    for (const auto& member : ledger.Members()) times.Push(member.second);
    player.Set("PaidOrders", times);
  }
  return player.Dump();
}

Pair Documents(Game& game) { return {WithoutOrderIds(game.Must("get player")), game.Must("get board").Dump()}; }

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

struct Outcome {
  bool purchaseCut = false;  ///< The kill fell inside the purchase.
  bool paid = false;         ///< The backend held the order as paid.
  std::string cut;           ///< The command that the kill cut short.
  std::vector<std::string> commands;
};

class KillRun {
 public:
  KillRun(std::string program, fs::path home, uint64_t seed)
      : program(std::move(program)), home(std::move(home)), seed(seed), rng(seed) {}

  Outcome Run() {
    fs::remove_all(home);
    fs::create_directories(home);
    const int steps = std::uniform_int_distribution<int>(0, kMaxSteps)(rng);
    const int purchaseAt = std::uniform_int_distribution<int>(0, steps)(rng);
    const size_t killAt = std::uniform_int_distribution<size_t>(0, steps + kPurchase.size())(rng);
    const auto delay = std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(rng));

    // The run that is killed: its commands are kept for the run that is not.
    std::vector<std::string> commands;
    Outcome outcome;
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
          outcome.purchaseCut = buying;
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

  void CheckOneFrame(const Pair& left, const std::vector<Pair>& allowed) {
    for (const Pair& pair : allowed) {
      if (pair == left) return;
    }
    bool playerSeen = false;
    bool boardSeen = false;
    for (const Pair& pair : allowed) {
      playerSeen = playerSeen || pair.player == left.player;
      boardSeen = boardSeen || pair.board == left.board;
    }
    if (playerSeen && boardSeen) throw Fault("the documents left by the kill come from two different frames");
    throw Fault(fmt::format("the {} document left by the kill is none that the run held around the cut command",
                            playerSeen ? "board" : (boardSeen ? "player" : "player and board")));
  }

  int64_t PaidOrders() {
    local_services::Database db((home / "backend" / "backend.db").string());
    return db.First("SELECT COUNT(*) FROM orders WHERE paid = 1")->Int(0);
  }

  /// Gems change only by the purchase: the kill's save plus, if its order was paid but not yet granted, one grant.
  static void CheckGoods(const Json& before, const Json& after, bool paid) {
    const bool granted = before["PaidOrders"].Size() > 0;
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
  std::mt19937_64 rng;
};

std::optional<std::string> Flag(int argc, char** argv, std::string_view name) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (argv[i] == name) return argv[i + 1];
  }
  return std::nullopt;
}

bool Has(int argc, char** argv, std::string_view name) {
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == name) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int kills = std::stoi(Flag(argc, argv, "--kills").value_or("10"));
  const uint64_t seed = std::stoull(Flag(argc, argv, "--seed").value_or("1"));
  const std::string program =
      Flag(argc, argv, "--playtest").value_or((fs::absolute(argv[0]).parent_path() / "playtest").string());
  const bool keep = Has(argc, argv, "--keep");
  const bool verbose = Has(argc, argv, "--verbose");
  fs::path work;
  if (auto given = Flag(argc, argv, "--work")) {
    work = *given;
  } else {
    std::string pattern = (fs::temp_directory_path() / "shellbay-killtest-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return fmt::print(stderr, "killtest: cannot make a folder\n"), 2;
    work = pattern;
  }
  signal(SIGPIPE, SIG_IGN);

  int faults = 0;
  int inPurchase = 0;
  int paid = 0;
  const auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < kills; ++i) {
    const uint64_t runSeed = seed + static_cast<uint64_t>(i);
    const fs::path home = work / fmt::format("kill-{}", runSeed);
    try {
      const Outcome outcome = KillRun(program, home, runSeed).Run();
      inPurchase += outcome.purchaseCut;
      paid += outcome.paid;
      if (verbose) {
        fmt::print("seed {}: ok after {} commands, cut '{}'{}{}\n", runSeed, outcome.commands.size(), outcome.cut,
                   outcome.purchaseCut ? " in the purchase" : "", outcome.paid ? ", paid" : "");
        for (const std::string& command : outcome.commands) fmt::print("    {}\n", command);
      }
      if (!keep) fs::remove_all(home);
    } catch (const std::exception& error) {
      ++faults;
      fmt::print("seed {}: FAULT: {} (folder {})\n", runSeed, error.what(), home.string());
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  fmt::print("{} kills from seed {}: {} inside a purchase, {} with the order paid; {} fault(s); {:.1f} s\n", kills,
             seed, inPurchase, paid, faults, seconds);
  if (!Has(argc, argv, "--work") && !keep && faults == 0) fs::remove_all(work);
  return faults == 0 ? 0 : 1;
}
