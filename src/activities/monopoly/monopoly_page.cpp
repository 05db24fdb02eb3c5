/*
 * Draws the ring of cells and plays a roll back after its result is already in the save. The
 * constructor fills the cells from the config table and puts the token on the saved step. A press
 * runs RollWith, which lets DiceBoard::Play decide and save the outcome, shows the dice, then
 * hands over to PlayAvatarAnim for the hops and to EndWalk for the landing's display. The saved
 * step jumps to the landing at once while the token still walks, so the animation times the
 * updates of cells and labels. Touch is blocked from the accepted roll until EndWalk.
 */
#include "activities/monopoly/monopoly_page.h"

#include <fmt/core.h>

#include "activities/activity_calls.h"
#include "activities/monopoly/monopoly_rules.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "core/views/core_views.h"
#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/motion/ease.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/side_entries.h"
#include "ui/profile/avatar_lists.h"
#include "ui/profile/personl_controller.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

struct DiceBoardChoice {
  int index = 0;
};

constexpr int kTipSize = 43;
/// The tutorial of the dice board; another feature's that runs meanwhile is left alone.
constexpr const char* kGuide = "monopoly";
constexpr int kSides = 6;
/// The reward cell at this place of the ring has the golden look.
constexpr int kGoldenCell = 12;
// Indices into cellLooks, which follows the order of the children under the "cellLooks" node.
// Plain cells use their own table id as the index, so reordering those children changes the
// pictures of plain and reward cells alike.
constexpr int kStartLook = 0, kGoldenLook = 2, kRewardLook = 3;
// A hop with its pause takes 0.65 + 0.16 = 0.81 s, so a six walks for about 4.9 s after the 1 s of
// dice.
constexpr float kHopSeconds = 0.65f, kHopPause = 0.16f, kDiceSeconds = 1;
constexpr float kPressed = 0.9f;
constexpr int kFlyIns = 9;
constexpr float kCountDelay = 1, kCountSeconds = 1.5f;

MonopolyPage* LoadedPage() { return dynamic_cast<MonopolyPage*>(UIManager::FindWindow("MonopolyPage")); }

}  // namespace

// ---- A cell ----

int MonopolyCellItem::TableId() const { return GameConfig::FeatureTable("Monopoly")["Cell"][index]["id"].Int(); }

void MonopolyCellItem::Refresh(int cell) {
  index = cell;
  const Json row = GameConfig::FeatureTable("Monopoly")["Cell"][cell];
  const int id = row["id"].Int();
  if (cell == 0) {
    bg.SetSprite(page.CellLook(kStartLook));
  } else if (DiceBoard::IsRewardCell(id)) {
    bg.SetSprite(page.CellLook(cell == kGoldenCell ? kGoldenLook : kRewardLook));
    num.SetText(fmt::format("x{}", row["count"].Int()));
    icon.SetSprite(ui::RewardRow::CataloguePicture(id));
  } else {
    bg.SetSprite(page.CellLook(id));
  }
  CheckHideShow();
}

void MonopolyCellItem::CheckHideShow() {
  // Compares with the saved step, not with the token's shown place. Play moves the saved step
  // before the walk starts, so the cell being left already counts as free and the landing as
  // occupied.
  const bool shown = index != 0 && DiceBoard::IsRewardCell(TableId()) && DiceBoard::Node()["step"].Int() != index;
  icon.SetActive(shown);
  num.SetActive(shown);
}

void MonopolyCellItem::OnTroughCellEvent() {
  // Stops a scale still running from the other event, which would otherwise pull the background to
  // a different size.
  engine::KillTweens(bg);
  engine::ScaleTo(bg, kPressed, 0.2f);
}

void MonopolyCellItem::OnLeaveCellEvent() {
  engine::KillTweens(bg);
  engine::ScaleTo(bg, 1, 0.1f);
}

// Display only: PayLanding has put the reward into the save before the walk. Coins, gems and
// energy raise a balance event with the saved total as both ends, dice points and dice go to the
// page, and an id outside the switch just hides the icon and amount.
void MonopolyCellItem::PlayRewardFlyAnim(int id) {
  icon.SetActive(false);
  num.SetActive(false);
  if (id == -1) id = TableId();
  const Json player = GameData::PlayerData();
  const Vec2 from = icon.WorldPosition();
  const auto counter = [&](GameData::Counter kind, const char* key, bool count) {
    const int to = player[key].Int();
    CoreViews::OnBalanceShown().Raise(
        {.counter = kind, .from = to, .to = to, .gain = true, .count = count, .flyFrom = from});
  };
  switch (id) {
    case RewardId::kCoin:
      return counter(GameData::Counter::kCoin, "Coin", true);
    case RewardId::kGem:
      return counter(GameData::Counter::kGem, "Gem", true);
    case RewardId::kEnergy:
      // While the stopwatch runs the energy's label shows its time.
      return counter(GameData::Counter::kEnergy, "Energy", GameData::ChessBoard()["Stopwatch"].Long() == 0);
    case RewardId::kDicePoints:
      return page.FlyPoints(from);
    case RewardId::kDice:
      return page.ShowDiceGain();
    default:
      return;
  }
}

// ---- The window ----

int& MonopolyPage::index() { return engine::RunState<DiceBoardChoice>().index; }

void MonopolyPage::GetReward(int id, int count) { DiceBoard::PayLanding(id, count); }

void MonopolyPage::LeaveForStory() {
  MonopolyPage* page = LoadedPage();
  if (!page) return;
  page->CloseExchange();
  page->CloseWindow();
}

// The cells are collected first, because Refresh, Cells and PlaceToken depend on the list. A
// cell's place in it is also its row in the "Cell" table and its step number, so the scene must
// list the cells in walking order. The list holds plain pointers to components added to the cell
// nodes.
MonopolyPage::MonopolyPage(engine::Node root) : BaseWindow(std::move(root)) {
  for (const engine::Node& look : Find("cellLooks").Children()) cellLooks.emplace_back(look);
  for (const engine::Node& look : Find("sprites").Children()) sprites.emplace_back(look);
  for (const engine::Node& cell : Root().FindAll("cells")) cells.push_back(&cell.Add<MonopolyCellItem>(*this));

  startBtn.OnClick([this] { OnDiceClick(); });
  for (int i = 0; i < Cells(); ++i) cells[static_cast<size_t>(i)]->Refresh(i);
  dice.SetActive(false);
  PlaceToken();
  shownPoints = DiceBoard::Node()["point"].Int();
  monopolyPointNum.SetText(shownPoints);
  BindPanels();
}

void MonopolyPage::PlaceToken() {
  if (cells.empty()) return;
  // Outside an edition the token waits on the start cell.
  curStep = std::clamp(DiceBoard::Node()["step"].Int(), 0, Cells() - 1);
  player.ForceLayout();
  player.SetWorldPosition(cells[static_cast<size_t>(curStep)]->Root().WorldPosition());
  // The token's cell starts pressed, as after a landing, and the first hop's OnLeaveCellEvent
  // brings it back to full size.
  cells[static_cast<size_t>(curStep)]->bg.SetScale(kPressed);
}

void MonopolyPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("monopolyBtn"));
  // The numbers given to CheckFeatureGuide match the places in the guide's step list: 0 is the
  // side entry, 1 the rules button, 2 the rules page, 3 the start button, and 4 lies past the end.
  // Changing the list means changing these calls too.
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, monopolyRulesBtn);
  RefreshWindow();
  UIManager::ShowHideMidHud(true);
  avatar.SetSprite(ui::AvatarAt(PersonlController::SaveData().selectAvatar));
  const std::string active = GameData::PlayerData()["AvatarFrame"]["active"].String("none");
  engine::Sprite frame;
  for (const ui::AvatarFrame& entry : ui::AvatarFrames()) {
    if (entry.id == active) frame = entry.sprite;
  }
  playerFrame.SetActive(active != "none" && !frame.empty());
  if (!frame.empty()) playerFrame.SetSprite(frame);
}

void MonopolyPage::RefreshWindow() { diceNum.SetText(DiceBoard::Node()["dice"].Int()); }

void MonopolyPage::ActionWhenCloseWindow() { UIManager::ShowHideMidHud(false); }

void MonopolyPage::RefreshTime() {
  countDown.SetText(TimerManager::RefreshTimer(DiceBoard::Window().endT - TimerManager::NowT()));
}

engine::Sprite MonopolyPage::CellLook(int kind) const {
  if (kind < 0 || kind >= static_cast<int>(cellLooks.size())) return {};
  return cellLooks[static_cast<size_t>(kind)].GetSprite();
}

engine::Sprite MonopolyPage::DecorationLook(int decoration) const {
  if (decoration < 0 || decoration >= static_cast<int>(sprites.size())) return {};
  return sprites[static_cast<size_t>(decoration)].GetSprite();
}

void MonopolyPage::ShowTip(const std::string& text) const {
  GameUtil::ShowTip(text, Panel().WorldPosition(), kTipSize);
}

void MonopolyPage::OnDiceClick() { RollWith(engine::RandomInt(1, kSides + 1)); }

void MonopolyPage::RollWith(int roll, std::optional<int> piece) {
  MyExtensionMethod::ResetCanvasSort(startBtn);
  if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 4, {});
  if (!DiceBoard::Running() || roll < 1 || roll > kSides) return;
  if (DiceBoard::Node()["dice"].Int() <= 0) {
    // With isPay on, the third press without dice opens the shop and the first two show the tip. A
    // successful roll doesn't reset the count, so the presses need not follow one another.
    if (GameConfig::Get().isPay && ++count >= 3) {
      count = 0;
      OpenShop();
      return;
    }
    ShowTip("请收集更多骰子再来游玩");
    return;
  }
  QVInterface::PushEvent("clickDice", 0, -1);
  // Taken before Play, which spends one die and may add one. With 3 dice and a walk past the
  // start, the label shows 2 while the save holds 3 again, until ShowDiceGain catches up.
  const int held = DiceBoard::Node()["dice"].Int() - 1;
  const std::optional<DiceBoard::Roll> played = DiceBoard::Play(roll, Cells(), piece);
  if (!played) return;
  // The die spent shows at once; one won on the way shows as the token reaches the start.
  diceNum.SetText(held);
  LoadingPage::ShowBlock(true);
  if (played->piece >= 0) puzzle = played->piece;
  dice.SetActive(true);
  dice.Play("dice_" + std::to_string(roll));
  engine::After(Root(), kDiceSeconds, [this, roll] { PlayAvatarAnim(roll); });
}

void MonopolyPage::PlayAvatarAnim(int steps) {
  if (cells.empty()) return;
  AudioManager::PlaySound("sfx2UseDice");
  engine::KillTweens(player);
  const engine::Sequence sequence(Root());
  const int origin = curStep;
  sequence.Call([this, origin] { cells[static_cast<size_t>(origin)]->CheckHideShow(); });
  for (int hop = 0; hop < steps; ++hop) {
    const int from = curStep;
    // The loop queues all hops at once, so curStep holds the landing before the token moves, and
    // the callbacks capture from and to by value. From cell 3 a roll of 2 queues 3 to 4 and 4 to
    // 5, and curStep is already 5.
    curStep = (curStep + 1) % Cells();
    const int to = curStep;
    sequence
        .Call([this, from] {
          arrow.Play("idle_tiao");
          cells[static_cast<size_t>(from)]->OnLeaveCellEvent();
        })
        .Then(engine::MoveWorldTo(player, cells[static_cast<size_t>(to)]->Root(), kHopSeconds))
        .Call([this, to] {
          AudioManager::PlaySound("sfx2Move");
          // The start cell shows its die on every arrival, a pass or a landing.
          if (to == 0) cells[0]->PlayRewardFlyAnim(-1);
          cells[static_cast<size_t>(to)]->OnTroughCellEvent();
        })
        .Wait(kHopPause);
  }
  sequence.Call([this] { EndWalk(); });
  playerAvatarSeq = sequence;
}

void MonopolyPage::EndWalk() {
  LoadingPage::ShowBlock(false);
  dice.SetActive(false);
  const int step = std::clamp(DiceBoard::Node()["step"].Int(), 0, Cells() - 1);
  MonopolyCellItem& landing = *cells[static_cast<size_t>(step)];
  landing.CheckHideShow();
  if (cells[static_cast<size_t>(curStep)]->TableId() == DiceBoard::kPuzzleId) {
    const Json reward = GameConfig::FeatureTable("Monopoly")["Collect"][puzzle][0];
    // The piece's picture comes from the album's images, so the album has to exist even if the
    // player never opened it.
    EnsureAlbum();
    EnsureReward();
    monopolyRewardPuzzle.SetSprite(collect[static_cast<size_t>(puzzle)].GetSprite());
    monopolyRewardPuzzleName.SetText(fmt::format("相册拼图{}", puzzle + 1));
    monopolyRewardIcon.SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
    monopolyRewardNum.SetText(fmt::format("x{}", reward["count"].Int()));
    UIManager::ChangePage(monopolyRewardPage, true);
    if (DiceBoard::Node()["collect"]["new"].Int() != 0) monopolyCollectNew.SetActive(true);
    landing.PlayRewardFlyAnim(reward["id"].Int());
  } else if (curStep != 0) {
    // The start cell is left out because the last hop has already played its display.
    landing.PlayRewardFlyAnim(-1);
  }
}

void MonopolyPage::FlyPoints(Vec2 from) {
  const engine::Node target = monopolyPointNum.Parent();
  const engine::Sprite picture = ui::RewardRow::CataloguePicture(RewardId::kDicePoints);
  for (int i = 0; i < kFlyIns; ++i) GameUtil::ShowCollectAni(picture, from, target, i, 1);
  const int64_t to = DiceBoard::Node()["point"].Int();
  engine::KillTweens(monopolyPointNum);
  const engine::Label label = monopolyPointNum;
  const int64_t start = shownPoints;
  // shownPoints takes the target at once, while the label still counts. With 100 shown and 120
  // saved it becomes 120 here, so a second gain during the count starts from 120, whatever the
  // label reads at that moment.
  shownPoints = to;
  engine::CountTo(label, start, to, kCountSeconds).Eased(engine::Ease::kLinear).Delayed(kCountDelay);
}

void MonopolyPage::ShowDiceGain() {
  diceNum.SetText(DiceBoard::Node()["dice"].Int());
  ShowTip("获得骰子");
}

SHELLBAY_WINDOW(MonopolyPage);
