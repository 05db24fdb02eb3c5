/*
 * Runs the game as a child process and exchanges lines with it over two pipes, one on its stdin
 * and one on its stdout. Send writes a command and Answer reads back one JSON line, so answers
 * come in the order of the commands. Try and Must pair the two and differ in how they treat a
 * refusal. Reap collects the ended child and marks it gone.
 */
#include "killtest/game_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace killtest {

Game::Game(const std::string& program, const std::filesystem::path& home, uint64_t seed, const std::string& zone) {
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
    setenv("TZ", zone.c_str(), 1);
    execl(program.c_str(), program.c_str(), "--home", homeText.c_str(), "--seed", seedText.c_str(), nullptr);
    // Reached only when execl fails; Reap then gives "exit 127".
    _exit(127);
  }
  close(in[0]);
  // While the parent held this write end, read in Answer would not return 0 at the game's death.
  close(out[1]);
  toGame = in[1];
  fromGame = out[0];
}

Game::~Game() {
  // Reap leaves pid at -1, which kill would take as every process it may signal, so a game already
  // reaped is skipped.
  if (pid > 0) Kill();
  close(toGame);
  close(fromGame);
}

void Game::Send(const std::string& line) {
  const std::string text = line + "\n";
  // With SIGPIPE ignored, as main sets it, a write to a dead game returns an error here instead of
  // ending killtest.
  if (write(toGame, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    throw Fault(fmt::format("the game went away before '{}'", line));
  }
}

Json Game::Answer() {
  for (;;) {
    // One read may bring several answers or part of one; what follows the newline stays in buffer
    // for the next call.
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

std::optional<Json> Game::Try(const std::string& line) {
  Send(line);
  const Json answer = Answer();
  if (answer["ok"].Bool()) return answer["value"];
  const std::string error = answer["error"].String();
  if (error.find("logged") != std::string::npos) throw Fault(fmt::format("'{}': {}", line, error));
  return std::nullopt;
}

Json Game::Must(const std::string& line) {
  Send(line);
  const Json answer = Answer();
  if (!answer["ok"].Bool()) throw Fault(fmt::format("'{}': {}", line, answer["error"].String()));
  return answer["value"];
}

void Game::Kill() {
  kill(pid, SIGKILL);
  Reap();
}

void Game::Quit() {
  Send("quit");
  const std::string how = Reap();
  if (how != "exit 0") throw Fault(fmt::format("the game ended with {}", how));
}

// Blocks until the child ends; a SIGKILL reads as "signal 9", and a second call returns "gone"
// without waiting.
std::string Game::Reap() {
  if (pid <= 0) return "gone";
  int status = 0;
  waitpid(pid, &status, 0);
  pid = -1;
  if (WIFEXITED(status)) return fmt::format("exit {}", WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return fmt::format("signal {}", WTERMSIG(status));
  return "unknown";
}

}  // namespace killtest
