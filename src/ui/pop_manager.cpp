#include "ui/pop_manager.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

#include "core/databases/databases.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/motion/clock.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace PopManager {
namespace {

/// A name that the pop-up rules do not know waits behind every other.
constexpr int kUnknownPriority = INT_MAX;

struct PopWrapper {
  std::string windowName;
  ui::WindowArgs args;
  engine::Action closeEvent;
  int priority = 0;
  int pageMask = 0;
  int switchBehavior = 0;
  bool canRepeate = false;
  bool ignoreGuide = false;
  /// The queue has seen this entry's window on screen since it became current.
  bool seenOpen = false;
};

struct Queue {
  std::vector<PopWrapper> waitList;
  std::vector<PopWrapper> popList;
  std::optional<PopWrapper> curPop;
  bool inCloseAction = false;
  /// A tutorial ended while the current window was open: what it parked comes out when that window closes.
  bool resumeAfterCurrent = false;

  Queue() {
    engine::On(engine::Phase::kLate).Add(engine::RunScope(), [] { WatchCurrent(); });
  }

  /// The current window may leave the screen without its close: another feature destroys it or hides it. That counts
  /// as its close, or the queue, and every button that opens through it, would wait for good.
  static void WatchCurrent();
};

Queue& State() { return engine::RunState<Queue>(); }

PopWrapper MakeWrapper(const std::string& windowName, ui::WindowArgs args, engine::Action closeEvent) {
  PopWrapper wrapper{.windowName = windowName, .args = std::move(args), .closeEvent = std::move(closeEvent)};
  if (const PopWindowDatabase::PopView* row = GameConfig::Database().popDatabase.GetPopByName(windowName)) {
    wrapper.priority = row->priority;
    wrapper.pageMask = row->pageMask;
    wrapper.switchBehavior = row->switchBehavior;
    wrapper.canRepeate = row->canRepeate;
  } else {
    engine::LogError("the pop-up rules have no row for the window {}; it waits behind every other", windowName);
    wrapper.priority = kUnknownPriority;
  }
  return wrapper;
}

/// Puts the wrapper in the place of the first waiting entry of its name.
bool AddIsRepeate(std::vector<PopWrapper>& list, PopWrapper& wrapper) {
  for (PopWrapper& entry : list) {
    if (entry.windowName == wrapper.windowName) {
      entry = wrapper;
      return true;
    }
  }
  return false;
}

/// Stable: equal priorities keep their order of arrival.
void SortReliable(std::vector<PopWrapper>& list) {
  for (size_t i = 1; i < list.size(); ++i) {
    for (size_t j = i; j >= 1; --j) {
      if (list[j].priority < list[j - 1].priority) std::swap(list[j], list[j - 1]);
    }
  }
}

void ShowNext() {
  Queue& queue = State();
  if (queue.popList.empty()) {
    queue.curPop.reset();
    return;
  }
  queue.curPop = std::move(queue.popList.front());
  queue.popList.erase(queue.popList.begin());
  UIManager::OpenWindow(queue.curPop->windowName, queue.curPop->args);
}

void AddWindow(PopWrapper wrapper) {
  Queue& queue = State();
  if (wrapper.canRepeate) {
    queue.popList.push_back(std::move(wrapper));
  } else {
    const bool pending = AddIsRepeate(queue.popList, wrapper);
    const bool parked = AddIsRepeate(queue.waitList, wrapper);
    if (!pending && !parked) queue.popList.push_back(std::move(wrapper));
  }
  SortReliable(queue.popList);
  if (!queue.curPop) {
    // While a tutorial runs, what it parked stays parked: a window of the tutorial's own opens, and the rest would
    // cover the control it points at under its mask, with nothing left to tap.
    if (GuidePage::isGuiding() && !queue.waitList.empty()) return ShowNext();
    Resume();
  }
}

void Queue::WatchCurrent() {
  Queue& queue = State();
  if (!queue.curPop) return;
  const std::string name = queue.curPop->windowName;
  const ui::BaseWindow* window = UIManager::FindWindow(name);
  if (window && window->IsOpen()) {
    queue.curPop->seenOpen = true;
    return;
  }
  if (!queue.curPop->seenOpen) return;
  engine::LogInfo("the window {} left the screen without closing; the queue moves on", name);
  ui::RestoreHudWhenNoWindow();
  OnPopWindowClose(name);
}

}  // namespace

void PopWindow(const std::string& windowName, ui::WindowArgs args, engine::Action closeEvent) {
  AddWindow(MakeWrapper(windowName, std::move(args), std::move(closeEvent)));
}

void PopWindowImmediate(const std::string& windowName, ui::WindowArgs args) {
  UIManager::OpenWindow(windowName, std::move(args));
}

void OnPopWindowClose(const std::string& windowName) {
  Queue& queue = State();
  if (!queue.curPop || queue.curPop->windowName != windowName) return;
  // A callback may queue more; they join the pending list, since the closing entry is still current.
  std::vector<std::string> waiting;
  for (const PopWrapper& entry : queue.popList) waiting.push_back(entry.windowName);
  const bool guidedBefore = GuidePage::isGuiding();
  if (engine::Action closeEvent = queue.curPop->closeEvent) {
    queue.inCloseAction = true;
    closeEvent();
    queue.inCloseAction = false;
  }
  if (!guidedBefore && GuidePage::isGuiding()) {
    // The close began a tutorial: what was waiting is parked until it ends, or it would cover what the tutorial
    // points at under its mask; what the close itself asked for still opens.
    std::vector<PopWrapper> held;
    std::erase_if(queue.popList, [&](PopWrapper& entry) {
      if (std::find(waiting.begin(), waiting.end(), entry.windowName) == waiting.end()) return false;
      held.push_back(std::move(entry));
      return true;
    });
    for (auto entry = held.rbegin(); entry != held.rend(); ++entry) queue.waitList.push_back(std::move(*entry));
  }
  if (queue.resumeAfterCurrent && !GuidePage::isGuiding()) {
    queue.curPop.reset();
    Resume();
    return;
  }
  ShowNext();
}

void OnWindowLoadFailed(const std::string& windowName) {
  Queue& queue = State();
  if (!queue.curPop || queue.curPop->windowName != windowName) return;
  ShowNext();
}

void OnSceneSwitch() {
  Queue& queue = State();
  for (auto entry = queue.popList.rbegin(); entry != queue.popList.rend(); ++entry) {
    queue.waitList.push_back(std::move(*entry));
  }
  queue.popList.clear();
}

void Resume() {
  Queue& queue = State();
  queue.resumeAfterCurrent = false;
  for (auto entry = queue.waitList.rbegin(); entry != queue.waitList.rend(); ++entry) {
    queue.popList.push_back(std::move(*entry));
  }
  queue.waitList.clear();
  SortReliable(queue.popList);
  // A window that the queue has open stays the current one: its close, with its close action, moves the queue on.
  if (!queue.curPop) ShowNext();
}

void ResumeAfterCurrent() {
  Queue& queue = State();
  if (queue.waitList.empty()) return;
  if (queue.curPop) {
    queue.resumeAfterCurrent = true;
  } else {
    Resume();
  }
}

void RemovePopWindow(const std::string& windowName) {
  Queue& queue = State();
  const auto named = [&windowName](const PopWrapper& entry) { return entry.windowName == windowName; };
  std::erase_if(queue.waitList, named);
  std::erase_if(queue.popList, named);
}

bool InCloseAction() { return State().inCloseAction; }

std::string CurrentWindow() {
  const Queue& queue = State();
  return queue.curPop ? queue.curPop->windowName : std::string();
}

std::vector<std::string> PendingWindows() {
  std::vector<std::string> names;
  for (const PopWrapper& entry : State().popList) names.push_back(entry.windowName);
  return names;
}

std::vector<std::string> ParkedWindows() {
  std::vector<std::string> names;
  for (const PopWrapper& entry : State().waitList) names.push_back(entry.windowName);
  return names;
}

}  // namespace PopManager
