// The floor tower's window: one row a floor from the top down, each with the rewards of its three lines, the climb
// beside them, the two packs that open the paid lines, and the rules; and the notice of the tower's start. The rules
// of the points and the claims are floor_week.cpp's; the window shows the live node and forwards the taps.
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "activities/activity_calls.h"
#include "activities/floor/floor_week.h"
#include "activities/week_slot.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/calendar_windows.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/reward_ids.h"
#include "core/shared/utility.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "online/shop/vorsk_interface.h"
#include "ui/base_window.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/widgets/rows_in_turn.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

const char* const kGuide = "floor";
constexpr float kScrollSeconds = 0.5f;
constexpr float kLayoutSeconds = 0.05f;
// Enough that every floor stands before the list scrolls to the highest one reached.
constexpr int kFloorsPerFrame = 3;
/// Pack button i sells product 1005 - i, which opens line i + 1.
constexpr int kPackProducts[] = {GoodsId::kFloorLine0, GoodsId::kFloorLine1};

/// Currencies have no detail page of their own.
bool HasDetail(int id) { return id < RewardId::kCoin || id >= RewardId::kCoin + 100; }

Json Node() { return WeekSlot::NodeOf(FloorWeek::kPrefix); }

/// One floor of the tower.
class FloorItem final : public engine::Component {
 public:
  explicit FloorItem(engine::Node root) : Component(std::move(root)) {
    const std::vector<engine::Node> places = Root().FindAll("item");
    for (size_t i = 0; i < places.size() && i < FloorWeek::kLines; ++i) {
      items.push_back({.icon = places[i].Find("icon"),
                       .num = places[i].Find("num"),
                       .detailBtn = places[i].Find("detailBtn"),
                       .receiveBtn = places[i].Find("receiveBtn"),
                       .check = places[i].Find("check"),
                       .lockIcon = places[i].Find("lockIcon")});
      const int line = static_cast<int>(i);
      items.back().receiveBtn.OnClick([this, line] { Claim(line); });
    }
  }

  void Init(int floor) {
    index = floor;
    step.SetText(floor + 1);
    const Json rewards = FloorWeek::Table()["Step"][floor]["reward"];
    for (size_t i = 0; i < items.size(); ++i) {
      const Item& item = items[i];
      const Json reward = rewards[static_cast<int>(i)];
      const int id = reward["id"].Int();
      item.icon.SetSprite(ui::RewardRow::CataloguePicture(id));
      item.num.SetText(fmt::format("x{}", reward["count"].Int()));
      item.detailBtn.SetInteractable(HasDetail(id));
      item.detailBtn.SetOnClick([id] {
        if (HasDetail(id)) UIManager::ShowDetail(id, false);
      });
      item.receiveBtn.SetActive(false);
      item.check.SetActive(false);
    }
    const Json node = Node();
    for (int line = 1; line < FloorWeek::kLines; ++line) {
      if (FloorWeek::LineOpen(node, line)) Unlock(line - 1);
    }
    if (index < node["step"].Int()) StepCompleted();
  }

  /// A floor reached: each open line shows its claim, or its mark once claimed.
  void StepCompleted() {
    const Json node = Node();
    for (size_t i = 0; i < items.size(); ++i) {
      const int line = static_cast<int>(i);
      if (!FloorWeek::LineOpen(node, line)) continue;
      const bool claimed = FloorWeek::Claimed(node, index, line);
      items[i].check.SetActive(claimed);
      items[i].receiveBtn.SetActive(!claimed);
    }
  }

  /// Pack `pack` is bought: its line (pack + 1) loses its lock.
  void Unlock(int pack) {
    const size_t line = static_cast<size_t>(pack) + 1;
    if (line < items.size()) items[line].lockIcon.SetActive(false);
  }

  /// The highest floor reached has its window lit; every other shows the still one.
  void ShowLit(bool lit) {
    window.SetActive(!lit);
    spine.SetActive(lit);
    if (!lit) return spine.Clear();
    spine.Play("kaichuang", engine::Loop::kOnce);
    spine.Queue("idle", engine::Loop::kForever);
  }

  int index = -1;

 private:
  struct Item {
    engine::Image icon;
    engine::Label num;
    engine::Button detailBtn;
    engine::Button receiveBtn;
    engine::Node check;
    engine::Node lockIcon;
  };

  void Claim(int line) {
    if (!GameData::ReceiveFloorReward(index, line)) return;
    const Item& item = items[static_cast<size_t>(line)];
    item.check.SetActive(true);
    item.receiveBtn.SetActive(false);
  }

  engine::Label step = Find("step");
  engine::Node window = Find("window");
  engine::Skeleton spine = Find("spine");
  std::vector<Item> items;
};

class FloorTowerWindow final : public ui::BaseWindow {
 public:
  explicit FloorTowerWindow(engine::Node root) : BaseWindow(std::move(root)) {
    const Json node = Node();
    for (size_t i = 0; i < floorUnlockBtn.size() && i < std::size(kPackProducts); ++i) {
      const int product = kPackProducts[i];
      floorUnlockBtn[i].OnClick(
          [product] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(product)); });
      floorUnlockBtn[i].SetActive(GameConfig::Get().isPay && !node["unlock"][static_cast<int>(i)].Bool());
    }
    floorRulesBtn.OnClick([this] {
      MyExtensionMethod::ResetCanvasSort(floorRulesBtn);
      if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 2, {});
      // Built the first time it opens: most openings of the tower never show the rules.
      if (floorRulesPage.Children().empty()) {
        engine::Instantiate("FloorRulesPanel", floorRulesPage);
        engine::Button(floorRulesPage.Find("floorRulesCloseBtn")).OnClick([this] {
          UIManager::ChangePage(floorRulesPage, false);
        });
      }
      UIManager::ChangePage(floorRulesPage, true);
    });
    floorRulesPage.SetActive(false);
    // The top floor first, so that the list reads down from the top of the tower. The floors that fill the view are
    // built at once and the rest while the window pops in, each as the save stands when it comes.
    const int floors = FloorWeek::Floors();
    ui::BuildRowsInTurn(this, floorScroll, floors, kFloorsPerFrame, [this, floors](int built) {
      FloorItem& row = floorItem.Spawn(floorItemPanel).Add<FloorItem>();
      row.Init(floors - 1 - built);
      if (opened) row.ShowLit(row.index == Node()["step"].Int() - 1);
      rows.push_back(&row);
    });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("floorBtn"));
    if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, floorRulesBtn);
    const int floors = FloorWeek::Floors();
    const int step = std::clamp(Node()["step"].Int(), 0, floors);
    if (floors > 0) {
      // The highest floor reached in the middle of the view (floor 0 before the first), once the rows are laid out.
      const int row = std::clamp(floors - step, 0, floors - 1);
      engine::After(Root(), kLayoutSeconds, [this, row] {
        // The floors built after the opening are laid out first, so that the scroll finds them placed.
        floorItemPanel.ForceLayout();
        floorScroll.Ensure<ui::ScrollViewNevigation>().Navigate(row, kScrollSeconds, {});
      });
    }
    engine::KillTweens(floorProgress);
    engine::SlideTo(floorProgress, floors > 0 ? static_cast<float>(step) / static_cast<float>(floors) : 1,
                    kScrollSeconds);
    opened = true;
    for (FloorItem* row : rows) {
      row->ShowLit(row->index == step - 1);
      if (row->index < step) row->StepCompleted();
    }
  }

  void ActionWhenCloseWindow() override {
    UIManager::CheckFloorRedPoint();
    PopManager::Resume();
  }

  void RefreshTime() override {
    if (WeekSlot::EndT() == 0) return;
    floorCountDown.SetText(TimerManager::RefreshTimer(WeekSlot::EndT() - TimerManager::NowT()));
  }

  /// A pack's line opens on every row at once, with the claims of the floors already reached.
  void BuyFloorPack(int pack) {
    if (pack >= 0 && pack < static_cast<int>(floorUnlockBtn.size())) {
      floorUnlockBtn[static_cast<size_t>(pack)].SetActive(false);
    }
    const int step = Node()["step"].Int();
    for (FloorItem* row : rows) {
      row->Unlock(pack);
      if (row->index < step) row->StepCompleted();
    }
  }

 private:
  engine::ScrollView floorScroll = Find("floorScroll");
  engine::Node floorItemPanel = floorScroll.Content();
  engine::Template floorItem = Find("floorItem");
  std::vector<FloorItem*> rows;
  /// Rows built after the first opening light their window as the opening did.
  bool opened = false;
  engine::Slider floorProgress = Find("floorProgress");
  engine::Label floorCountDown = Find("floorCountDown");
  std::vector<engine::Button> floorUnlockBtn = Root().FindAll<engine::Button>("floorUnlockBtn");
  engine::Button floorRulesBtn = Find("floorRulesBtn");
  engine::Node floorRulesPage = Find("floorRulesPage");
};

/// The notice as the tower opens ([1]), or from its button before the week's start ([0], with the time to go).
class FloorNoticePage final : public ui::BaseWindow {
 public:
  explicit FloorNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    floorNoticeStartBtn.OnClick([this] { CloseWindow(); });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    floorNoticeFrame.SetActive(ui::Arg<int>(args, 0, 1) == 0);
    RefreshTime();
  }

  void RefreshTime() override {
    if (!floorNoticeFrame.Active()) return;
    const GameConfig::Activity* week = GameConfig::FindActivity(GameConfig::kWeekActivitySlot);
    const int64_t left = week ? week->startT - TimerManager::NowT() : 0;
    floorNoticeCountDown.SetText(TimerManager::RefreshTimer(std::max<int64_t>(0, left)));
  }

 private:
  engine::Button floorNoticeStartBtn = Find("floorNoticeStartBtn");
  engine::Node floorNoticeFrame = Find("floorNoticeFrame");
  engine::Label floorNoticeCountDown = Find("floorNoticeCountDown");
};

}  // namespace

namespace FloorPage {

void BuyFloorPack(int line) {
  ui::BaseWindow* window = UIManager::FindWindow("FloorPage");
  if (auto* tower = dynamic_cast<FloorTowerWindow*>(window)) tower->BuyFloorPack(line);
}

}  // namespace FloorPage

SHELLBAY_WINDOW_NAMED(FloorTowerWindow, "FloorPage");
SHELLBAY_WINDOW(FloorNoticePage);
