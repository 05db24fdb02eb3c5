// The board activities' tutorials, one for each kind, all with the "cash" lines: the activity's button, then the rules
// button of its page. Each is offered once.
#include "core/save/game_data.h"
#include "ui/main_screen/side_entries.h"
#include "ui/tutorial/feature_guide.h"

namespace {

// The same name serves as the first target of each guide and as the button that the surfing guide
// switches on, so the two must stay equal.
constexpr const char* kActivityButton = "activityBtn";

/// The window of the running board activity, named by its kind.
std::string ActivityPage() { return GameData::PlayerData()["Activity"]["type"].String() + "Page"; }

}  // namespace

// The page is handed over as the function ActivityPage, not as a finished string, because its name
// depends on the saved type: "Surfing" gives "SurfingPage".
SHELLBAY_FEATURE_GUIDE(surfing,
                       {
                           .group = "cash",
                           .steps = {guide::SideEntry(kActivityButton), guide::OnPage(ActivityPage, "surfingRulesBtn")},
                           .sideGuideBit = 2,
                           .beforeStep =
                               [](int step, const engine::Node&) {
                                 // Step 0 points at the activity button, so the button has to be
                                 // showing by then. The later step points into the window and
                                 // needs nothing prepared.
                                 if (step == 0) ui::SideEntryButton(kActivityButton).SetActive(true);
                               },
                       });
SHELLBAY_FEATURE_GUIDE(cashDash,
                       {
                           .group = "cash",
                           .steps = {guide::SideEntry(kActivityButton), guide::OnPage(ActivityPage, "cashInsBtn")},
                           .sideGuideBit = 3,
                       });
// The window is named outright here, and the name must equal what PopPage builds from the type,
// "Lollipop" plus "Page".
SHELLBAY_FEATURE_GUIDE(lollipop, {
                                     .group = "cash",
                                     .steps = {guide::SideEntry(kActivityButton),
                                               guide::OnPage("LollipopPage", "lollipopInsBtn")},
                                     .sideGuideBit = 4,
                                 });
SHELLBAY_FEATURE_GUIDE(balloon,
                       {
                           .group = "cash",
                           .steps = {guide::SideEntry(kActivityButton), guide::OnPage("BalloonPage", "balloonInsBtn")},
                           .sideGuideBit = 5,
                       });
SHELLBAY_FEATURE_GUIDE(bottle,
                       {
                           .group = "cash",
                           .steps = {guide::SideEntry(kActivityButton), guide::OnPage("BottlePage", "bottleRulesBtn")},
                           .sideGuideBit = 6,
                       });
// The rules button has another name in this window. The guide bit must differ from those of the
// other guides here, which hold 2 to 6.
SHELLBAY_FEATURE_GUIDE(bubbly,
                       {
                           .group = "cash",
                           .steps = {guide::SideEntry(kActivityButton), guide::OnPage(ActivityPage, "btn_rule")},
                           .sideGuideBit = 10,
                       });
