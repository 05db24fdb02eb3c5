/*
 * Shows the level being dug and plays what a dig leads to, while the controller keeps the saved
 * state. RefreshLevel sets up the cells and starts InitGewl, which a frame later fills the crowns
 * and requests the pictures of treats not yet found. A dig enters at DigCell and runs through
 * DestroyBrick, then PlayGewlGainAnim for a finished treat, PlayLevelEndAnim for a finished level
 * and PlayGewlShowAnim, which comes back to RefreshLevel. Pictures arrive by callback, so `build`
 * numbers each set-up and a callback with an old number is dropped.
 */
#include "events/dig/gewl_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>

#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/pool/object_pool.h"
#include "core/shared/utility.h"
#include "engine/base/calendar.h"
#include "engine/motion/ease.h"
#include "engine/motion/tween.h"
#include "events/dig/gewl_shop.h"
#include "events/dig/gewl_widget.h"
#include "events/framework/event_bar.h"
#include "town/map/map_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

/// The field's side on the page; its cells share it, up to a largest cell.
constexpr float kFieldSide = 588;
constexpr float kLargestCell = 120;
/// A level slides in from the right.
constexpr float kSlideFrom = 1000;
constexpr float kSlideSeconds = 0.5f;
constexpr float kFoundFade = 2.3f;
constexpr float kDugFade = 1.3f;
constexpr float kProgressSeconds = 1;
constexpr float kLevelEndWait = 4;
constexpr float kShopFrom = 0.7f;
constexpr float kShopGrow = 0.3f;
constexpr float kRewardTipGrow = 0.5f;
constexpr float kRewardTipShown = 2.5f;

GewlController& Dig() { return GewlController::Instance(); }

std::string Pickaxes() {
  const GewlSaveData* save = Dig().SaveData();
  return fmt::format("X{}", save ? save->pickaxeCount : 0);
}

void RefreshWidget() {
  if (GewlCookSlider* widget = dig::Widget()) widget->Refresh(true);
}

std::string TreatPath(int prefabId) { return fmt::format("Prefab/Shapes/GewlIcon{}.prefab", prefabId); }

}  // namespace

// ---- The page ----

GewlPage::GewlPage(engine::Node root) : BaseWindow(std::move(root)) {
  btn_addCount.OnClick([this] { OnAddBuyClick(); });
  btn_collect.OnClick([this] { OnCollectClick(); });
  btn_rule.OnClick([this] { OnRuleClick(); });
  btn_record.OnClick([] { PopManager::PopWindowImmediate(dig::kRecordPage); });
  // Kept in the order of the treats. SortTopGewl later reorders the nodes, so a crown must be
  // looked up here and not by its place among the children.
  for (const engine::Node& slot : tran_crown.Children()) crownGewls.push_back(&slot.Ensure<dig::GewlCrown>());
  go_rewardTip.SetScale(0);
  // The tip shows over the field for a moment; the field still takes taps through it.
  go_rewardTip.SetTouchable(false);
  const GewlSaveData* save = Dig().SaveData();
  // Fills the text until the first tick of the event's countdown; without a save it shows the text
  // for 0.
  tmp_time.SetText(TimerManager::RefreshTimer(save ? save->endT - TimerManager::NowT() : 0));
  // The countdown follows the event's own, which stops at its end: the text then keeps its last value.
  const engine::Label time = tmp_time;
  Dig().activityUpdateEvent.Add(Root(), [time](int64_t left) { time.SetText(TimerManager::RefreshTimer(left)); });
}

void GewlPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  GewlController& dig = Dig();
  GewlSaveData* save = dig.SaveData();
  // Past the last level there is no field to show.
  if (!save || !dig.HasLevel()) {
    CloseWindow();
    return;
  }
  RefreshLevel();
  // Guards against a second registration when the window is opened again without a close in
  // between.
  if (!listening) {
    VelFramework::EventManager::RegisterLogicMsg(this, dig::kChangeMask, &GewlPage::ChangeMaskState);
    listening = true;
  }
  MapManager::SetPreMouseEnable(true);
  if (GuidePage::isGuiding()) {
    if (const engine::Button button = events::EventBar::SideButton(dig::kButton)) {
      MyExtensionMethod::ResetCanvasSort(button);
    }
    GuidePage::CheckFeatureGuide(dig::kGuide, 1, btn_rule);
    // While the guide is still running the shop is not offered, and saveTime stays as it was, so
    // the offer can still come at a later opening.
    if (GuidePage::isGuiding()) {
      RefreshData();
      return;
    }
  }
  const int64_t now = TimerManager::NowT();
  // The shop opens by itself only once saveTime has passed; moving it to the coming local midnight
  // keeps further openings that day quiet.
  if (!dig.CheckGiftShopBuy() && save->saveTime < now) {
    OnAddBuyClick();
    save->saveTime = engine::LocalMidnight(now, 1);
    dig.Save();
  }
  RefreshData();
}

void GewlPage::ActionWhenCloseWindow() {
  if (listening) VelFramework::EventManager::ClearSingleLogicMsg(this, dig::kChangeMask);
  listening = false;
  MapManager::SetPreMouseEnable(false);
  UpdatePickaxes();
}

// Nothing to do: the constructor's subscription to activityUpdateEvent keeps the countdown text
// current.
void GewlPage::RefreshTime() {}

void GewlPage::RefreshData() { btn_addCount.SetActive(!Dig().CheckGiftShopBuy()); }

void GewlPage::UpdatePickaxes() { tmp_pickaxeNum.SetText(Pickaxes()); }

// Counts active nodes among all cells made so far, including those kept from a larger level.
int GewlPage::ShownCells() const {
  return static_cast<int>(std::count_if(brickItems.begin(), brickItems.end(),
                                        [](const dig::GewlBrickItem* cell) { return cell->Root().Active(); }));
}

// Rebuilds the field only when the stored level differs from the one shown; for the same level it
// just plays the reward tip again. `level` is set after the row and the grid are known to exist,
// so a call that gave up earlier can be repeated.
void GewlPage::RefreshLevel() {
  GewlController& dig = Dig();
  const GewlSaveData* save = dig.SaveData();
  if (!save) return;
  UpdatePickaxes();
  // Levels are stored from 0 and shown from 1.
  tmp_gate.SetText(fmt::format("关卡{}", save->level + 1));
  if (level == save->level) {
    engine::Start(Root(), ShowAwardAnim());
    return;
  }
  const GewlController::Level* row = dig.GetLevelConfig(save->level);
  if (!row || !save->grid) return;
  UpdateRewardShow();
  PlayShowAnim(true);
  level = save->level;
  levelConfig = *row;
  const int side = row->width;
  grid.SetColumns(side);
  // Side 6 gives 588 / 6 = 98; side 4 would give 147 and is held at 120, so that field is only 480
  // wide.
  const float cell = std::min(kLargestCell, kFieldSide / static_cast<float>(side));
  // Cells are made when first needed and then reused: going from side 5 to side 6 adds 11, and a
  // smaller level hides the surplus below.
  while (static_cast<int>(brickItems.size()) < side * side) {
    const engine::Node made = prefab_brick.Spawn(grid);
    dig::GewlBrickItem& item = made.Add<dig::GewlBrickItem>();
    engine::Button(made).OnClick([&item] { item.OnPointerDown(); });
    brickItems.push_back(&item);
  }
  const std::vector<std::vector<int>>& dug = *save->grid;
  for (int i = 0; i < static_cast<int>(brickItems.size()); ++i) {
    if (i >= side * side) {
      brickItems[i]->Hide();
      continue;
    }
    const dig::VectorInt at = dig::Index2VectorInt(i, side);
    // The saved grid is indexed by column, then row; a cell that it does not reach counts as 0.
    const int value =
        at.x < static_cast<int>(dug.size()) && at.y < static_cast<int>(dug[at.x].size()) ? dug[at.x][at.y] : 0;
    brickItems[i]->Init(i, value, this, cell);
  }
  // The cells need their final places before InitGewl, which centres the treats by the cells'
  // world positions.
  grid.ForceLayout();
  rect_gewl.SetSize({cell * side, cell * side});
  engine::Start(Root(), InitGewl());
}

engine::Routine GewlPage::InitGewl() {
  co_await engine::NextFrame();
  GewlController& dig = Dig();
  const GewlSaveData* save = dig.SaveData();
  const GewlController::BorderShapeItem* shape = dig.GetCurGewlShape();
  if (!save || !save->gewlBricks || !shape) co_return;
  // A new number makes the picture callbacks of any earlier set-up stale.
  const int made = ++build;
  const std::vector<GewlBrickData>& treats = *save->gewlBricks;
  gewlCount = static_cast<int>(treats.size());
  // Counted afresh from the save, so treats found before the window opened are included in the
  // progress.
  achivelNum = 0;
  existBrickItems.clear();
  const int side = levelConfig.width;
  const float cell = std::min(kLargestCell, kFieldSide / static_cast<float>(std::max(side, 1)));
  const engine::Node root = Root();
  for (int i = 0; i < gewlCount; ++i) {
    const GewlBrickData& treat = treats[i];
    const GewlController::BrickItem* brick = dig.GetBrickItem(treat.id);
    if (!brick) continue;
    if (i < static_cast<int>(crownGewls.size())) crownGewls[i]->Init(i, &treat, *brick, *shape);
    // A treat already found gets its crown but no picture on the field, and so no entry in
    // existBrickItems.
    if (treat.unLockCount <= 0) {
      achivelNum += 1;
      continue;
    }
    // Copied by value because the callbacks below may run on a later frame.
    const GewlController::BrickItem box = *brick;
    const dig::VectorInt anchor = dig::Index2VectorInt(treat.pos, std::max(side, 1));
    // Index of the box's bottom right cell, held inside the field. With side 6, pos 8 is column 2,
    // row 1; a box 2 wide and 3 high ends at column 3, row 3, which is 3 + 3 x 6 = 21.
    const int last =
        std::min(anchor.x + box.width - 1, side - 1) + std::min(anchor.y + box.height - 1, side - 1) * side;
    dig.LoadAddrssObject(TreatPath(brick->prefabId), [this, root, made, i, box, cell, first = treat.pos,
                                                      last](const dig::GewlAsset& asset) {
      // `root` has to be tested first: `build` is read through `this`, which is only valid while
      // the page exists.
      if (!root || made != build) return;
      ObjectPool::GetFromPool(asset.layout, rect_gewl,
                              [this, root, made, i, box, cell, first, last, asset](engine::Node copy) {
                                if (!root || made != build || first >= static_cast<int>(brickItems.size()) ||
                                    last >= static_cast<int>(brickItems.size())) {
                                  // The copy is not in gewlItems yet, so ClearLevel would not
                                  // return it; it goes back to the pool here.
                                  ObjectPool::PushToPoll(copy);
                                  return;
                                }
                                dig::GewlItem& item = copy.Ensure<dig::GewlItem>();
                                // Pictures may arrive in another order than the treats, so the
                                // treat's number, from 1, is mapped to its slot. If treat 3 comes
                                // first, it gets slot 0.
                                existBrickItems[i + 1] = static_cast<int>(gewlItems.size());
                                gewlItems.push_back(&item);
                                // Over the whole box: halfway between its first cell and its last.
                                const Vec2 from = brickItems[first]->Root().WorldPosition();
                                const Vec2 to = brickItems[last]->Root().WorldPosition();
                                item.Init(box, asset.picture, (from + to) * 0.5f, cell);
                              });
    });
  }
  UpdateProgress(0);
  SortTopGewl();
  // A level whose treats were all found earlier, such as one left unpaid, goes straight to its end
  // without another dig.
  if (achivelNum == gewlCount) engine::Start(Root(), PlayLevelEndAnim());
}

void GewlPage::DigCell(int cell, int findIndex, engine::Image sand) {
  engine::Start(Root(), DestroyBrick(cell, findIndex, std::move(sand)));
}

// Plays one dig. The save must already hold its result, because the treat's remaining count
// decides between the plain dig and the find.
engine::Routine GewlPage::DestroyBrick(int cell, int findIndex, engine::Image image) {
  RefreshWidget();
  UpdatePickaxes();
  if (cell >= 0 && cell < static_cast<int>(brickItems.size())) {
    spine_dog.SetWorldPosition(brickItems[cell]->Root().WorldPosition());
  }
  spine_dog.SetActive(true);
  // The mask stays up through the whole chain. It comes down below when no treat was finished, in
  // PlayGewlGainAnim when the level goes on, or in PlayGewlShowAnim once the next level has slid
  // in.
  go_chessMask.SetActive(true);
  AudioManager::PlaySound("SfxDig");
  const GewlBrickData* treat = Dig().GetBrickSaveData(findIndex);
  // For a treat of three cells the first two digs leave a count of 2 and 1 and play as plain ones;
  // the third leaves 0 and plays the find. An empty cell's -1 is never a find.
  const bool found = findIndex > 0 && treat && treat->unLockCount < 1;
  spine_dog.Play(found ? "idle_mansu" : "idle");
  co_await engine::Finished(engine::FadeTo(image, 0, found ? kFoundFade : kDugFade));
  image.SetActive(false);
  spine_dog.SetActive(false);
  if (!found) {
    go_chessMask.SetActive(false);
    co_return;
  }
  co_await PlayGewlGainAnim(findIndex);
}

engine::Routine GewlPage::PlayGewlGainAnim(int k) {
  achivelNum += 1;
  UpdateProgress(kProgressSeconds);
  const auto shown = existBrickItems.find(k);
  // Treat numbers start at 1 and crowns at 0; a treat beyond the page's crowns gets null.
  dig::GewlCrown* crown = k - 1 >= 0 && k - 1 < static_cast<int>(crownGewls.size()) ? crownGewls[k - 1] : nullptr;
  if (shown != existBrickItems.end() && shown->second < static_cast<int>(gewlItems.size()) && crown) {
    dig::GewlItem* item = gewlItems[shown->second];
    item->Hide();
    SortTopGewl();
    co_await crown->PlayGainAnim(item->Root(), tran_gewlShow);
  } else {
    // The treat's picture never arrived: nothing flies, but the treat counts and its crown shows it.
    SortTopGewl();
    if (crown) crown->UpdateState();
  }
  // The save decides whether the level is finished; achivelNum only feeds the progress bar.
  if (Dig().CheckLevelAchieve()) {
    engine::Start(Root(), PlayLevelEndAnim());
  } else {
    go_chessMask.SetActive(false);
  }
}

engine::Routine GewlPage::PlayLevelEndAnim() {
  go_chessMask.SetActive(true);
  rect_chessbord.SetActive(true);
  PlayShowAnim(false);
  AudioManager::PlaySound("SfxMove");
  co_await engine::Seconds(kLevelEndWait);
  // The old pictures and crowns must go before the settling, whose callback leads to the set-up of
  // the next level.
  ClearLevel();
  const engine::Node root = Root();
  // Paid once: a level already settled elsewhere is only shown as it now stands.
  if (!Dig().SettleFoundLevel([this, root] {
        if (root) engine::Start(root, PlayGewlShowAnim());
      })) {
    engine::Start(root, PlayGewlShowAnim());
  }
}

engine::Routine GewlPage::PlayGewlShowAnim() {
  // If the stored level still counts as finished after the settling, no new one took its place:
  // the dig ends here and the mask stays up.
  if (Dig().CheckLevelAchieve()) {
    Dig().SetLevelEndState(true);
    co_return;
  }
  // Moved out of view before RefreshLevel refills the field, so the change of level is not seen in
  // place.
  rect_chessbord.SetPosition({kSlideFrom, rect_chessbord.Position().y});
  RefreshLevel();
  co_await engine::Finished(engine::MoveXTo(rect_chessbord, 0, kSlideSeconds));
  go_chessMask.SetActive(false);
}

void GewlPage::ClearLevel() {
  // Raised first, so that a picture still loading for the old level is returned to the pool on
  // arrival. The cells are kept for the next level.
  ++build;
  for (dig::GewlItem* item : gewlItems) ObjectPool::PushToPoll(item->Root());
  for (dig::GewlCrown* crown : crownGewls) crown->ClearLastCrown();
  gewlItems.clear();
  existBrickItems.clear();
}

void GewlPage::UpdateRewardShow() {
  const GewlSaveData* save = Dig().SaveData();
  const GewlController::Level* row = save ? Dig().GetLevelConfig(save->level) : nullptr;
  rewardItems.Show(row ? row->rewardlist : cfg::RewardItems());
}

void GewlPage::UpdateProgress(float seconds) {
  // Two of five treats found give 0.4; without treats the bar is full, which also avoids a
  // division by zero.
  const float value = gewlCount > 0 ? static_cast<float>(achivelNum) / static_cast<float>(gewlCount) : 1;
  // A slide still running would go on changing the value after it is set here.
  engine::KillTweens(slider_crown);
  if (seconds <= 0) {
    slider_crown.SetValue(value);
    return;
  }
  engine::SlideTo(slider_crown, value, seconds);
}

void GewlPage::SortTopGewl() {
  const GewlSaveData* save = Dig().SaveData();
  if (!save || !save->gewlBricks) return;
  const std::vector<GewlBrickData>& treats = *save->gewlBricks;
  // Goes backwards because each move puts a crown in front of those moved before. With treats 1, 3
  // and 4 found, 4 moves first, then 3, then 1, which leaves 1, 3, 4 ahead of the rest in
  // ascending order.
  for (int i = std::min(static_cast<int>(treats.size()), static_cast<int>(crownGewls.size())) - 1; i >= 0; --i) {
    if (treats[i].unLockCount < 1) crownGewls[i]->Root().MoveToFirst();
  }
}

void GewlPage::PlayShowAnim(bool show) {
  if (!show) {
    spine_crown.Play("xiaoshi");
    return;
  }
  spine_crown.Play("chuxian");
  spine_crown.Queue("idle", engine::Loop::kForever);
  engine::Start(Root(), ShowAwardAnim());
}

engine::Routine GewlPage::ShowAwardAnim() {
  engine::ScaleTo(go_rewardTip, 1, kRewardTipGrow);
  // The wait starts together with the growth, so of the 2.5 seconds the tip stands at full size
  // for about 2.
  co_await engine::Seconds(kRewardTipShown);
  go_rewardTip.SetScale(0);
}

void GewlPage::OnAddBuyClick() {
  // Serves the button and the offer at opening alike; a hidden button means that RefreshData found
  // nothing to buy.
  if (!GameConfig::Get().isPay || !btn_addCount.Active()) return;
  ChangeMaskState({true});
  EnsureExtraPage();
  go_extraPage.SetActive(true);
  go_extraPage.SetScale(kShopFrom);
  engine::ScaleTo(go_extraPage, 1, kShopGrow).Eased(engine::Ease::kOutBack);
}

// Called directly to raise the mask for the shop, and by dig::kChangeMask messages. A message
// without an argument counts as false: it lowers the mask and refreshes whatever a purchase may
// have changed.
void GewlPage::ChangeMaskState(const VelFramework::EventManager::Params& param) {
  const bool shown = ui::Arg<bool>(param, 0, false);
  go_mask.SetActive(shown);
  if (shown) return;
  UpdatePickaxes();
  RefreshWidget();
  RefreshData();
}

void GewlPage::OnCollectClick() {
  CloseWindow();
  if (!UIManager::InCookArea()) UIManager::ChangeArea(true);
}

void GewlPage::OnRuleClick() {
  // Takes up the guide at step 2; step 1 was set on this button when the window opened.
  if (GuidePage::isGuiding()) {
    MyExtensionMethod::ResetCanvasSort(btn_rule);
    GuidePage::CheckFeatureGuide(dig::kGuide, 2, {});
  }
  ShowRulesPage();
}

// The shop is made at its first use and kept, so later calls only show it again.
void GewlPage::EnsureExtraPage() {
  if (go_extraPage) return;
  go_extraPage = extraPagePart.Spawn(extraPageHolder);
  go_extraPage.Ensure<dig::GewlExtraShop>();
}

void GewlPage::EnsureRules() {
  if (rulesPage) return;
  rulesPage = rulesPart.Spawn(rulesHolder);
  engine::Button(rulesPage.Find("btn_ruleClose")).OnClick([this] { rulesPage.SetActive(false); });
}

void GewlPage::ShowRulesPage() {
  EnsureRules();
  rulesPage.SetActive(true);
  const engine::Node steps = rulesPage.TryFind("steps");
  if (!steps) return;
  const std::vector<engine::Node> parts = steps.Children();
  // The sequence addresses five parts by position; with fewer the rules are shown without it.
  if (parts.size() < 5) return;
  // The steps come in one after another: the first drops in, its arrow, the second, its arrow, then the prize grows.
  const auto play = [](std::vector<engine::Node> c) -> engine::Routine {
    constexpr float kStep = 0.5f;
    constexpr Vec2 kDrop{0, 40};
    // The starting state is set before the first wait, so reopening the rules begins the sequence
    // from its start.
    c[0].SetOffset(kDrop);
    c[0].SetOpacity(0);
    c[1].SetActive(false);
    c[2].SetOffset(kDrop);
    c[2].SetOpacity(0);
    c[3].SetActive(false);
    c[4].SetScale(0);
    co_await engine::Seconds(kStep);
    engine::OffsetTo(c[0], {0, 0}, kStep);
    co_await engine::Seconds(kStep);
    co_await engine::Finished(engine::FadeTo(c[0], 1, kStep));
    c[1].SetActive(true);
    co_await engine::Seconds(kStep);
    engine::OffsetTo(c[2], {0, 0}, kStep);
    co_await engine::Seconds(kStep);
    co_await engine::Finished(engine::FadeTo(c[2], 1, kStep));
    c[3].SetActive(true);
    co_await engine::Seconds(kStep);
    engine::ScaleTo(c[4], 1, kStep).Eased(engine::Ease::kOutBack);
  };
  // A sequence left from an earlier opening would otherwise keep changing the same parts alongside
  // the new one.
  engine::StopRoutines(rulesPage);
  // The routine takes the list by value and so holds its own copy after this method has returned.
  engine::Start(rulesPage, play(parts));
}

// ---- Tools ----

void GewlPage::TestNextLevelClick() {
  rect_chessbord.SetActive(true);
  ClearLevel();
  const engine::Node root = Root();
  // Unlike PlayLevelEndAnim, this goes to AchieveLevel directly, without asking whether the treats
  // were found.
  Dig().AchieveLevel([this, root] {
    if (root) engine::Start(root, PlayGewlShowAnim());
  });
}

void GewlPage::ClearBrickClick() {
  // Hides the cells on the page only; the saved grid is not written.
  for (dig::GewlBrickItem* cell : brickItems) cell->Hide();
}

void GewlPage::TestCrown() {
  GewlController& dig = Dig();
  const GewlController::BorderShapeItem* shape = dig.GetCurGewlShape(index);
  if (!shape) return;
  for (size_t i = 0; i < shape->brickTypes.size() && i < crownGewls.size(); ++i) {
    if (const GewlController::BrickItem* brick = dig.GetCurGewlBrickItem(shape->brickTypes[i])) {
      // No saved treat is passed, since these crowns come from a shape of the tables and not from
      // the level being dug.
      crownGewls[i]->Init(static_cast<int>(i), nullptr, *brick, *shape);
    }
  }
  SortTopGewl();
  // Each call shows the next shape; once there is none for `index`, the early return leaves it
  // where it is.
  index += 1;
}

SHELLBAY_WINDOW(GewlPage);
