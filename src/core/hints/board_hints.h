// What `GameUtil` draws for the merge board: the selection frame, the idle merge and storage hints, the markers of a
// drag's merge target and tool target, the speed-up, upgrade, sand-break and sparkle effects, and the reward button's
// pulse. All of it is visual: it reads cells and piece views and changes nothing in the save. The single parts are
// found by name in the board's layout (`selectedBox`, `mergeTargetTipsSpine`, `mergeToolTipsSpine`, `upgradeSpine`,
// `speedUpSpine`, `sandBreakPanel`, and the storage button); before the board is built they do nothing.
#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

class Slot;

namespace GameUtil {

// ---- The selection ----

/// The selection frame on a cell, beneath the pieces, dimmed on a last-level piece or a bubble; with no cell only
/// its visibility changes.
void RefreshSelectedBox(bool show, const Slot* cell);
/// Restarts the frame's pulse.
void PlaySelectBoxAni();

// ---- Idle hints ----

/// The two pieces nudge toward each other three times, rest, and again, until `StopMergeTipsAni`.
void PlayMergeTipsAni(const Slot& cell1, const Slot& cell2);
/// The piece and the storage button swell three times, rest, and again: the piece would fit into storage.
void PlayInventoryInTipAni(const Slot& cell);
/// Ends both hints and puts the pieces that still exist back at rest.
void StopMergeTipsAni();

// ---- Drag markers ----

/// The mark on the cell where a dragged piece would merge; hiding plays its end.
void RefreshMergeTargetTip(bool show, const Slot* cell);
/// Hides the merge mark unless it is hidden already.
void HideMergeTipsAni();
/// The mark on the cell where a dragged tool would act.
void RefreshToolTargetTip(bool show, const Slot* cell);
void HideToolTipsAni();

/// Which markers show, and where, so that a drag does not restart one on the same cell.
struct BoardMarks {
  bool mergeTargetTipShow = false;
  const Slot* mergeTarget = nullptr;
  bool mergeToolTipShow = false;
  const Slot* toolTarget = nullptr;
};
BoardMarks& Marks();

// ---- Effects ----

void PlaySpeedUpTipsAni(Vec2 position);
void PlayUpgradeAni(Vec2 position);
/// A pooled burst of sand, gone after 1.5 s.
void PlaySandBreak(Vec2 position);
/// A pooled sparkle where a fly-in lands: "jinbifeiru", "jinbifeiru2" or "jinbifeiru3".
void PlayCollectEffect(Vec2 position, float size, const std::string& animation);
/// The reward button's pulse: advances one frame and gives the icon's scale.
Vec2 PlayRewardAni();

}  // namespace GameUtil
