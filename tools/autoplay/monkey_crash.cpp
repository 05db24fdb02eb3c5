#include "monkey_crash.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>

namespace autoplay {
namespace {

constexpr std::array kSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTERM, SIGINT};
/// The steps whose acts the report lists.
constexpr int kLastSteps = 8;

/// What the handler reads. Only plain values and a pointer to the actor's lines: a handler may not allocate, lock or
/// format, so everything it writes is either text made beforehand or written digit by digit.
struct Watched {
  std::atomic<const std::vector<std::string>*> script{nullptr};
  std::atomic<int> step{0};
  /// The script's length as each of the last steps began, by step modulo the count.
  std::array<std::atomic<size_t>, kLastSteps> stepBegan{};
  char heading[192] = {};
  char file[96] = {};
  std::array<struct sigaction, kSignals.size()> before{};
  std::atomic<bool> reporting{false};
};

Watched watched;

/// An alternate stack, so that a stack overflow is reported too. Large enough for the sanitizers' handler after ours.
alignas(16) char altStack[256 * 1024];

void Put(int fd, const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t written = write(fd, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<size_t>(written);
  }
}

void PutNumber(int fd, uint64_t number) {
  char digits[24];
  char* at = digits + sizeof digits;
  *--at = '\0';
  do {
    *--at = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number > 0);
  Put(fd, at);
}

const char* SignalName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
  }
  return "a signal";
}

void Report(int signal) {
  const std::vector<std::string>* script = watched.script.load();
  const int step = watched.step.load();
  Put(STDERR_FILENO, "\nautoplay: ");
  Put(STDERR_FILENO, SignalName(signal));
  Put(STDERR_FILENO, " in step ");
  PutNumber(STDERR_FILENO, static_cast<uint64_t>(step));
  Put(STDERR_FILENO, " of ");
  Put(STDERR_FILENO, watched.heading);
  Put(STDERR_FILENO, "\n");
  if (!script) return;
  const size_t lines = script->size();
  const int first = step >= kLastSteps ? step - kLastSteps + 1 : 0;
  Put(STDERR_FILENO, "  its last steps, as playtest lines:\n");
  for (int shown = first; shown <= step; ++shown) {
    const size_t from = watched.stepBegan[static_cast<size_t>(shown % kLastSteps)].load();
    const size_t to = shown == step ? lines : watched.stepBegan[static_cast<size_t>((shown + 1) % kLastSteps)].load();
    for (size_t line = from; line < to && line < lines; ++line) {
      Put(STDERR_FILENO, "  ");
      PutNumber(STDERR_FILENO, static_cast<uint64_t>(shown));
      Put(STDERR_FILENO, shown == step ? " (in it) > " : " > ");
      Put(STDERR_FILENO, (*script)[line].c_str());
      Put(STDERR_FILENO, "\n");
    }
  }
  const int fd = open(watched.file, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  for (size_t line = 0; line < lines; ++line) {
    Put(fd, (*script)[line].c_str());
    Put(fd, "\n");
  }
  close(fd);
  Put(STDERR_FILENO, "  the whole script so far is in ");
  Put(STDERR_FILENO, watched.file);
  Put(STDERR_FILENO, "\n");
}

void OnSignal(int signal, siginfo_t* info, void* /*context*/) {
  // A second signal while the first is reported (another thread's, or a fault in the report) only ends the process.
  if (!watched.reporting.exchange(true)) Report(signal);
  for (size_t i = 0; i < kSignals.size(); ++i) {
    if (kSignals[i] == signal) sigaction(signal, &watched.before[i], nullptr);
  }
  // A fault of the code returns to the faulting instruction, which faults again into the handler from before; a sent
  // signal, an abort among them, is raised again and reaches it as this handler returns.
  const bool fault = signal != SIGABRT && signal != SIGTERM && signal != SIGINT && info && info->si_code > 0;
  if (!fault) raise(signal);
}

}  // namespace

CrashWatch::CrashWatch(uint64_t seed, const char* save, int64_t at, const std::vector<std::string>& script) {
  fmt::format_to_n(watched.heading, sizeof watched.heading - 1, "seed {} from a {} save, started at {}{}", seed, save,
                   at, '\0');
  fmt::format_to_n(watched.file, sizeof watched.file - 1, "monkey-crash-{}.txt{}", seed, '\0');
  for (auto& began : watched.stepBegan) began = 0;
  watched.step = 0;
  watched.script = &script;
  stack_t stack{};
  stack.ss_sp = altStack;
  stack.ss_size = sizeof altStack;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_sigaction = OnSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &watched.before[i]);
}

CrashWatch::~CrashWatch() {
  for (size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &watched.before[i], nullptr);
  watched.script = nullptr;
}

void CrashWatch::Step(int step) {
  const std::vector<std::string>* script = watched.script.load();
  watched.stepBegan[static_cast<size_t>(step % kLastSteps)] = script ? script->size() : 0;
  watched.step = step;
}

}  // namespace autoplay
