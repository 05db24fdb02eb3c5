// The buttons that timed features put on the main screen's side bars, and their copies on the board's event bar.
// A feature registers its entry from its own folder in one line; the main screen builds every entry's button, hidden,
// from one template in its bar, in order (each when first shown or asked for, the rest just after the main screen's
// first frame), and its once-a-second tick writes the countdown and sets the red dot of
// every shown entry in one loop. Showing the button, and what its end does to the save, stay with the feature.
//
//   // events/kite_festival/kite_entry.cpp
//   SHELLBAY_SIDE_ENTRY(KiteFestival, {
//       .name = "btn_kite",
//       .countdownName = "tmp_kiteTimer",
//       .icon = "Hud/kite",
//       .order = 200,
//       .endTime = [] { return KiteController::EndT(); },
//       .onTap = [] { PopManager::PopWindow("KitePage"); },
//   });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/widgets.h"

namespace ui {

enum class SideBar {
  kLeft,   ///< Events and activities.
  kRight,  ///< Offers and collections.
  kNone,   ///< Only the board's copy.
};

struct SideEntry {
  /// The button's name (its objectName), by which tests, the tutorial and playtest find it.
  std::string name;
  /// The caption's name when it shows a countdown; empty for a caption that is a fixed title.
  std::string countdownName;
  std::string icon;
  /// The caption before the first tick, or the fixed title.
  std::string caption = "1日1时";
  SideBar bar = SideBar::kLeft;
  /// Place in the bar, after the bar's own buttons: lower first, equal ones by name.
  int order = 0;
  /// A layout built into the button over its picture (a title, a tip), renamed to `extraName`.
  std::string extra;
  std::string extraName;

  /// The copy on the board's event bar, when `boardName` is set; its caption is a countdown when it has a name.
  std::string boardName;
  std::string boardCountdownName;
  std::string boardCaption = "1日1时";
  /// A layout built into the board's copy over its picture, renamed to `boardExtraName`.
  std::string boardExtra;
  std::string boardExtraName;
  /// The copy stands at the head of the board's column, under the widget panel and before the bar's own buttons,
  /// rather than after them.
  bool boardAhead = false;
  /// The board's copy is this widget of the board's event bar rather than a button of its own: the widget takes the
  /// entry's taps, its countdown (`boardCountdownName`, inside it) and its red dot, and shows and hides with the entry.
  /// For a feature whose board widget is its button, so that the board does not show it twice.
  std::string boardWidget;

  /// The Unix second that the countdown runs to; 0 writes nothing (the feature writes its own caption).
  std::function<int64_t()> endTime;
  /// The entry hides itself once its end has come, rather than showing "0分0秒".
  bool hideAtEnd = false;
  /// A count shown on a chip over the button's picture ("3/81"), beside its countdown; the tick rewrites it. The chip's
  /// label is named `countName`; without `count` the button has no chip.
  std::function<std::string()> count;
  std::string countName;
  /// Whether the red dot shows; without it the dot is the feature's own business.
  std::function<bool()> redDot;
  /// A tap on the button or on its board copy.
  std::function<void()> onTap;
};

/// Adds an entry; a second entry of the same name is a programming error and throws. Returns true, for a static.
bool RegisterSideEntry(SideEntry entry);
/// Every registered entry, by bar and order.
const std::vector<SideEntry>& AllSideEntries();

// ---- The entries' buttons ----

/// The button of the entry, or a null one before the main screen is built or for an unknown name.
engine::Button SideEntryButton(std::string_view name);
engine::Label SideEntryCountdown(std::string_view name);
/// The label of the button's count chip; null where the entry has no count.
engine::Label SideEntryCount(std::string_view name);
/// The board's copy and its countdown; null where the entry has none.
engine::Button SideEntryBoardCopy(std::string_view name);
engine::Label SideEntryBoardCountdown(std::string_view name);
/// Shows or hides the button and its board copy together; a shown button's count is written at once.
void ShowSideEntry(std::string_view name, bool shown);
/// Only the board's copy.
void ShowSideEntryBoardCopy(std::string_view name, bool shown);
/// Whether the main screen's button is active (its own flag, whatever the area shown).
bool SideEntryShown(std::string_view name);

// ---- What the main screen calls ----

/// Builds every entry's button into its bar from `mainTemplate` (the bars' `content`), and the board copies from
/// `boardTemplate` into `boardList`, all hidden, with their taps bound. Once a run, when the screen is built, after the
/// board's event bar (`EventBar::Build`), whose widgets are the copies of the entries that name one.
void BuildSideEntries(const engine::Template& mainTemplate, const engine::Node& leftBar, const engine::Node& rightBar,
                      const engine::Template& boardTemplate, const engine::Node& boardList);
/// Makes every entry's button and board copy that is not made yet: an entry is made when it first shows or is asked
/// for, and the rest in the frames after the main screen's first; the board needs all of its copies when it shows.
void MakeEverySideEntry();
/// The countdowns, counts and red dots of every shown entry; a hidden one is left as it is.
void TickSideEntries(int64_t now);

}  // namespace ui

#define SHELLBAY_SIDE_ENTRY_CAT2(a, b) a##b
#define SHELLBAY_SIDE_ENTRY_CAT(a, b) SHELLBAY_SIDE_ENTRY_CAT2(a, b)
/// Registers a side entry at start-up, from the feature's own folder.
#define SHELLBAY_SIDE_ENTRY(Name, ...)                                                                        \
  [[maybe_unused]] static const bool SHELLBAY_SIDE_ENTRY_CAT(kSideEntry, Name) = ::ui::RegisterSideEntry([] { \
    ::ui::SideEntry entry __VA_ARGS__;                                                                        \
    return entry;                                                                                             \
  }())
