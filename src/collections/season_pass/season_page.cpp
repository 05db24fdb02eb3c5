#include "collections/season_pass/season_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "collections/season_pass/season_pass_calls.h"
#include "collections/season_pass/season_rules.h"
#include "collections/season_pass/season_task.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/art/picture.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "online/backend/qv_interface.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/widgets/reward_row.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

constexpr int kTaskRows = 10;
/// The rows built in a frame once the page shows, after those in view.
constexpr size_t kRowsPerFrame = 3;
constexpr float kBarSeconds = 1;
constexpr float kLayoutSeconds = 0.05f;
constexpr float kPulseSeconds = 0.2f;
constexpr float kWobbleSeconds = 5;
constexpr float kBubbleLift = 63;
constexpr int kPointFlights = 6;
/// The season tutorial's step on the rules button, after the unlock button and the unlock page's close.
constexpr int kRulesGuideStep = 3;
constexpr float kPointFlightScale = 1.25f;
constexpr int kPageShown = 131;
constexpr int kStepOffered = 133;
constexpr int kUnlockTapped = 132;
/// The final reward after the last step: an energy chest, a coin chest and 100 gems.
constexpr int kFinalEnergyChest = 2500;
constexpr int kFinalCoinChest = 2700;
constexpr int kFinalGems = 100;

const char* const kRulesPictures[] = {"Season/rules_top", "Season/rules_mid", "Season/rules_bottom"};

/// How far an unbought unlock button leans over the wobble's five seconds: still, a quick shake, still again.
const engine::Curve& WobbleCurve() {
  static const engine::Curve curve{{0, 0},      {0.7f, 0}, {0.74f, 9}, {0.78f, -9}, {0.82f, 7},
                                   {0.86f, -5}, {0.9f, 2}, {0.94f, 0}, {1, 0}};
  return curve;
}

std::string Code() { return std::to_string(GameConfig::Season().code); }
std::string PageName() { return "SeasonPage_" + Code(); }
Json Steps() { return GameConfig::Table().seasonTable["Step"]; }

bool IsCurrency(int id) { return id >= RewardId::kTokensFirst && id <= RewardId::kTokensLast; }

SeasonPassPage* LoadedPage() { return dynamic_cast<SeasonPassPage*>(UIManager::FindWindow(PageName())); }

}  // namespace

// ---- A step row ----

SeasonItem::SeasonItem(engine::Node root) : Component(std::move(root)) {
  const std::vector<engine::Node> lines = Root().FindAll("line");
  for (size_t i = 0; i < lines.size() && i < SeasonRules::kLines; ++i) {
    Item item{.detailBtn = lines[i].Find("detailBtn"),
              .receiveSlot = lines[i].Find("receiveSlot"),
              .num = lines[i].Find("num"),
              .mask = lines[i].Find("mask"),
              .check = lines[i].Find("check"),
              .lockIcon = lines[i].TryFind("lockIcon")};
    for (const engine::Node& icon : lines[i].FindAll("icon")) item.icon.push_back(icon);
    items.push_back(item);
  }
}

void SeasonItem::ShowClaim(size_t line, bool shown) {
  if (line >= items.size()) return;
  Item& item = items[line];
  if (!item.receiveBtn) {
    if (!shown) return;
    item.receiveSlot.SetFlag("active", true);
    item.receiveBtn = item.receiveSlot.Find("receiveBtn");
    const int claimed = static_cast<int>(line);
    item.receiveBtn.OnClick([this, claimed] { Claim(claimed); });
  }
  item.receiveBtn.SetActive(shown);
}

void SeasonItem::PrepareStepPictures(int step) const {
  if (items.empty() || items[0].icon.empty()) return;
  std::vector<engine::Sprite> keys;
  for (const Json& line : Steps()[step]["reward"].Items()) {
    for (const Json& reward : line.Items()) keys.push_back(ui::RewardRow::CataloguePicture(reward["id"].Int()));
  }
  engine::PreparePictures(keys, items[0].icon[0].Size());
}

void SeasonItem::Init(int k) {
  index = k;
  const Json node = SeasonRules::Node();
  rankTxt.SetText(k + 1);
  const Json rewards = Steps()[k]["reward"];
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    const Json line = rewards[static_cast<int>(i)];
    item.num.SetActive(false);
    for (size_t j = 0; j < item.icon.size(); ++j) {
      const bool shown = static_cast<int>(j) < line.Size();
      item.icon[j].SetActive(shown);
      if (!shown) continue;
      item.icon[j].SetSprite(ui::RewardRow::CataloguePicture(line[static_cast<int>(j)]["id"].Int()));
      const int count = line[static_cast<int>(j)]["count"].Int();
      if (count > 1) {
        item.num.SetActive(true);
        item.num.SetText(fmt::format("x{}", count));
      }
    }
    const engine::Button detail = item.detailBtn;
    if (line.Size() == 1 && !IsCurrency(line[0]["id"].Int())) {
      const int id = line[0]["id"].Int();
      detail.SetOnClick([id] { UIManager::ShowDetail(id, false); });
    } else if (line.Size() > 1) {
      const Json list = line.Clone();
      detail.SetOnClick([list, detail] {
        if (SeasonPassPage* page = LoadedPage()) page->ShowDetailBubble(list, detail.WorldPosition());
      });
    } else {
      detail.SetOnClick({});
    }
    item.mask.SetActive(true);
    item.check.SetActive(false);
    ShowClaim(i, false);
  }
  for (int u = 0; u < 2; ++u) {
    if (node["unlock"][u].Bool()) Unlock(u);
  }
  if (k < node["step"].Int()) StepCompleted();
}

void SeasonItem::Unlock(int u) {
  const size_t line = static_cast<size_t>(u) + 1;
  if (line < items.size() && items[line].lockIcon) items[line].lockIcon.SetActive(false);
}

void SeasonItem::StepCompleted() {
  const Json node = SeasonRules::Node();
  rank.SetSprite("Season/step_done");
  for (size_t i = 0; i < items.size(); ++i) {
    const int line = static_cast<int>(i);
    items[i].mask.SetActive(false);
    if (!SeasonRules::LineOpen(node, line)) continue;
    const bool claimed = SeasonRules::Claimed(node, index, line);
    items[i].check.SetActive(claimed);
    ShowClaim(i, !claimed);
  }
}

void SeasonItem::Claim(int line) {
  const Json node = SeasonRules::Node();
  // Only a reached step of an open line, once, and only while the season is the node's.
  if (!SeasonRules::NodeRuns() || index >= node["step"].Int() || !SeasonRules::LineOpen(node, line) ||
      SeasonRules::Claimed(node, index, line)) {
    return;
  }
  const Item& item = items[static_cast<size_t>(line)];
  item.check.SetActive(true);
  ShowClaim(static_cast<size_t>(line), false);
  GameData::ReceiveSeasonReward(index, line);
  GameData::AddReward(Steps()[index]["reward"][line].Clone(), GameData::kClaimedBanner, GameData::kGrantSource);
}

// ---- The page ----

SeasonPassPage::SeasonPassPage(engine::Node root) : BaseWindow(std::move(root)) {
  const Json node = SeasonRules::Node();
  for (size_t u = 0; u < passportUnlockBtn.size(); ++u) {
    const int line = static_cast<int>(u);
    passportUnlockBtn[u].SetActive(!node["unlock"][line].Bool());
    passportUnlockBtn[u].OnClick([line] {
      QVInterface::PushEvent("ShowPage", kUnlockTapped, -1);
      if (GameConfig::Get().isPay) PopManager::PopWindowImmediate("SeasonUnlockPage_" + Code(), {line});
    });
  }
  passportUpgradeBtn.OnClick([this] { OfferStep(); });
  seasonFinalBtn.OnClick([this] { TakeFinal(); });
  passportRulesBtn.OnClick([this] { OpenRules(); });
  passportDetailBubble.OnClick([this] { UIManager::ChangePage(passportDetailBubble, false); });
  passportDetailBubble.SetActive(false);
  if (passportRankBtn) passportRankBtn.OnClick([] { PopManager::PopWindowImmediate("SeasonRankPage_" + Code()); });
  // One layout serves both kinds: the rankings belong to a ranking season, the day's tasks to a task season.
  const bool taskSeason = SeasonRules::IsTaskSeason(GameConfig::Season().code);
  if (passportRankBtn) passportRankBtn.SetActive(!taskSeason);
  seasonTaskBox.SetActive(taskSeason);
  seasonTaskBox.SetFlag("taskSeason", taskSeason);
  BuildSteps();
  if (taskSeason) BuildTasks();
}

void SeasonPassPage::BuildTasks() {
  // The tasks in order, at once until those that show fill their box (a task already claimed hides), the rest a frame
  // later, each read from the day's tasks as they stand when it comes.
  const float room = engine::ScrollView(Find("seasonTaskScroll")).Size().y;
  const float spacing = static_cast<float>(seasonTaskPanel.GetNumber("spacing"));
  float shown = 0;
  int id = 0;
  while (id < kTaskRows && shown <= room) {
    const engine::Node row = BuildTask(id++);
    if (row.Active()) shown += row.Size().y + spacing;
  }
  for (; id < kTaskRows; ++id) laterRows.push_back([this, id] { BuildTask(id); });
}

engine::Node SeasonPassPage::BuildTask(int id) {
  SeasonTask& task = seasonTask.Spawn(seasonTaskPanel).Add<SeasonTask>();
  task.Init(id);
  seasonTasks.push_back(task.Root());
  return task.Root();
}

void SeasonPassPage::BuildSteps() {
  const int n = Steps();
  // Every step has its place in the list at once, an empty slot of a row's size, so that the list has its whole
  // length and the opening can move it to the step reached; the rows themselves fill their slots outward from that
  // step, those in view at once and the rest a few a frame.
  seasonItems.assign(static_cast<size_t>(n), nullptr);
  stepSlots.clear();
  for (int i = 0; i < n; ++i) stepSlots.push_back(seasonSlot.Spawn(seasonItemPanel));
  if (n == 0) return;
  const int centre = std::clamp(SeasonRules::Node()["step"].Int(), 0, n - 1);
  const float pitch = stepSlots[0].Size().y + static_cast<float>(seasonItemPanel.GetNumber("spacing"));
  const int inView = pitch > 0 ? static_cast<int>(std::ceil(passportScroll.Size().y / pitch)) : n;
  const std::vector<int> order = RowsOutwardFrom(centre, n);
  const size_t atOnce = std::min(order.size(), static_cast<size_t>(std::max(1, inView)));
  // The rows in view are built at once; their rewards' pictures are drawn side by side on the pictures' threads
  // while the first row draws its own, rather than each in turn.
  BuildStep(order[0]);
  if (const SeasonItem* first = seasonItems[static_cast<size_t>(order[0])]) {
    for (size_t k = 1; k < atOnce; ++k) first->PrepareStepPictures(order[k]);
  }
  for (size_t k = 1; k < atOnce; ++k) BuildStep(order[k]);
  for (size_t k = atOnce; k < order.size(); ++k) laterRows.push_back([this, i = order[k]] { BuildStep(i); });
}

engine::Routine SeasonPassPage::BuildLaterRows() {
  for (size_t k = 0; k < laterRows.size();) {
    co_await engine::NextFrame();
    for (const size_t end = std::min(laterRows.size(), k + kRowsPerFrame); k < end; ++k) laterRows[k]();
  }
  laterRows.clear();
}

void SeasonPassPage::BuildStep(int i) {
  if (i < 0 || i >= static_cast<int>(seasonItems.size()) || seasonItems[static_cast<size_t>(i)]) return;
  SeasonItem& item = seasonItem.Spawn(stepSlots[static_cast<size_t>(i)]).Add<SeasonItem>();
  // A row built after the opening is drawn from the save as it stands now: its locks, and its step reached or not.
  item.Init(i);
  seasonItems[static_cast<size_t>(i)] = &item;
}

std::vector<int> SeasonPassPage::RowsOutwardFrom(int centre, int count) {
  std::vector<int> order;
  if (count <= 0) return order;
  centre = std::clamp(centre, 0, count - 1);
  order.push_back(centre);
  for (int d = 1; static_cast<int>(order.size()) < count; ++d) {
    if (centre + d < count) order.push_back(centre + d);
    if (centre - d >= 0) order.push_back(centre - d);
  }
  return order;
}

int SeasonPassPage::Steps() const { return ::Steps().Size(); }

void SeasonPassPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kPageShown, -1);
  // The rows out of view come once the page shows, not in the frames of its building.
  if (!laterRows.empty() && !buildingLater) {
    buildingLater = true;
    engine::Start(this, BuildLaterRows());
  }
  if (guide::FeatureGuideRuns("season")) {
    // With both lines already unlocked (a pass bought while the calendar had lost the season) no unlock button shows,
    // and a step on one would hold the screen: the tutorial goes on at the rules.
    const bool unlockShown = std::any_of(passportUnlockBtn.begin(), passportUnlockBtn.end(),
                                         [](const engine::Button& button) { return button.Active(); });
    GuidePage::CheckFeatureGuide("season", unlockShown ? 1 : kRulesGuideStep, {});
  }
  RefreshSeasonProgress();
  const int step = SeasonRules::Node()["step"].Int();
  // The rows follow the list's first child, so the row of step s stands at s + 1.
  const int row = std::clamp(step + 1, 1, std::max(Steps(), 1));
  JumpToRow(row);
  // Once the list has been laid out, the row is centred by where it stands.
  engine::After(Root(), kLayoutSeconds, [this, row] {
    seasonItemPanel.ForceLayout();
    passportScroll.Ensure<ui::ScrollViewNevigation>().Navigate(row, 0, {});
  });
  PlayUnlockRotateAni();
  RefreshTime();
  if (!SeasonRules::IsTaskSeason(GameConfig::Season().code)) return;
  for (const engine::Node& row : seasonTasks) {
    if (SeasonTask* task = row.Get<SeasonTask>()) task->Refresh();
  }
  const std::vector<int> claimable = SeasonRules::ClaimableTasks(SeasonRules::Node(), GameConfig::Table().seasonTable);
  if (!claimable.empty()) {
    PopManager::PopWindowImmediate("SeasonCompletePage_" + Code(), {false, claimable});
  }
}

void SeasonPassPage::JumpToRow(int row) {
  // A window opening for the first time is built hidden, and a hidden list has laid out nothing: neither its length
  // nor its rows' places are known yet. Every row after the list's first child has its slot's height, so both come
  // from the sizes, and the first frame already shows the row in the middle of the view.
  const std::vector<engine::Node> children = seasonItemPanel.Children();
  if (row <= 0 || row >= static_cast<int>(children.size())) return;
  const float spacing = static_cast<float>(seasonItemPanel.GetNumber("spacing"));
  const float first = children[0].Size().y;
  const float pitch = children[1].Size().y + spacing;
  const float length = first + static_cast<float>(children.size() - 1) * pitch;
  const float view = passportScroll.Size().y;
  const float middle = first + spacing + static_cast<float>(row - 1) * pitch + children[1].Size().y / 2;
  passportScroll.SetNumber("contentHeight", length);
  passportScroll.SetNumber("contentY", std::clamp(middle - view / 2, 0.f, std::max(0.f, length - view)));
}

void SeasonPassPage::ActionWhenCloseWindow() {
  engine::KillTweens(this);
  UIManager::CheckSeasonRedPoint();
  PopManager::Resume();
}

void SeasonPassPage::RefreshTime() {
  const int64_t left = GameConfig::Season().endT - TimerManager::NowT();
  if (left > 0) passportCountdown.SetText(TimerManager::RefreshTimer(left));
}

void SeasonPassPage::SetProgress(int s) {
  const Json steps = ::Steps();
  const int n = steps.Size();
  const Json node = SeasonRules::Node();
  if (s < n) {
    const int need = steps[s]["point"].Int();
    passportProgressStep.SetText(s + 1);
    passportProgressTxt.SetText(fmt::format("{}/{}", node["point"].Int(), need));
    passportProgress.SetValue(need > 0 ? static_cast<float>(node["point"].Int()) / need : 1.f);
    passportRewardProgress.SetValue(n > 0 ? static_cast<float>(s) / n : 1.f);
    passportUpgradeBtn.Parent().SetActive(true);
    seasonFinalBtn.SetActive(false);
    seasonFinalPrice.SetActive(false);
    shownStep = s + 1;
  } else {
    const int last = n > 0 ? steps[n - 1]["point"].Int() : 0;
    passportProgressStep.SetText(n);
    passportProgressTxt.SetText(fmt::format("{}/{}", last, last));
    passportProgress.SetValue(1);
    passportRewardProgress.SetValue(1);
    passportUpgradeBtn.Parent().SetActive(false);
    const bool finalLeft = !node["final"].Bool();
    seasonFinalBtn.SetActive(finalLeft);
    seasonFinalPrice.SetActive(finalLeft);
    shownStep = n;
  }
}

void SeasonPassPage::RefreshSeasonProgress() {
  const int s = SeasonRules::Node()["step"].Int();
  SetProgress(s);
  for (int i = 0; i < std::min(s, static_cast<int>(seasonItems.size())); ++i) {
    if (seasonItems[i]) seasonItems[i]->StepCompleted();
  }
}

void SeasonPassPage::RefreshWindow() {
  const Json steps = ::Steps();
  const int n = steps.Size();
  const int origin = shownStep - 1;
  const int now = std::min(SeasonRules::Node()["step"].Int(), n);
  const engine::Node board = UIManager::HudParts().cookArea;
  const Vec2 from = board ? board.WorldPosition() : engine::kScreenSize / 2;
  const engine::Sprite point = "Season/point_" + Code();
  for (int i = 0; i < kPointFlights; ++i)
    GameUtil::ShowCollectAni(point, from, passportProgressPoint, i, kPointFlightScale);
  for (const engine::Node& row : seasonTasks) {
    if (SeasonTask* task = row.Get<SeasonTask>()) task->Refresh();
  }
  if (origin < now && origin >= 0 && origin < n) {
    const int was = steps[origin]["point"].Int();
    passportProgressTxt.SetText(fmt::format("{}/{}", was, was));
    engine::SlideTo(passportProgress, 1, kBarSeconds).OnDone([this, origin, now, n] {
      SetProgress(now);
      engine::SlideTo(passportRewardProgress, n > 0 ? static_cast<float>(now) / n : 1.f, kBarSeconds)
          .OnDone([this, origin, now] {
            for (int k = origin; k < now && k < static_cast<int>(seasonItems.size()); ++k) {
              // A row not built yet shows its step reached when it comes.
              if (!seasonItems[k]) continue;
              seasonItems[k]->StepCompleted();
              const engine::Node badge = seasonItems[k]->Badge();
              engine::Sequence(badge)
                  .Then(engine::ScaleTo(badge, 1.3f, kPulseSeconds))
                  .Then(engine::ScaleTo(badge, 1, kPulseSeconds));
            }
            passportScroll.Ensure<ui::ScrollViewNevigation>().Navigate(now, kPulseSeconds, {});
          });
    });
  } else if (now < n) {
    const int need = steps[now]["point"].Int();
    const int have = SeasonRules::Node()["point"].Int();
    passportProgressTxt.SetText(fmt::format("{}/{}", have, need));
    engine::SlideTo(passportProgress, need > 0 ? static_cast<float>(have) / need : 1.f, kBarSeconds);
  }
}

void SeasonPassPage::PlayUnlockRotateAni() {
  engine::KillTweens(this);
  for (const engine::Button& button : passportUnlockBtn) button.Parent().SetRotation(0);
  std::vector<engine::Node> leaning;
  const Json node = SeasonRules::Node();
  for (size_t u = 0; u < passportUnlockBtn.size(); ++u) {
    if (!node["unlock"][static_cast<int>(u)].Bool()) leaning.push_back(passportUnlockBtn[u].Parent());
  }
  engine::TweenValue(this, 0, 1, kWobbleSeconds, [leaning](float t) {
    for (const engine::Node& parent : leaning) parent.SetRotation(WobbleCurve()(t));
  }).Repeat();
}

void SeasonPassPage::BuySeasonPack(int index) {
  if (index >= 0 && index < static_cast<int>(passportUnlockBtn.size())) {
    passportUnlockBtn[static_cast<size_t>(index)].SetActive(false);
  }
  PlayUnlockRotateAni();
  const int step = SeasonRules::Node()["step"].Int();
  for (size_t i = 0; i < seasonItems.size(); ++i) {
    if (!seasonItems[i]) continue;
    seasonItems[i]->Unlock(index);
    if (static_cast<int>(i) < step) seasonItems[i]->StepCompleted();
  }
}

void SeasonPassPage::ShowDetailBubble(const Json& reward, Vec2 pos) {
  if (passportDetailBubble.Children().empty()) {
    engine::Template(Find("passportDetailTemplate")).Spawn(passportDetailBubble);
    passportDetailIcons = passportDetailBubble.FindAll<engine::Button>("passportDetailIcons");
  }
  const std::vector<engine::Node> children = passportDetailBubble.Children();
  if (!children.empty()) children[0].SetWorldPosition({pos.x, pos.y + kBubbleLift});
  UIManager::ChangePage(passportDetailBubble, true);
  for (size_t k = 0; k < passportDetailIcons.size(); ++k) {
    const engine::Button icon = passportDetailIcons[k];
    icon.SetActive(false);
    if (static_cast<int>(k) >= reward.Size()) continue;
    const int id = reward[static_cast<int>(k)]["id"].Int();
    icon.SetActive(true);
    engine::Image(icon.Find("icon")).SetSprite(ui::RewardRow::CataloguePicture(id));
    icon.SetOnClick([id] { UIManager::ShowDetail(id, false); });
  }
}

void SeasonPassPage::SeasonUpdateTask(int i) {
  if (i < 0 || i >= static_cast<int>(seasonTasks.size())) return;
  if (SeasonTask* task = seasonTasks[static_cast<size_t>(i)].Get<SeasonTask>()) task->Init(i);
}

void SeasonPassPage::HideStepOffer() { passportUpgradeBtn.Parent().SetActive(false); }

void SeasonPassPage::OfferStep() {
  QVInterface::PushEvent("ShowPage", kStepOffered, -1);
  engine::Action confirm = [] {
    // The question may outlive the season, or the last step: then it takes nothing.
    const Json node = SeasonRules::Node();
    const Json steps = ::Steps();
    if (!SeasonRules::NodeRuns() || node["step"].Int() >= steps.Size()) return;
    if (!GameData::TryPayGem(SeasonRules::kStepGems, SeasonRules::kStepGemSource)) return;
    QVInterface::PushEvent("PassportUpgrade", node["step"].Int(), -1);
    GameData::GetSeasonPoint(steps[node["step"].Int()]["point"].Int() - node["point"].Int(), false);
    if (SeasonPassPage* page = LoadedPage()) page->RefreshWindow();
  };
  PopManager::PopWindowImmediate("ConfirmPage", {std::any(), std::string("解锁后可提前领取1级奖励！"),
                                                 fmt::format("<sprite=0>{}\n确定", SeasonRules::kStepGems), confirm});
}

void SeasonPassPage::TakeFinal() {
  const Json node = SeasonRules::Node();
  if (node["final"].Bool() || node["step"].Int() < Steps()) return;
  seasonFinalBtn.SetActive(false);
  seasonFinalPrice.SetActive(false);
  node.Set("final", true);
  GameData::SavePlayer();
  GameData::AddReward(Json::Array({Json::Object({{"id", kFinalEnergyChest}, {"count", 1}}),
                                   Json::Object({{"id", kFinalCoinChest}, {"count", 1}}),
                                   Json::Object({{"id", RewardId::kGem}, {"count", kFinalGems}})}),
                      GameData::kClaimedBanner, GameData::kGrantSource);
}

void SeasonPassPage::OpenRules() {
  std::vector<engine::Sprite> pictures(std::begin(kRulesPictures), std::end(kRulesPictures));
  engine::Action action = [] {
    if (guide::FeatureGuideRuns("season")) GuidePage::CheckFeatureGuide("season", 4, {});
  };
  PopManager::PopWindowImmediate("SeasonRulesPage", {pictures, action});
}

SHELLBAY_WINDOW_NAMED(SeasonPassPage, "SeasonPage_");
