// The live layer as the fair player meets it. What opens a feature's pages comes from the game's own registries (the
// side entries and board widgets that the features register); what a page needs tapped, and where the feature keeps
// its save, is a few lines per feature, registered in this folder beside the mechanism:
//
//   // tools/autoplay/feature_routines.cpp
//   AUTOPLAY_FEATURE(KeyTreasure, {.entries = {"btn_saltFish"}, .pages = {"SaltFish"}, .save = "/SaltFishSaveData",
//                                  .taps = {"chest0", "noticeStartBtn"}});
//
// The watch writes down, step by step, which features the player met, when, what they paid and how often each
// edition's end was settled, from the save and from the game's change log of grants.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actor.h"
#include "engine/json/json.h"

namespace autoplay {

struct ScreenView;

/// One move on a feature's page that depends on what it shows: a tap, or a drag when `to` is set; with neither set, a
/// moment's wait while the page plays what the last move began.
struct PageMove {
  std::string from;
  std::string to;
  /// Taps in a row on `from`: a piece that is selected by the first tap and used by the second takes two.
  int taps = 1;
  bool operator==(const PageMove&) const = default;
};

struct FeaturePlay {
  /// The feature's name in the game's feature registry (filled by the macro).
  std::string feature;
  /// A page of the core game (the mailbox) that the table shows beside the features; it names no registered feature.
  bool core = false;
  /// The names of the side entries (or their board copies) that open its pages; each must be registered.
  std::vector<std::string> entries;
  /// The window names of its pages begin with one of these.
  std::vector<std::string> pages;
  /// Where its save lies in the player document; empty: the feature keeps none of its own that the watch reads.
  std::string save;
  /// What its pages need tapped, best first, before the shared claim and close buttons.
  std::vector<std::string> taps;
  /// A page of its own with a field to play (sand to dig, a small board to merge): the next move there, read from the
  /// page and the player document, or none once nothing is left to do; tried before `taps`.
  std::function<std::optional<PageMove>(const ScreenView& view, const Json& player)> act;
  /// Its controls on the main screen or the board that pay when tapped (an activity's "领取"), tapped whenever shown.
  std::vector<std::string> boardTaps;
  /// How long a person watches one of its pages when it comes up before tapping (a race's boats that sail first).
  double look = 0;
  /// Whether its end pays what is left: false for a feature whose save simply waits for the next edition.
  bool endPays = true;
  /// Whether the save shows the edition settled (a missing or null save counts as settled). Default: `state` 2 or more.
  std::function<bool(const Json& save)> settled;
  /// What tells one edition of the save from the next. Default: its `startT`.
  std::string edition = "/startT";
  /// How long after an edition's end its settlement may wait: the player comes back every few hours, and a feature
  /// that offers a last chance after its end settles only once that has passed.
  int64_t settleGrace = 4 * 3600;
  /// A place in the player document that moves when the feature pays in play, with none of its pages showing (a step
  /// of a ladder climbed by the orders): the grants of a step in which it moved are the feature's.
  std::string paysAt;
  /// What the feature paid in play as its save moved from `before` to `after` at `paysAt`, as a list of rewards (the
  /// steps of a ladder passed): only those grants of the step are its own, since an order served in the same step
  /// pays the order's and other features' too. Unset: every grant of the step is the feature's.
  std::function<Json(const Json& before, const Json& after)> paid;
  /// Its pages earn only what `paid` names, with its end's settlement: what else the grants hold while they show is
  /// another feature's (a page that stays open while the board pays).
  bool paidOnly = false;
  /// Whether the next edition's save takes the place of the last one only once that has been settled, within one step:
  /// a feature that settles the old edition as it opens the next.
  bool nextSettles = false;
};

bool RegisterFeaturePlay(FeaturePlay play);
const std::vector<FeaturePlay>& AllFeaturePlays();
/// The registered play whose pages include this window, or null.
const FeaturePlay* PlayOfWindow(const std::string& window);

/// All the energy that grants have paid since the program started (a reward, a mail, an event's end), which the
/// refill over time never counts in: what lies past the cap after a break beyond this came from the refill.
int64_t EnergyGranted();
/// What a break did to the energy, from `before` to `after` with the grants counted since `grantedBefore`: empty
/// while the refill kept to the cap, a note when grants took it past, and a fault when only the refill could have.
std::string EnergyAfterBreak(int before, int after, int64_t grantedBefore, int cap);

/// One row of the report: a feature met.
struct FeatureRow {
  std::string feature;
  double firstDay = 0;
  int pagesOpened = 0;
  int editions = 0;   ///< Editions met whose save the watch saw.
  int settled = 0;    ///< Editions settled exactly once.
  int unsettled = 0;  ///< Editions past their end and not settled.
  bool endPays = true;
  int settledTwice = 0;           ///< Editions settled more than once: a fault.
  std::map<int, int64_t> earned;  ///< Reward id to count, from the grants while its pages showed or it settled.
  /// Each edition met, in turn: its key, the game days it was first seen and settled on (-1: not settled), and what
  /// was earned while it ran and at its settlement.
  struct EditionRow {
    std::string key;
    double metDay = 0;
    double settledDay = -1;
    std::map<int, int64_t> earned;
  };
  std::vector<EditionRow> editionRows;
};

class FeatureWatch {
 public:
  /// Every registered play names a registered feature and registered entries; the first fault found, or empty.
  static std::string CheckRegistrations();

  void Begin(int64_t start) { this->start = start; }
  /// After every step: the save, the open windows and the grants the change log took meanwhile.
  void Record(const Json& player, const std::vector<std::string>& windows, int64_t now);
  /// A new sitting: every entry may be looked at again.
  void NewSitting() {
    visited.clear();
    moves.clear();
    boardTaps.clear();
    pageTurns = 0;
  }
  /// The next move on the page on top, from its play's `act`; none after a move that changed nothing that shows, or
  /// once the sitting has had enough moves there.
  std::optional<PageMove> Act(const ScreenView& view);
  /// Makes that move with the player's hands, if there is one; whether it did.
  bool PlayPage(Actor& actor, const ScreenView& view);
  /// A shown entry or widget of a feature that the player has not looked at in this sitting, as a tap target.
  std::optional<std::string> NextEntry(const ScreenView& view);
  /// A control of a feature on the main screen or the board that pays when tapped, as a tap target, or none; a few
  /// dozen a sitting for each feature, since one that only opens the feature's page again would be tapped without end.
  std::optional<std::string> BoardTap(const ScreenView& view, const std::set<std::string>& futile);
  /// The play of the feature whose page is on top, or null.
  static const FeaturePlay* OnTop(const std::vector<std::string>& windows);

  std::vector<FeatureRow> Rows() const;
  /// Faults of settlement: an edition settled twice, or past its end by some hours and not settled.
  std::vector<std::string> Faults() const;

 private:
  struct Edition {
    std::string key;
    bool settled = false;
    int settlements = 0;
    int64_t endT = 0;
    int64_t grace = 0;
    double metDay = 0;
    double settledDay = -1;
    std::map<int, int64_t> earned;
  };
  struct Met {
    double firstDay = -1;
    int pagesOpened = 0;
    std::vector<Edition> editions;
    std::map<int, int64_t> earned;
  };
  /// What the step paid: the grants of the change log by reward id, and the currencies that came straight into the
  /// balances with no grant of their own (a page's sale, a week event's end).
  struct StepGrants {
    std::map<int, int64_t> granted;
    std::map<int, int64_t> straight;
  };
  StepGrants NewGrants();
  Met& Meet(const std::string& feature, int64_t now);
  /// Credits the feature with the rewards of `rewards` that the step's grants hold, and takes them out of these.
  void TakeOwn(const std::string& feature, const Json& rewards, StepGrants& grants);
  /// Counts the edition's settlement; a second one is a fault.
  void Settle(const std::string& feature, Edition& edition, int64_t now);

  int64_t start = 0;
  std::map<std::string, Met> met;
  std::set<std::string> visited;
  /// Board taps of each feature in this sitting.
  std::map<std::string, int> boardTaps;
  /// Turns of the board column's page button in this sitting.
  int pageTurns = 0;
  std::vector<std::string> lastLog;
  std::optional<std::string> lastTop;
  int64_t lastNow = 0;
  /// Whether each feature with a save pays at its end.
  std::map<std::string, bool> ends;
  /// The value at each play's `paysAt` after the last step, and its save then.
  std::map<std::string, std::string> progress;
  std::map<std::string, Json> progressSave;
  std::vector<std::string> faults;
  /// Moves on each feature's page in this sitting, the last one, and how the screen looked before it.
  std::map<std::string, int> moves;
  std::optional<PageMove> lastMove;
  std::string lastMoveLook;
};

}  // namespace autoplay

#define AUTOPLAY_FEATURE_CAT2(a, b) a##b
#define AUTOPLAY_FEATURE_CAT(a, b) AUTOPLAY_FEATURE_CAT2(a, b)
#define AUTOPLAY_FEATURE(Name, ...)                                                \
  [[maybe_unused]] static const bool AUTOPLAY_FEATURE_CAT(kPlayRegistered, Name) = \
      ::autoplay::RegisterFeaturePlay([] {                                         \
        ::autoplay::FeaturePlay play __VA_ARGS__;                                  \
        play.feature = #Name;                                                      \
        return play;                                                               \
      }())
