// The windows of a run: loaded by name on first use under the page panel and shown again while they are kept. A window
// that lets itself be unloaded (`BaseWindow::KeptWhenClosed`) goes a moment after its close, keeping its place in the
// registry: its next opening builds it anew from its layout and the save. Part of `UIManager`; the main screen's own
// share is in ui_manager.h.
#pragma once

#include <functional>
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

// ---- Opening by name ----

/// Opens a single window; loads it first if needed. `action` is accepted and never used, as callers expect. While a
/// window's first load runs, further openings of it wait for that load and are applied in order when it ends.
void OpenWindow(const std::string& windowName, ui::WindowArgs args = {}, engine::Action action = {});
/// Opens a copy of a repeatable window ("DetailPage"), re-showing the lowest hidden copy. Copies are registered as
/// the name, "_" and their number from 0.
void OpenWindowCanRepeat(const std::string& windowName, ui::WindowArgs args = {});
/// The detail of a board piece or chest: the probability page for chests that show odds, else a detail copy.
void ShowDetail(int id, bool showSell);
/// Shows or hides a sub-page inside a window, with the pop-in or the fade-out.
void ChangePage(const engine::Node& page, bool isShow);

/// Builds the window layout of `name` under `panel` on a later frame. A variant ("SeasonPage_3") without a layout of
/// its own uses its family's ("SeasonPage_"). `complete` runs first, then `success` with the new node, named `name`,
/// or `fail`.
void LoadResourceFromADB(const std::string& name, const engine::Node& panel, engine::Action complete,
                         std::function<void(engine::Node)> success, engine::Action fail);
/// Whether a layout exists for that window name, its own or its family's.
bool HasWindowLayout(std::string_view windowName);

/// Loads a layout under the page panel and registers nothing: with the loading overlay and `callback` on success,
/// or without the overlay and with both outcomes.
void LoadPage(const std::string& page, engine::Action callback);
void LoadPage(const std::string& page, std::function<void(engine::Node)> success, engine::Action fail);

// ---- The registry ----

/// The loaded window of that registry key, or null; a window whose object was destroyed counts as not loaded.
ui::BaseWindow* FindWindow(std::string_view windowName);
/// Whether that window is loaded and shown.
bool IsWindowOpen(std::string_view windowName);
/// The names of the shown windows, bottom first.
std::vector<std::string> OpenWindowNames();
/// Calls `RefreshWindow` on that window if it is loaded.
void RefreshWindow(std::string_view windowName);
/// Clicks that window's close button if it is loaded and shown.
void CloseIfOpen(std::string_view windowName);
/// The parent of every window.
engine::Node PagePanel();
/// Every window's close reports here. A window that lets itself be unloaded goes once it has stayed closed for a
/// moment, unless the pop-up queue still waits to show it, a load of it runs or a tutorial is under way.
void NoteWindowClosed(const ui::BaseWindow& window);

}  // namespace UIManager

namespace LoadingPage {

/// The loading overlay with its spinner.
void ShowLoading(bool isShow);
/// A transparent overlay that swallows every touch.
void ShowBlock(bool isShow);
bool IsLoadingShown();
bool IsBlockShown();
/// Draws a control above the touch block, where it still takes taps, until `control.Lower()`: the one way on out of a
/// window that holds the block.
void LiftAboveBlock(const engine::Node& control);

}  // namespace LoadingPage
