// The pop-up queue: windows that want the screen at the same time open one at a time, by priority.
#pragma once

#include <string>
#include <vector>

#include "engine/base/scope.h"
#include "ui/window_args.h"

namespace PopManager {

/// Queues a window; `closeEvent` runs when it closes as the queue's current window.
void PopWindow(const std::string& windowName, ui::WindowArgs args = {}, engine::Action closeEvent = {});
/// Opens at once over whatever is shown, outside the queue.
void PopWindowImmediate(const std::string& windowName, ui::WindowArgs args = {});
/// Every window's close reports here with its name.
void OnPopWindowClose(const std::string& windowName);
/// The loader reports a window that could not be loaded: when it was the current entry, the queue moves on.
void OnWindowLoadFailed(const std::string& windowName);
/// Parks the pending entries while a feature's tutorial runs.
void OnSceneSwitch();
/// Unparks them and opens the next.
void Resume();
/// Unparks them now when the queue has no window open, else as soon as that window closes with no tutorial running.
void ResumeAfterCurrent();
/// Drops every entry of that name, pending or parked.
void RemovePopWindow(const std::string& windowName);

/// Whether the close action of the queue's current window is running now.
bool InCloseAction();

/// The window the queue opened last and waits on; empty when none.
std::string CurrentWindow();
/// Pending entries, in the order they will open.
std::vector<std::string> PendingWindows();
/// Entries parked by a feature's tutorial.
std::vector<std::string> ParkedWindows();

}  // namespace PopManager
