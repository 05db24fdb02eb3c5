// The hamburger exchange's window: one row a stage with its items, the confirmation of a purchase, the rules, the
// hint and the way to the town's decorations; and the notice of the week's start and end. The purchase itself is
// hamburger_week.cpp's; the window shows the node and forwards the taps.
#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "activities/hamburger/hamburger_week.h"
#include "activities/week_notice_page.h"
#include "activities/week_slot.h"
#include "board/chess_board.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/shared/utility.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "town/map/map_manager.h"
#include "town/map/town_pieces.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/widgets/rows_in_turn.h"
#include "ui/window_registry.h"

namespace {

/// The exchange's decorations stand in the weekly slots 4 to 6.
constexpr int kFirstSlot = 4, kSlots = 3;
constexpr Vec3 kOverviewCamera{66.4f, 0, -616.3f};

/// The week event's set number and its window's name, from the calendar's week entry; none for an unreadable code.
std::optional<std::pair<int, std::string>> WeekSet() {
  const std::string code = WeekSlot::EntryCode();
  const std::optional<int> set = town::SetNumber(code);
  if (!set) return std::nullopt;
  return std::make_pair(*set, code.substr(0, code.find('_')) + "Window");
}

/// Every decoration of the week's set at once; leaving it opens the week event's window again.
void ShowAllDecorations(const std::string& caption) {
  const auto set = WeekSet();
  if (!set) return;
  MapManager::SlotsPreview preview{
      .caption = caption, .hiddenPanel = "weekActivityPanel", .camera = kOverviewCamera, .reopen = [] {
        if (const auto now = WeekSet()) PopManager::PopWindow(now->second);
      }};
  for (int slot = kFirstSlot; slot < kFirstSlot + kSlots; ++slot) {
    preview.pieces.push_back({town::WeekDecorationKey(slot, set->first),
                              std::to_string(slot) + "_" + std::to_string(set->first), town::WeekSlotPlace(slot)});
  }
  MapManager::ShowSlotsPreview(preview);
}

const char* const kGuide = "hamburger";
constexpr int kRowsPerFrame = 1;
/// The decorations' pictures, by the item's "index".
constexpr const char* kDecorationSprites[] = {"Hamburger/deco_0", "Hamburger/deco_1", "Hamburger/deco_2"};

Json Node() { return WeekSlot::NodeOf(HamburgerWeek::kPrefix); }

engine::Sprite DecorationSprite(int index) {
  return index >= 0 && index < static_cast<int>(std::size(kDecorationSprites)) ? kDecorationSprites[index]
                                                                               : kDecorationSprites[0];
}

/// The first child of `parent` of that name: a row and its item places share the name of their locks.
engine::Node ChildNamed(const engine::Node& parent, std::string_view name) {
  for (const engine::Node& child : parent.Children()) {
    if (child.Name() == name) return child;
  }
  return {};
}

/// One stage of the exchange.
class HamburgerItem final : public engine::Component {
 public:
  struct ExChangeItem {
    engine::Node place;
    engine::Button exchangeBtn;
    engine::Image icon;
    engine::Label count;
    engine::Label price;
    engine::Node frame;
    engine::Node check;
    engine::Node _lock;
  };

  explicit HamburgerItem(engine::Node root) : Component(std::move(root)) {
    for (const engine::Node& place : Root().FindAll("item")) {
      const engine::Button button = place.Find("exchangeBtn");
      items.push_back({.place = place,
                       .exchangeBtn = button,
                       .icon = button.Find("icon"),
                       .count = button.Find("count"),
                       .price = button.Find("price"),
                       .frame = button.Find("frame"),
                       .check = button.Find("check"),
                       ._lock = button.Find("_lock")});
    }
    // The stage's cover only shows; the items beneath take the taps and say that the stage is shut.
    _lock.SetTouchable(false);
  }

  void Init(int stageRow) {
    row = stageRow;
    title.SetText(fmt::format("阶段{}", row + 1));
    const Json node = Node();
    const int step = node["step"].Int();
    const Json stage = HamburgerWeek::Stage(row);
    Unlock();
    for (int column = 0; column < static_cast<int>(items.size()); ++column) {
      const Json item = stage[column];
      if (!item.IsObject()) continue;
      const bool bought = row < step || (row == step && HamburgerWeek::Bought(node, column));
      Exchange(column, bought);
      const ExChangeItem& place = items[static_cast<size_t>(column)];
      if (item.Has("renovate")) {
        place.icon.SetSprite(DecorationSprite(item["index"].Int()));
        place.count.SetActive(false);
      } else {
        const Json first = item["reward"][0];
        place.icon.SetSprite(ui::RewardRow::CataloguePicture(first["id"].Int()));
        place.count.SetText(fmt::format("x{}", first["count"].Int()));
        place.count.SetActive(true);
      }
      place.price.SetText(item["price"].Int());
    }
    if (step < row) Lock();
  }

  /// Bought items show their mark and take no taps; the rest show their price.
  void Exchange(int column, bool exchanged) {
    if (column < 0 || column >= static_cast<int>(items.size())) return;
    const ExChangeItem& place = items[static_cast<size_t>(column)];
    place.frame.SetActive(!exchanged);
    place.check.SetActive(exchanged);
    place.exchangeBtn.SetInteractable(!exchanged);
  }

  void Lock() {
    _lock.SetActive(true);
    for (const ExChangeItem& place : items) {
      place.frame.SetActive(false);
      place.check.SetActive(false);
      place._lock.SetActive(true);
    }
  }

  void Unlock() {
    _lock.SetActive(false);
    for (const ExChangeItem& place : items) {
      place.frame.SetActive(true);
      place._lock.SetActive(false);
      place.check.SetActive(false);
    }
  }

  std::vector<ExChangeItem> items;
  int row = -1;

 private:
  engine::Label title = Find("title");
  engine::Node _lock = ChildNamed(Root(), "_lock");
};

class HamburgerWindow final : public ui::BaseWindow {
 public:
  explicit HamburgerWindow(engine::Node root) : BaseWindow(std::move(root)) {
    // The stages that fill the view are built at once and the rest while the window pops in, each as the save
    // stands when it comes.
    const Json stages = HamburgerWeek::Table()["Exchange"];
    ui::BuildRowsInTurn(this, hamburgScroll, stages.Size(), kRowsPerFrame, [this, stages](int row) {
      HamburgerItem& item = hamburgItem.Spawn(hamburgPanel).Add<HamburgerItem>();
      item.Init(row);
      list.push_back(&item);
      for (int i = 0; i < static_cast<int>(item.items.size()); ++i) {
        const HamburgerItem::ExChangeItem& place = item.items[static_cast<size_t>(i)];
        if (i < stages[row].Size()) {
          place.exchangeBtn.OnClick([this, row, i] { Request(row, i); });
        } else {
          place.place.SetActive(false);
        }
      }
    });
    hamburgTipBtn.OnClick([this] {
      // Built the first time it opens, as the confirmation is.
      if (hamburgTipWindow.Children().empty()) {
        engine::Instantiate("HamburgerTipPanel", hamburgTipWindow);
        engine::Button(hamburgTipWindow.Find("hamburgTipCloseBtn")).OnClick([this] {
          UIManager::ChangePage(hamburgTipWindow, false);
        });
      }
      UIManager::ChangePage(hamburgTipWindow, true);
    });
    hamburgRulesBtn.OnClick([this] {
      MyExtensionMethod::ResetCanvasSort(hamburgRulesBtn);
      // Built the first time it opens: most openings of the stand never show the rules.
      if (hamburgRulesPage.Children().empty()) {
        engine::Instantiate("HamburgerRulesPanel", hamburgRulesPage);
        engine::Button(hamburgRulesPage.Find("hamburgRulesCloseBtn")).OnClick([this] {
          UIManager::ChangePage(hamburgRulesPage, false);
        });
      }
      UIManager::ChangePage(hamburgRulesPage, true);
      if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 2, {});
    });
    hamburgDetailBtn.OnClick([this] {
      CloseWindow();
      ShowAllDecorations("收集活动代币获得装饰");
    });
    hamburgerStartBtn.OnClick([this] {
      if (ui::SceneBuilt() && ui::Scene().buildArea.Active()) ui::Scene().enterCookBtn.Click();
      CloseWindow();
    });
    for (const engine::Node& page : {hamburgConfirmPage, hamburgRulesPage, hamburgTipWindow}) page.SetActive(false);
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("hamburgBtn"));
    if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, hamburgRulesBtn);
    RefreshWindow();
  }

  void RefreshWindow() override { hamburgPointNum.SetText(Node()["point"].Int()); }

  void RefreshTime() override {
    if (WeekSlot::EndT() == 0) return;
    hamburgCountDown.SetText(TimerManager::RefreshTimer(WeekSlot::EndT() - TimerManager::NowT()));
  }

  /// Buys item `column` of the current stage and marks it; a stage bought out opens the next row at once.
  void GetExchangeReward(int column) {
    const int step = Node()["step"].Int();
    if (!GameData::GetHamburgReward(column)) return;
    if (step >= 0 && step < static_cast<int>(list.size())) list[static_cast<size_t>(step)]->Exchange(column, true);
    RefreshWindow();
    if (HamburgerWeek::AdvanceStage() && step + 1 < static_cast<int>(list.size())) {
      list[static_cast<size_t>(step) + 1]->Unlock();
    }
  }

 private:
  void Request(int row, int column) {
    const Json node = Node();
    if (node.Empty()) return;
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    const HamburgerItem::ExChangeItem& place = list[static_cast<size_t>(row)]->items[static_cast<size_t>(column)];
    if (node["step"].Int() < row) {
      GameUtil::ShowTip("尚未解锁", place.exchangeBtn.WorldPosition(), ChessBoard::kTipSize);
      return;
    }
    const Json item = HamburgerWeek::Stage(row)[column];
    const Confirm& shown = TheConfirm();
    const engine::Label& hamburgConfirmTitle = shown.title;
    const engine::Image& hamburgConfirmIcon = shown.icon;
    const engine::Label& hamburgConfirmNum = shown.num;
    const engine::Label& hamburgConfirmPrice = shown.price;
    const engine::Button& hamburgConfirmBtn = shown.buy;
    UIManager::ChangePage(hamburgConfirmPage, true);
    if (item.Has("renovate")) {
      hamburgConfirmTitle.SetText(item["name"].String());
      hamburgConfirmIcon.SetSprite(DecorationSprite(item["index"].Int()));
      hamburgConfirmNum.SetActive(false);
    } else {
      const Json first = item["reward"][0];
      const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
      const int id = first["id"].Int();
      hamburgConfirmTitle.SetText(catalogue.Has(id) ? catalogue.GetInfo(id).name : std::string());
      hamburgConfirmIcon.SetSprite(ui::RewardRow::CataloguePicture(id));
      hamburgConfirmNum.SetText(fmt::format("x{}", first["count"].Int()));
      hamburgConfirmNum.SetActive(true);
    }
    const int price = item["price"].Int();
    hamburgConfirmPrice.SetText(price);
    hamburgConfirmBtn.SetActive(node["point"].Int() >= price);
    hamburgConfirmBtn.SetOnClick([this, row, column] {
      // The stage may have moved on meanwhile: only the current stage's items are sold.
      const Json now = Node();
      if (!now.Empty() && now["step"].Int() == row && !HamburgerWeek::Bought(now, column)) GetExchangeReward(column);
      confirm->close.Click();
    });
  }

  /// The purchase confirmation, built the first time an item is asked for: most openings buy nothing.
  struct Confirm {
    engine::Button buy;
    engine::Button close;
    engine::Label title;
    engine::Label num;
    engine::Image icon;
    engine::Label price;
  };
  const Confirm& TheConfirm() {
    if (confirm) return *confirm;
    engine::Instantiate("HamburgerConfirmPanel", hamburgConfirmPage);
    const engine::Node& page = hamburgConfirmPage;
    confirm =
        Confirm{page.Find("hamburgConfirmBtn"), page.Find("hamburgConfirmCloseBtn"), page.Find("hamburgConfirmTitle"),
                page.Find("hamburgConfirmNum"), page.Find("hamburgConfirmIcon"),     page.Find("hamburgConfirmPrice")};
    confirm->close.OnClick([this] { UIManager::ChangePage(hamburgConfirmPage, false); });
    return *confirm;
  }
  std::optional<Confirm> confirm;

  engine::ScrollView hamburgScroll = Find("hamburgScroll");
  engine::Node hamburgPanel = hamburgScroll.Content();
  engine::Template hamburgItem = Find("hamburgItem");
  std::vector<HamburgerItem*> list;
  engine::Label hamburgPointNum = Find("hamburgPointNum");
  engine::Label hamburgCountDown = Find("hamburgCountDown");
  engine::Button hamburgerStartBtn = Find("hamburgerStartBtn");
  engine::Node hamburgConfirmPage = Find("hamburgConfirmPage");
  engine::Button hamburgDetailBtn = Find("hamburgDetailBtn");
  engine::Button hamburgRulesBtn = Find("hamburgRulesBtn");
  engine::Node hamburgRulesPage = Find("hamburgRulesPage");
  engine::Button hamburgTipBtn = Find("hamburgTipBtn");
  engine::Node hamburgTipWindow = Find("hamburgTipWindow");
};

/// The notice as the week begins ([true]) and after it has ended ([false]), when the points left became energy.
class HamburgerNoticeWindow final : public activities::WeekNoticePage {
 public:
  explicit HamburgerNoticeWindow(engine::Node root)
      : WeekNoticePage(std::move(root), "活动已结束，未使用的活动积分已转换成体力发放。") {}
};

}  // namespace

SHELLBAY_WINDOW(HamburgerWindow);
SHELLBAY_WINDOW(HamburgerNoticeWindow);
