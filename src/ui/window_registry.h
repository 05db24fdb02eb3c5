// The windows of a run: loaded by name on first use under the page panel, then kept and shown again. Part of
// `UIManager`; the main screen's own share is in ui_manager.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/scope.h"
#include "engine/scene/node.h"
#include "ui/window_args.h"

namespace ui {
class BaseWindow;
}

namespace UIManager {

/// Opens a single window; loads it first if needed. `action` is accepted and never used, as callers expect.
void OpenWindow(const std::string& windowName, ui::WindowArgs args = {}, engine::Action action = {});
/// Opens a copy of a repeatable window ("DetailPage"), re-showing the lowest hidden copy.
void OpenWindowCanRepeat(const std::string& windowName, ui::WindowArgs args = {});
/// The detail of a board piece or chest: the probability page for chests that show odds, else a detail copy.
void ShowDetail(int id, bool showSell);
/// Shows or hides a sub-page inside a window, with the pop-in or the fade-out.
void ChangePage(const engine::Node& page, bool isShow);

/// The loaded window of that registry key, or null; a window whose object was destroyed counts as not loaded.
ui::BaseWindow* FindWindow(std::string_view windowName);
/// Whether that window is loaded and shown.
bool IsWindowOpen(std::string_view windowName);
/// The names of the shown windows, bottom first.
std::vector<std::string> OpenWindowNames();
/// Calls `RefreshWindow` on that window if it is loaded.
void RefreshWindow(std::string_view windowName);
/// The parent of every window.
engine::Node PagePanel();

}  // namespace UIManager

namespace LoadingPage {

/// The loading overlay with its spinner.
void ShowLoading(bool isShow);
/// A transparent overlay that swallows every touch.
void ShowBlock(bool isShow);
bool IsLoadingShown();
bool IsBlockShown();

}  // namespace LoadingPage
