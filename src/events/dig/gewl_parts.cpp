/*
 * Turns the level's data into what the page shows and passes taps back. A sand cell asks the
 * controller for a pickaxe; on success the page removes the sand, otherwise refusals add up on the
 * controller, shared by the cells. A crown slot loads its outline asynchronously through the
 * controller and then the pool, so a generation number decides whether a late arrival still
 * belongs to it. `Init` comes first, and `UpdateState` follows whenever the treat's count changes.
 */
#include "events/dig/gewl_parts.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/feedback/game_util.h"
#include "core/pool/object_pool.h"
#include "engine/motion/tween.h"
#include "events/dig/gewl_page.h"

namespace {

constexpr int kTipSize = 43;
constexpr const char* kNoPickaxe = "挖宝道具不足";
constexpr float kFlight = 0.5f;
/// A refused dig opens the shop in place of the tip every third time.
constexpr int kRefusalsForShop = 3;

GewlController& Dig() { return GewlController::Instance(); }

std::string CrownPath(const GewlController::BrickItem& brick) {
  return fmt::format("Prefab/CrownShapes/{}.prefab", brick.iconPath.empty() ? std::string() : brick.iconPath[0]);
}

// Parses the entry as hexadecimal digits, so "FF8000" becomes 0xFF8000. An index outside the list
// gives the default colour.
engine::Color ColourOf(int index) {
  if (index < 0 || index >= static_cast<int>(dig::kColors.size())) return {};
  return engine::Color::Hex(static_cast<uint32_t>(std::stoul(dig::kColors[index], nullptr, 16)));
}

}  // namespace

namespace dig {

// ---- A sand cell ----

void GewlBrickItem::Init(int cell, int value, GewlPage* page, float size) {
  Root().SetName(std::to_string(cell));
  Root().SetActive(true);
  Root().SetSize({size, size});
  gewlPage = page;
  index = cell;
  // Only 0 is untouched sand. A cell saved as -1 or as a treat's number comes up already open and
  // takes no tap.
  img_sandIcon.SetActive(value == 0);
  img_sandIcon.SetOpacity(1);
  img_icon.SetTouchable(value == 0);
}

void GewlBrickItem::Hide() { Root().SetActive(false); }

void GewlBrickItem::OnPointerDown() {
  int findIndex = -1;
  GewlController& dig = Dig();
  if (dig.TryUsePickaxe(index, findIndex)) {
    // Touch goes off before the page starts its work, so a second tap on this cell cannot ask for
    // another pickaxe.
    img_icon.SetTouchable(false);
    if (gewlPage) gewlPage->DigCell(index, findIndex, img_sandIcon);
    return;
  }
  dig.popSave += 1;
  if (dig.popSave >= kRefusalsForShop) {
    // Refusals one and two show the tip; the third brings the count to 3, opens the shop and
    // leaves 0 to start again.
    dig.popSave -= kRefusalsForShop;
    if (gewlPage) gewlPage->OnAddBuyClick();
    return;
  }
  GameUtil::ShowTip(kNoPickaxe, gewlPage ? gewlPage->Root().WorldPosition() : Root().WorldPosition(), kTipSize);
}

// ---- A treat's picture ----

void GewlItem::Init(const GewlController::BrickItem& brick, const std::string& picture, Vec2 position, float cellSize) {
  Root().SetSize({brick.width * cellSize, brick.height * cellSize});
  Root().SetWorldPosition(position);
  img_icon.SetSprite(picture);
  // Both nodes are reset first, because each branch below sets only some of these values and a
  // picture used before would keep its old turn or scale.
  img_icon.SetRotation(0);
  tran_parent.SetRotation(0);
  tran_parent.SetScale(1);
  // A square box covers the same cells at any quarter turn, so only the icon rotates; other boxes
  // turn and scale the parent.
  if (brick.width == brick.height) {
    Root().SetFlag("across", false);
    img_icon.SetRotation(static_cast<float>(brick.angleList));
    return;
  }
  // The picture is drawn lying along its kind's first box; a box turned a quarter turns it.
  Root().SetFlag("across", brick.angleList % 180 != 0);
  tran_parent.SetScale({brick.scale.x, brick.scale.y});
  tran_parent.SetRotation(static_cast<float>(brick.angleList));
}

// ---- The crown bar ----

void GewlBorder::Init(int slot, const GewlController::BorderShapeItem& shape, const std::string& picture) {
  // Each list is checked on its own: slot 3 with four colours but two scales keeps its colour and
  // takes scale 1.
  const auto at = [slot](const auto& list, auto fallback) {
    return slot >= 0 && slot < static_cast<int>(list.size()) ? list[slot] : fallback;
  };
  img_border.SetTint(ColourOf(at(shape.colors, 0)));
  img_ghost.SetSprite(picture);
  img_icon.SetSprite(picture);
  const Vec2 pose = at(shape.poses, Vec2{});
  const Vec2 scale = at(shape.scales, Vec2{1, 1});
  Root().SetPosition(pose);
  Root().SetScale(scale);
  Root().SetRotation(at(shape.rotates, 0.0f));
}

void GewlBorder::UpdateState(bool found) {
  img_border.SetActive(!found);
  img_icon.SetActive(found);
}

void GewlCrown::Init(int slot, const GewlBrickData* treat, const GewlController::BrickItem& brick,
                     const GewlController::BorderShapeItem& shape) {
  index = slot;
  brickData = treat;
  ClearLastCrown();
  Root().SetActive(true);
  // Marks this load. Both callbacks compare it with the current value, and they test `root` first
  // because `generation` is read through `this`.
  const int made = ++generation;
  const engine::Node root = Root();
  Dig().LoadAddrssObject(CrownPath(brick), [this, root, made, slot, shape](const GewlAsset& asset) {
    if (!root || made != generation) return;
    ObjectPool::GetFromPool(asset.layout, root, [this, root, made, slot, shape, asset](engine::Node border) {
      // A slot that was cleared or given another treat meanwhile puts the outline back.
      if (!root || made != generation || gewlBorder) {
        ObjectPool::PushToPollRemoveParent(border);
        return;
      }
      border.SetParent(root);
      gewlBorder = &border.Ensure<GewlBorder>();
      gewlBorder->Init(slot, shape, asset.picture);
      UpdateState();
    });
  });
}

void GewlCrown::UpdateState() {
  // `brickData` is a pointer kept from `Init`, so the current count is read each time and the
  // treat must outlive its use here. A preview's null counts as not found.
  if (gewlBorder) gewlBorder->UpdateState(brickData && brickData->unLockCount <= 0);
}

void GewlCrown::ClearLastCrown() {
  // Raised before the early return, so that an outline still loading is turned away even when the
  // slot holds none yet.
  ++generation;
  if (!gewlBorder) return;
  gewlBorder->Root().SetActive(false);
  ObjectPool::PushToPollRemoveParent(gewlBorder->Root());
  gewlBorder = nullptr;
}

// The icon leaves its border for `target`, flies to the middle, then to the border's place, and
// becomes its child again. The slot may be cleared during either flight, hence the local handles
// and the repeated checks. The outline is hidden only once the picture has landed.
engine::Routine GewlCrown::PlayGainAnim(engine::Node first, engine::Node target) {
  if (!gewlBorder) co_return;
  const engine::Node border = gewlBorder->Root();
  const engine::Image icon = gewlBorder->GetIcon();
  icon.SetParent(target);
  icon.SetActive(true);
  icon.SetWorldPosition(first.WorldPosition());
  // Named: GCC 12 destroys a braced temporary inside a co_await expression twice.
  const Vec2 home{0, 0};
  co_await engine::Finished(engine::MoveTo(icon, home, kFlight));
  AudioManager::PlaySound("SfxGround");
  if (border) co_await engine::Finished(engine::MoveWorldTo(icon, border, kFlight));
  if (!border) co_return;
  icon.SetParent(border);
  icon.SetPosition({0, 0});
  if (gewlBorder) gewlBorder->HideBorder();
}

}  // namespace dig
