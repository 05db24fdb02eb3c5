// The base of every page and window: one pop-in, one close path that reports to the pop-up queue, the HUD hidden
// while any window is open, and a once-a-second refresh hook.
//
//   class VipPage final : public ui::BaseWindow {
//    public:
//     explicit VipPage(engine::Node root) : BaseWindow(root) { payBtn.OnClick([] { ... }); }
//     void RefreshTime() override { daysLeft.SetText(...); }
//    private:
//     engine::Button payBtn = Find("payBtn");
//     engine::Label daysLeft = Find("daysLeft");
//   };
//   SHELLBAY_WINDOW(VipPage);   // in the .cpp: the layout "VipPage" gets this class
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "ui/window_args.h"

namespace ui {

class BaseWindow : public engine::Component {
 public:
  explicit BaseWindow(engine::Node root);

  /// Shows (or shows again) the window with new arguments; `action` runs when the pop-in ends.
  virtual void PopUpWindow(WindowArgs args, engine::Action action = {});
  /// Redraws the content from the save.
  virtual void RefreshWindow() {}
  /// The page reads its arguments here.
  virtual void ActionWhenOpenWindow(const WindowArgs& args) { (void)args; }
  /// The page's close hook. Whatever a page does here, the close brings the HUD back afterwards once no window is
  /// left open, so a page over another one cannot leave the HUD out when the page beneath has gone meanwhile.
  virtual void ActionWhenCloseWindow() {}
  /// Once a second while open, and once at each opening.
  virtual void RefreshTime() {}

  /// Hides the window and reports the close to the pop-up queue.
  void CloseWindow();
  bool IsOpen() const { return Root().Active(); }
  /// Whether the window stays loaded once closed. A window whose class keeps nothing from one opening to the next that
  /// the save does not hold, and starts nothing in its scope that outlives its close (a story, a flight), may answer
  /// false: it is then unloaded a moment after its close and built anew at its next opening.
  virtual bool KeptWhenClosed() const { return false; }
  /// The window's name: its layout, its registry key and its root's name.
  std::string Name() const { return Root().Name(); }

 protected:
  /// The visible panel, named "panel" (else the root's first child): what the pop-in scales.
  engine::Node Panel() const;

  void OnStart() override;
  void OnTick() override { RefreshTime(); }
  /// A destroyed window takes its waiting entries out of the pop-up queue, which would otherwise load it anew. Its
  /// routines and tweens, started in its scope, end with it; a close only hides it and they go on.
  void OnDestroy() override;

  engine::Button closeBtn = Root().TryFind("closeBtn");

 private:
  /// The name as the window was made, for its end, when its node can no longer be asked.
  const std::string madeAs = Root().Name();
};

/// Slides the HUD back in when no child of the page panel is active. Every window's close runs it after its hook.
void RestoreHudWhenNoWindow();

// ---- The classes of the windows, by layout name ----

using WindowFactory = std::function<BaseWindow&(engine::Node root)>;
/// Called by `SHELLBAY_WINDOW`. A layout without a class gets a plain `BaseWindow`.
bool RegisterWindowClass(std::string name, WindowFactory factory);
/// The registered factory for a window name; variants ("SpecialPage_1") fall back to the longest registered prefix
/// that ends in "_" ("SpecialPage_").
const WindowFactory* FindWindowClass(std::string_view name);
/// Every registered window name, sorted.
std::vector<std::string> RegisteredWindowClasses();

}  // namespace ui

#define SHELLBAY_WINDOW_NAMED(Class, name)                \
  [[maybe_unused]] static const bool kRegistered##Class = \
      ::ui::RegisterWindowClass(name, [](::engine::Node root) -> ::ui::BaseWindow& { return root.Add<Class>(); })
#define SHELLBAY_WINDOW(Class) SHELLBAY_WINDOW_NAMED(Class, #Class)
