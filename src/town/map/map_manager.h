// The town map: its build over the first frames, its camera and input, its renovation save, and the pointer gate that
// the board shares.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/random.h"
#include "engine/json/json.h"
#include "engine/motion/routine.h"
#include "engine/scene/widgets.h"

class MapManager {
 public:
  /// Builds the town: the ground and what the camera first shows at once, then over the following frames the built
  /// pieces of every day, slots, animals. Started once the main screen stands.
  static engine::Routine LoadRenovate();
  /// Builds the map and what the camera first shows ahead of `LoadRenovate`, while the main load sets up the rest, so
  /// that their pictures are drawn meanwhile on the pictures' threads; the load shows them, or builds the view again
  /// if what it shows has changed by then.
  static void BuildFirstViewAhead();
  /// Remembers the camera's start and wires the renovation controls.
  static void Init();
  /// Whether the town map and the board read the pointer: the flag, unless a full-screen event page blocks it.
  static bool MouseEnable();
  /// Sets the flag only; a block of an event page still holds.
  static void SetMouseEnable(bool enable);
  static bool PreMouseEnable();
  static void SetPreMouseEnable(bool block);
  /// The last pointer position of a drag on the map; (0, 0) means none, so setting it ends a drag in progress.
  static Vec2 LastPos();
  static void SetLastPos(Vec2 position);
  /// The story-task button on the map, with its price and its dots; null until the map is built.
  static engine::Button TaskBtn();
  /// The button that changes built renovations; null until the map is built.
  static engine::Node ChangeRenovateBtn();

  /// Shuffles in place by swapping each element with one drawn from all but the last place. Unlike a fair shuffle it
  /// favours some orders; two elements always end swapped.
  template <class T>
  static void Outoforder(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
      const int j = engine::RandomInt(0, count - 1);
      if (j != i) std::swap(list[i], list[j]);
    }
  }
  // ---- The camera ----

  /// Places the camera at once. Unless `isReset`, the rig moves to `pos` (not held to the bounds); a distance inside
  /// 0..390 also sets the zoom and the task button's scale.
  static void SetCameraPos(Vec3 pos, int distance, bool isReset);

  // ---- Loading and the renovation save ----

  /// One flag per story day, set when the day's pieces are on the map; none before loading and once it is complete.
  static const std::optional<std::vector<bool>>& RenovateLoaded();
  /// The event's decoration slots are on the map.
  static bool EventRenovateLoaded();
  /// Every piece and person that the camera's first view of the load shows is on the map.
  static bool FirstViewBuilt();
  /// Puts the spot or slot being changed back to its saved look.
  static void ReCoverRenovate();

  // ---- Builds of the plots ----

  /// Plays a plot's "build" operation in a plot of kind `plotType` (the number of `PlotManager::PlotType`): the choice
  /// of looks when the operation offers one, then the build's animation; `next` runs when the animation has ended.
  static void StartBuild(const Json& operation, int plotType, std::function<void()> next);
  /// Opens or closes the choice of looks: a story spot (parent "Normal", url d * 10000 + t), a week-activity slot
  /// ("WeekActivity", url the slot) or an event slot (any other parent).
  static void ShowRenovate(bool show, const std::string& parent, int url);
  /// Plays an "animation" operation: its cast, then its camera steps one after another; `next` runs after the last.
  static void StartAnimation(const Json& operation, std::function<void()> next);

  // ---- Decoration previews ----

  /// Waits, under the loading overlay, until the decoration slots are on the map, then runs `action`.
  static engine::Routine CheckEventRenovateLoaded(std::function<void()> action);
  /// Shows the decoration of slot `preId` of the current decoration event in its place, with its name, its price in
  /// points and, when the points suffice, the button that redeems it.
  static void ShowPreview(const std::string& name, int point, int preId);
  /// Loads the current event's decoration of slot `id` under `panel`, as one of a batch of `count`.
  static void EventRedeemPreview(int id, const engine::Node& panel, int count);
  /// Ends a single preview without buying: the HUD and the slot's own decoration come back.
  static void StopEventRedeemPreview();
  /// Whether a single preview is on the map.
  static bool IsSinglePreviewOpen();
  /// Slides the preview's panel away.
  static void HidePreviewPanel();
  /// Every decoration of the current event at once, with a caption.
  static void ShowEventAllPreview(const std::string& content);
  /// Every decoration of a feature that keeps slots of its own at once: the panel of the slots' own looks hides
  /// meanwhile, and leaving the preview shows it again and opens the feature's window.
  struct SlotsPreview {
    struct Piece {
      std::string key;  ///< The picture.
      std::string name;
      Vec3 at;
    };
    std::string caption;
    std::string hiddenPanel;
    Vec3 camera;
    std::vector<Piece> pieces;
    std::function<void()> reopen;
  };
  static void ShowSlotsPreview(const SlotsPreview& preview);
  /// Whether an all-decorations preview is shown, and leaving it as its return button does.
  static bool IsAllPreviewOpen();
  static void LeaveAllPreview();
  /// The slot's decoration hidden by the single preview, and the preview; the redeem plot's build turns one into the
  /// other.
  static engine::Node OriginEventObj();
  static engine::Node PreviewEventObj();
  /// Puts the decoration of event `code` on slot `slot` at once, in place of what stood there.
  static void PutUpEventDecoration(int slot, int code);

  // ---- The people ----

  /// Places a cast (entries with "character", "action", "position", "mirror", "icon") and, with `resetSit`, seats
  /// customers; the keys placed, in order.
  static std::vector<std::string> CreateCharacter(const Json& ani, bool resetSit);
  static void HideAllCharacters();
};

namespace town {

/// The order in which the other days are built after the current day `day` of `count`: alternately after and before
/// it, the later one first. Day 3 of 6 gives 4, 2, 5, 1, 6.
std::vector<int> OtherDaysOrder(int day, int count);
/// The saved look of task `task` of day `day` in "Renovate": the last entry that begins with "d_t_"; empty for none.
std::string SavedLook(const Json& renovate, int day, int task);
/// How many customers sit on story day `day`: none on day 1, then 2, 4 from day 8 and 5 from day 18.
int CustomerCount(int day);
/// Builds the whole town again from the save, in one step (after the save was replaced under a running game).
void ReloadTown();

}  // namespace town
