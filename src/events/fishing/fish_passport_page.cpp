// The fishing passport: a ladder of steps, each with a free line and two paid lines of rewards, a bar of points
// towards the next step, an early step for gems and a final reward. It shows the save's pass record; nothing in the
// event makes one, so the fishing page offers it only when a record is there.
#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <functional>

#include "collections/season_pass/season_pass_calls.h"
#include "core/bus/message.h"
#include "core/clock/time_helpers.h"
#include "core/currency/currency.h"
#include "core/databases/databases.h"
#include "core/rewards/reward_ids.h"
#include "engine/motion/tween.h"
#include "events/fishing/fish_controller.h"
#include "events/fishing/fish_messages.h"
#include "online/shop/vorsk_interface.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/widgets/rows_in_turn.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

using namespace fishing;

namespace {

// Lets the player follow, unlock and claim the passport's steps. The page builds one row component
// per configured step, a few per frame, and rows and page alike read the pass record through
// Pass() at the moment they need it. Claims, the final reward and early steps go out through the
// controller, after which the page redraws from the record. A PassportBought message re-runs Init
// on the rows already built, while rows still to come pick up the new state as they are made. Only
// shownStep lags behind the record on purpose, so that the early step's animation knows where to
// start.
constexpr int kEarlyStepGems = 200;
constexpr int kEarlyStepSource = 4;
constexpr int kLines = 3;
constexpr int kRowsPerFrame = 3;

FishController& Event() { return FishController::Instance(); }

// Points into the controller's save, and is null when there is no save or no pass record. Callers
// fetch it anew at each use instead of keeping it, and have to test it.
const NetApis::MutiPassPortData* Pass() {
  const FishSaveData* save = Event().SaveData();
  return save && save->pass ? &*save->pass : nullptr;
}

bool Unlocked(int line) {
  const NetApis::MutiPassPortData* pass = Pass();
  return pass && line >= 0 && line < static_cast<int>(pass->unLocks.size()) && pass->unLocks[line];
}

/// Tokens and event points show no detail.
bool HasDetail(int id) {
  return !(id >= RewardId::kTokensFirst && id <= RewardId::kTokensLast) &&
         !(id >= RewardId::kEventPointsFirst && id <= RewardId::kEventPointsLast);
}

/// Where the line beside the steps stands at step `s` of `n`.
float LinePosition(int s, int n) {
  if (s <= 0 || n <= 0) return 0;
  if (n == 1) return 1;
  const float first = 0.5f / static_cast<float>(n);
  // Holds back half a step's share at the start, then spreads the rest over the n - 1 gaps,
  // standing 0.4 of a gap past the step. With n = 5 and s = 3: first = 0.1, and 0.1 + 0.9 * (2.4 /
  // 4) = 0.64.
  return first + (1 - first) * ((static_cast<float>(s) - 1 + 0.4f) / static_cast<float>(n - 1));
}

/// One step row: its three lines of rewards.
class FishSeasonItem final : public engine::Component {
 public:
  explicit FishSeasonItem(engine::Node root) : Component(std::move(root)) {
    const std::vector<engine::Node> lines = Root().FindAll("line");
    for (size_t i = 0; i < lines.size() && i < kLines; ++i) {
      Item item{.receiveBtn = lines[i].Find("receiveBtn"),
                .num = lines[i].Find("num"),
                .mask = lines[i].Find("mask"),
                .check = lines[i].Find("check"),
                .lockIcon = lines[i].TryFind("lockIcon")};
      // The lock is looked up with TryFind because a line may have none; users of lockIcon test it
      // first.
      for (const engine::Node& icon : lines[i].FindAll("icon")) item.icon.push_back(icon);
      items.push_back(item);
      const int line = static_cast<int>(i);
      // The click captures the line's number, not a reference to its Item, since `items` may move
      // its elements as it grows.
      items.back().receiveBtn.OnClick([this, line] { Claim(line); });
    }
  }

  // Fills the row for step `k` and sets its locks and claim buttons from the record. It runs again
  // after a purchase, so it has to work on a row that is already filled.
  void Init(int k) {
    index = k;
    for (size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      const std::vector<NetApis::Reward> rewards = Event().GetLevelPassRewards(k, static_cast<int>(i));
      for (size_t j = 0; j < item.icon.size(); ++j) {
        // Icons beyond the number of rewards are hidden: with three icons and two rewards, the
        // third goes dark.
        const bool shown = j < rewards.size();
        item.icon[j].SetActive(shown);
        if (!shown) continue;
        const int id = rewards[j].id;
        const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
        // GetInfo is asked only for ids the catalogue has; others get an empty sprite.
        item.icon[j].SetSprite(catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite());
        if (rewards[j].count > 1) {
          item.num.SetActive(true);
          item.num.SetText(fmt::format("x{}", rewards[j].count));
        }
        const engine::Button detail = item.icon[j].TryFind("detailIcon");
        if (!detail) continue;
        detail.SetActive(HasDetail(id));
        detail.SetOnClick([id] { UIManager::ShowDetail(id, false); });
      }
    }
    const NetApis::MutiPassPortData* pass = Pass();
    if (!pass) return;
    for (size_t k2 = 0; k2 < pass->unLocks.size(); ++k2) {
      if (pass->unLocks[k2]) Unlock(static_cast<int>(k2));
    }
    // `step` counts completed steps while `k` starts at zero, so step 3 completes rows 0, 1 and 2.
    // Row 3 keeps its masks.
    if (k < pass->step) StepCompleted();
  }

  void StepCompleted() {
    for (size_t i = 0; i < items.size(); ++i) {
      const int line = static_cast<int>(i);
      items[i].mask.SetActive(false);
      items[i].receiveBtn.SetActive(!Event().CheckPassReceived(index, line) && (line == 0 || Unlocked(line - 1)));
    }
  }

  void Unlock(int k2) {
    const size_t line = static_cast<size_t>(k2) + 1;
    if (line < items.size() && items[line].lockIcon) items[line].lockIcon.SetActive(false);
  }

 private:
  struct Item {
    engine::Button receiveBtn;
    engine::Label num;
    std::vector<engine::Image> icon;
    engine::Node mask;
    engine::Node check;
    engine::Node lockIcon;
  };

  void Claim(int line) {
    const Item& item = items[static_cast<size_t>(line)];
    // A click counts only on a line not yet checked, with its mask lifted and its lock, if it has
    // one, gone. The check is set before the controller is called, so a second click on this line
    // stops here.
    if (item.check.Active() || item.mask.Active() || (item.lockIcon && item.lockIcon.Active())) return;
    item.check.SetActive(true);
    Event().ReceivePassportReward(index, line);
    item.receiveBtn.SetActive(false);
  }

  std::vector<Item> items;
  // The row's step, from zero; claims are sent to the controller under this number.
  int index = 0;
};

class FishPassportPage final : public ui::BaseWindow {
 public:
  explicit FishPassportPage(engine::Node root) : BaseWindow(std::move(root)) {
    passportRulesBtn.OnClick([] { PopManager::PopWindowImmediate("FishPassRulePage"); });
    // Has to be filled before GetSeasonItems below, because Rows() takes the number of rows from
    // it.
    passConfigs = Event().GetFishPassportItems();
    const std::vector<cfg::Fish::PassportShopItem>& shop = Event().GetFishPassportShopItems();
    for (size_t i = 0; i < passportUnlockBtn.size(); ++i) {
      const engine::Button button = passportUnlockBtn[i];
      if (i < shop.size()) {
        const int product = shop[i].goodConfig.id;
        // The order runs in TimerManager's scope instead of the page's, so its routine is not tied
        // to this window.
        button.OnClick([product] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(product)); });
      }
      // Button i sells paid line i. It is hidden when the shop has no such item or the line is
      // already bought.
      button.SetActive(i < shop.size() && !Unlocked(static_cast<int>(i)));
    }
    passportUpgradeBtn.OnClick([this] { OfferEarlyStep(); });
    GetSeasonItems();
    seasonFinalBtn.OnClick([this] {
      // The whole block two levels above the button goes away, and only if the controller reports
      // success; RefreshPassportProgress hides the same block once finalGain is set.
      if (Event().ReceivePassFinalReward()) seasonFinalBtn.Parent().Parent().SetActive(false);
    });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    RefreshPassportProgress();
    // Set before Built() is tested. If rows are still missing now, the callback in GetSeasonItems
    // moves the list when the last one arrives, so either order of opening and building ends at
    // the step reached.
    opened = true;
    if (Built()) NavigateToStep();
    const FishSaveData* save = Event().SaveData();
    RefreshTime(save ? save->endT - TimerManager::NowT() : 0);
    timeSubscription = Event().activityUpdateEvent.Add(Root(), [root = Root()](int64_t leftT) {
      // The page is looked up from its root at each tick, and a tick that finds none does nothing.
      if (FishPassportPage* page = root.Get<FishPassportPage>()) page->RefreshTime(leftT);
    });
    bus::Message<PassportBought>::Subscribe(this, [this](const PassportBought& bought) { OnPassportUpdate(bought); });
  }

  void ActionWhenCloseWindow() override {
    UIManager::CheckSeasonRedPoint();
    Event().activityUpdateEvent.Remove(timeSubscription);
    timeSubscription = 0;
    bus::Message<PassportBought>::Unsubscribe(this);
    bus::Message<PageRedPoint>::Send({});
  }

  void RefreshTime(int64_t leftT) { tmp_time.SetText(TimerManager::RefreshTimer(leftT)); }

 private:
  int Rows() const { return static_cast<int>(passConfigs.size()); }

  /// The rows that fill the view are built at once and the rest while the window pops in, each as the save stands
  /// when it comes; the list moves to the step reached once all of them stand.
  void GetSeasonItems() {
    ui::BuildRowsInTurn(this, passportScroll, Rows(), kRowsPerFrame, [this](int k) {
      const NetApis::MutiPassPortData* pass = Pass();
      // Read again for each row, since the step may rise between two frames of building.
      const int step = pass ? pass->step : 0;
      const engine::Node row = seasonItem.Spawn(seasonItemPanel);
      FishSeasonItem& item = row.Add<FishSeasonItem>();
      item.Init(k);
      // Rows have to come in order of k: passportItems and passportLevels are indexed by step, and
      // Built() compares their number with Rows().
      passportItems.push_back(&item);
      // Each row carries its own step marker, so that the markers scroll with the rows.
      const engine::Node marker = passportStep.Spawn(row.Find("stepAnchor"));
      engine::Label(marker.Find("num")).SetText(k + 1);
      if (k < step) engine::Image(marker).SetSprite(stepCompleted.GetSprite());
      passportLevels.push_back(marker);
      if (opened && Built()) NavigateToStep();
    });
  }

  bool Built() const { return static_cast<int>(passportItems.size()) == Rows(); }

  void NavigateToStep() {
    if (const NetApis::MutiPassPortData* pass = Pass()) {
      passportScroll.Ensure<ui::ScrollViewNevigation>().Navigate(pass->step, 0.2f, {});
    }
  }

  void MarkCompleted(int k) {
    // A step whose row is not built yet is skipped; that row reads the record itself when it
    // comes.
    if (k < 0 || k >= static_cast<int>(passportItems.size())) return;
    passportItems[static_cast<size_t>(k)]->StepCompleted();
    engine::Image(passportLevels[static_cast<size_t>(k)]).SetSprite(stepCompleted.GetSprite());
  }

  // Sets the page to the record at once, without animation, and brings shownStep up to date. Below
  // the last step it shows the step being worked on: with step 2 of 10 the label reads 3 and the
  // points are measured against passConfigs[2]. At the last step the bars are full and the early
  // step is no longer offered.
  void RefreshPassportProgress() {
    const NetApis::MutiPassPortData* pass = Pass();
    if (!pass) return;
    const int s = pass->step;
    const int n = Rows();
    if (s < n) {
      const int need = passConfigs[static_cast<size_t>(s)].point;
      passportProgressStep.SetText(s + 1);
      passportProgressTxt.SetText(fmt::format("{}/{}", pass->point, need));
      // A step that needs no points shows a full bar, which also avoids dividing by zero.
      passportProgress.SetValue(need > 0 ? static_cast<float>(pass->point) / need : 1.f);
      passportRewardProgress.SetValue(LinePosition(s, n));
      passportUpgradeBtn.Parent().SetActive(true);
      go_seasonContent.SetActive(true);
      seasonFinalBtn.SetActive(false);
    } else {
      passportProgressStep.SetText(n);
      passportProgressTxt.SetText("Max");
      passportProgress.SetValue(1);
      passportRewardProgress.SetValue(1);
      passportUpgradeBtn.Parent().SetActive(false);
      go_seasonContent.SetActive(false);
      seasonFinalBtn.SetActive(!pass->finalGain);
    }
    shownStep = s < n ? s + 1 : n;
    for (int k = 0; k < std::min(s, n); ++k) MarkCompleted(k);
    seasonFinalBtn.Parent().Parent().SetActive(!pass->finalGain);
  }

  void OfferEarlyStep() {
    const engine::Node root = Root();
    std::function<bool()> confirm = [root] {
      // Payment comes first: if it fails, no step is added. Both ways return true.
      if (!GameData::TryPayGem(kEarlyStepGems, kEarlyStepSource)) return true;
      Event().AddPassportLevel();
      // The page may be gone by the time the dialog is confirmed, so the root is tested before the
      // page is taken from it. The step is added either way.
      if (FishPassportPage* page = root ? root.Get<FishPassportPage>() : nullptr) page->RefreshProgressAni();
      return true;
    };
    PopManager::PopWindowImmediate(
        "CommonConfirmPage", {std::string("提前解锁"), std::string("解锁后可提前领取1级奖励！"),
                              fmt::format("{}钻石", kEarlyStepGems), std::string("取消"), confirm, engine::Action()});
  }

  void RefreshProgressAni() {
    const NetApis::MutiPassPortData* pass = Pass();
    if (!pass) return;
    const int n = Rows();
    const int s = std::clamp(pass->step, 0, n);
    // The steps completed as the page last showed them. Going from step 2 to 3, shownStep is still
    // 3, so o = 2 and s = 3: the bar fills for step 2 and its marker then pulses. `o` is captured
    // by value because RefreshPassportProgress overwrites shownStep before the markers are done.
    const int o = std::max(0, shownStep - 1);
    if (o < s && o < n) {
      const int was = passConfigs[static_cast<size_t>(o)].point;
      passportProgressTxt.SetText(fmt::format("{}/{}", was, was));
      engine::SlideTo(passportProgress, 1, 1).OnDone([this, o, s, n] {
        RefreshPassportProgress();
        engine::SlideTo(passportRewardProgress, s == 0 ? 0.5f / n : LinePosition(s, n), 1).OnDone([this, o, s] {
          // Covers all the steps gained, but stops at the markers built so far.
          for (int k = o; k < s && k < static_cast<int>(passportLevels.size()); ++k) {
            MarkCompleted(k);
            const engine::Node marker = passportLevels[static_cast<size_t>(k)];
            engine::Sequence(marker).Then(engine::ScaleTo(marker, 1.3f, 0.2f)).Then(engine::ScaleTo(marker, 1, 0.2f));
          }
          if (s > 0) passportScroll.Ensure<ui::ScrollViewNevigation>().Navigate(s - 1, 0.2f, {});
        });
      });
    } else if (s < n) {
      // No step was gained, so the bar just slides to the present points: 30 of 120 gives 0.25.
      const int need = passConfigs[static_cast<size_t>(s)].point;
      passportProgressTxt.SetText(fmt::format("{}/{}", pass->point, need));
      engine::SlideTo(passportProgress, need > 0 ? static_cast<float>(pass->point) / need : 1.f, 1);
    }
  }

  void OnPassportUpdate(const PassportBought& bought) {
    if (bought.line < 0) return;
    if (bought.line < static_cast<int>(passportUnlockBtn.size())) {
      passportUnlockBtn[static_cast<size_t>(bought.line)].SetActive(false);
    }
    // Init reads the locks from the record, not from the message, so a line opens here only if the
    // record already holds its unlock.
    for (size_t k = 0; k < passportItems.size(); ++k) passportItems[k]->Init(static_cast<int>(k));
  }

  std::vector<engine::Button> passportUnlockBtn = Root().FindAll<engine::Button>("passportUnlockBtn");
  engine::Button passportRulesBtn = Find("passportRulesBtn");
  engine::Label tmp_time = Find("tmp_time");
  engine::Slider passportRewardProgress = Find("passportRewardProgress");
  engine::Template seasonItem = Find("seasonItem");
  engine::Slider passportProgress = Find("passportProgress");
  engine::Button passportUpgradeBtn = Find("passportUpgradeBtn");
  engine::Label passportProgressTxt = Find("passportProgressTxt");
  engine::Label passportProgressStep = Find("passportProgressStep");
  engine::ScrollView passportScroll = Find("passportScroll");
  // Taken from passportScroll, so it has to stay declared after it: members are initialised in the
  // order of declaration.
  engine::Node seasonItemPanel = passportScroll.Content();
  engine::Template passportStep = Find("passportStep");
  std::vector<FishSeasonItem*> passportItems;
  /// Once opened, the last row built moves the list to the step reached.
  bool opened = false;
  std::vector<engine::Node> passportLevels;
  engine::Image stepCompleted = Find("stepCompleted");
  engine::Button seasonFinalBtn = Find("seasonFinalBtn");
  engine::Node go_seasonContent = Find("go_seasonContent");
  std::vector<cfg::Fish::PassportItem> passConfigs;
  /// The step number the page shows, for the early step's animation.
  int shownStep = Pass() ? Pass()->step + 1 : 1;
  engine::Subscription timeSubscription = 0;
};

}  // namespace

// Stays in this file because the class lives in the unnamed namespace and cannot be named from
// elsewhere.
SHELLBAY_WINDOW(FishPassportPage);
