// The season pass's tutorial: its button, then the unlock button of its page, the unlock page's close and the rules.
#include <fmt/core.h>

#include "core/config/game_config.h"
#include "ui/tutorial/feature_guide.h"

namespace {

std::string SeasonPage() { return fmt::format("SeasonPage_{}", GameConfig::Season().code); }
std::string UnlockPage() { return fmt::format("SeasonUnlockPage_{}", GameConfig::Season().code); }

}  // namespace

SHELLBAY_FEATURE_GUIDE(season,
                       {
                           .steps = {guide::SideEntry("seasonBtn"), guide::OnPage(SeasonPage, "passportUnlockBtn"),
                                     guide::OnPage(UnlockPage, "closeBtn"),
                                     guide::OnPage(SeasonPage, "passportRulesBtn")},
                       });
