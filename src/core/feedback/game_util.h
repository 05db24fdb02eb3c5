// Visual feedback that changes no game state: floating tips and the icons that fly to the HUD.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/art/picture.h"
#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class Slot;

class GameUtil {
 public:
  /// The pictures of the fly-ins; the first frame of coins and of gems is that currency's picture.
  struct Art {
    std::vector<engine::Sprite> coinFrames;
    std::vector<engine::Sprite> gemFrames;
    engine::Sprite energyIcon;
    engine::Sprite expIcon;
  };
  static const Art& Pictures();

  /// A text that pops up at `start`, rises and fades.
  static void ShowTip(const std::string& text, Vec2 start, int fontSize);
  /// One icon that bursts from `start` and flies to `target`; several icons of one gain take index 0, 1, 2, ...
  /// Flies an icon from `start`, first about 100 up, then to `target`; `done` runs on arrival.
  static void ShowRewardToolAni(const engine::Sprite& picture, float size, Vec2 start, Vec2 target,
                                std::function<void()> done);
  /// Returns every fly-in under way to its pool.
  static void StopCollectAni();
  static void ShowCollectAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target, int index,
                             float size);
  /// One season-point icon from `start` to `target`; five of one gain take index 0 to 4.
  static void ShowCollectSeasonAni(Vec2 start, const engine::Node& target, int index);
  /// A picture flies to an event's widget; no picture, nothing flies.
  static void ShowOverflowRewardAni(const engine::Sprite& picture, Vec2 start, const engine::Node& target);

  // ---- Board hints and markers. They find their parts by name in the board's layout (`ChessBoard::Widgets().root`):
  // `selectedBox`, `mergeTargetTipsSpine`, `mergeToolTipsSpine`, `upgradeSpine`, `speedUpSpine`, `sandBreakPanel` ----

  /// The selection frame on a cell, beneath the pieces; with no cell only its visibility changes.
  static void RefreshSelectedBox(bool show, const Slot* cell);
  static void PlaySelectBoxAni();
  /// The idle hint: the two pieces nudge toward each other three times, rest, and again.
  static void PlayMergeTipsAni(const Slot& cell1, const Slot& cell2);
  /// The idle hint that a piece would fit into storage.
  static void PlayInventoryInTipAni(const Slot& cell);
  static void StopMergeTipsAni();
  /// The mark on the cell where a dragged piece would merge.
  static void RefreshMergeTargetTip(bool show, const Slot* cell);
  static void HideMergeTipsAni();
  /// The mark on the cell where a dragged tool would act.
  static void RefreshToolTargetTip(bool show, const Slot* cell);
  static void HideToolTipsAni();
  static void PlaySpeedUpTipsAni(Vec2 position);
  static void PlayUpgradeAni(Vec2 position);
  static void PlaySandBreak(Vec2 position);
  /// The reward button's pulse: advances one frame and gives the icon's scale.
  static Vec2 PlayRewardAni();

  /// Which markers show, and where, so that a drag does not restart one on the same cell.
  struct BoardMarks {
    bool mergeTargetTipShow = false;
    const Slot* mergeTarget = nullptr;
    bool mergeToolTipShow = false;
    const Slot* toolTarget = nullptr;
  };
  static BoardMarks& Marks();
};
