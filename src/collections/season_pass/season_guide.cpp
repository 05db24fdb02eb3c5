// The season pass's tutorial: its button, then an unlock button of its page that shows, the unlock page's close and the
// rules.
#include <fmt/core.h>

#include "core/config/game_config.h"
#include "ui/base_window.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/window_registry.h"

namespace {

std::string SeasonPage() { return fmt::format("SeasonPage_{}", GameConfig::Season().code); }
std::string UnlockPage() { return fmt::format("SeasonUnlockPage_{}", GameConfig::Season().code); }

/// The first unlock button that shows: a line already unlocked hides its own. The page skips the step when none does.
engine::Node ShownUnlockButton(const engine::Node&) {
  const ui::BaseWindow* page = UIManager::FindWindow(SeasonPage());
  if (!page) return {};
  for (const engine::Node& button : page->Root().FindAll("passportUnlockBtn")) {
    if (button.Active()) return button;
  }
  return {};
}

}  // namespace

SHELLBAY_FEATURE_GUIDE(season, {
                                   .steps = {guide::SideEntry("seasonBtn"), guide::Finder(ShownUnlockButton),
                                             guide::OnPage(UnlockPage, "closeBtn"),
                                             guide::OnPage(SeasonPage, "passportRulesBtn")},
                               });
