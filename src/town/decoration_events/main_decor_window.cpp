// The calendar decoration event's window ("MainDecorActivityWindow_" + the event's number), built from that event's
// table the first time it opens; exchanges and completed steps reach it afterwards one by one.
#include "town/decoration_events/main_decor_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/assets/asset_loading.h"
#include "core/audio/audio_manager.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/feedback/game_util.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/motion/routine.h"
#include "online/backend/qv_interface.h"
#include "town/decoration_events/decoration_events.h"
#include "town/decoration_events/decoration_guides.h"
#include "town/decoration_events/decoration_window_parts.h"
#include "town/decoration_events/instructions.h"
#include "town/decoration_events/main_decor_activity.h"
#include "town/map/map_manager.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/widgets/scroll_view_nevigation.h"
#include "ui/window_registry.h"

namespace {

// Zero stands in when the node's code holds no readable number, so the names and paths built from
// it keep their form.
int Number() { return main_decor::EventNumber(main_decor::Node()["code"].String()).value_or(0); }
std::string WindowName() { return "MainDecorActivityWindow_" + std::to_string(Number()); }
Json Steps() { return decoration_events::CalendarTable()["Step"]; }

void SetPieceSprite(const engine::Image& image, int id) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  if (image && catalogue.Has(id)) image.SetSprite(catalogue.GetInfo(id).sprite);
}

/// One decoration of a step.
class MainDecorActivityItem {
 public:
  MainDecorActivityItem(engine::Node root, int group, int index) : root(root), group(group), index(index) {}

  // The save decides the look: steps behind the current one count as exchanged whole, the current
  // step goes by its bits, later ones are locked. With step 1 and exchange[1] = 5 (binary 101),
  // decorations 0 and 2 of group 1 show the check and decoration 1 is open.
  void Init(const engine::Node& owner) {
    const Json data = Steps()[group]["exchange"][index];
    title.SetPlainText(data["title"].String());
    price.SetText(data["point"].Int());
    SetPieceSprite(point, RewardId::kEventPointsFirst + Number());
    // The same slot picks the picture's file and is handed to the map's preview: slot 7 of event 3
    // loads "MonthEvent/3/7_3".
    const int slot = main_decor::SlotOf(Steps(), group, index);
    const std::string n = std::to_string(Number());
    engine::Start(owner, GameUtil::LoadPicture(icon, "MonthEvent/" + n + "/" + std::to_string(slot) + "_" + n));
    const int step = main_decor::Node()["step"].Int();
    if (step > group || (step == group && ((main_decor::Node()["exchange"][group].Int() >> index) & 1))) {
      Exchanged();
    } else if (step == group) {
      Unlock();
    } else {
      Lock();
    }
    const std::string name = data["title"].String();
    const int cost = data["point"].Int();
    // The handler copies what it needs and does not hold the item itself, so moving the item
    // within its vector cannot leave it with a dangling pointer.
    exchangeBtn.OnClick([button = exchangeBtn, group = group, owner, name, cost, slot] {
      // The step is read at the click, because it can advance while the window stays open and the
      // state drawn at building would then be stale.
      const int now = main_decor::Node()["step"].Int();
      if (now < group) {
        GameUtil::ShowTip("尚未解锁", button.WorldPosition(), GameUtil::kTipFontSize);
        return;
      }
      // A decoration of a finished step has nothing left to exchange; one exchanged in the current
      // step is stopped earlier, by its disabled button.
      if (now > group) return;
      AudioManager::PlaySound("SfxButtonClick");
      // The window is looked up when the preview runs, not at the click, as it may be gone by
      // then.
      auto preview = [name, cost, slot] {
        if (ui::BaseWindow* window = UIManager::FindWindow(WindowName())) window->CloseWindow();
        MapManager::ShowPreview(name, cost, slot);
      };
      engine::Start(owner, MapManager::CheckEventRenovateLoaded(preview));
    });
  }

  // Nothing in this class enables the button again, so the state is final for the item's lifetime.
  void Exchanged() const {
    frame.SetActive(false);
    _lock.SetActive(false);
    check.SetActive(true);
    exchangeBtn.SetInteractable(false);
  }
  // Leaves the button as it is, so it suits a decoration not exchanged yet: after Exchanged() the
  // check would vanish while the button stayed disabled.
  void Unlock() const {
    frame.SetActive(true);
    _lock.SetActive(false);
    check.SetActive(false);
  }
  // The button stays clickable, because a click on a locked decoration is what brings the tip.
  void Lock() const {
    frame.SetActive(false);
    check.SetActive(false);
    _lock.SetActive(true);
  }

 private:
  // Must stay the first member: the nodes below are found through it, and members are initialised
  // in the order of their declaration.
  engine::Node root;
  int group;
  int index;
  engine::Label title = root.Find("title");
  engine::Image icon = root.Find("icon");
  engine::Image point = root.Find("point");
  engine::Label price = root.Find("price");
  engine::Button exchangeBtn = root.Find("exchangeBtn");
  engine::Node frame = root.Find("frame");
  engine::Node check = root.Find("check");
  engine::Node _lock = root.Find("_lock");
};

/// One step: its decorations and the reward for all of them.
class MainDecorActivityPanel {
 public:
  explicit MainDecorActivityPanel(engine::Node root) : root(root) {}

  // Steps count from 0 in the save and from 1 on the screen. The panel is locked only while the
  // save's step is still below it, so finished steps stay open.
  void Init(int group) {
    this->group = group;
    title.SetText(fmt::format("阶段{}", group + 1));
    if (main_decor::Node()["step"].Int() < group) {
      Lock();
    } else {
      Unlock();
    }
    const Json reward = Steps()[group]["reward"];
    for (size_t i = 0; i < rewards.size(); ++i) {
      const bool shown = static_cast<int>(i) < reward.Size();
      rewards[i].SetActive(shown);
      if (!shown) continue;
      SetPieceSprite(rewards[i].Find("icon"), reward[static_cast<int>(i)]["id"].Int());
      engine::Label(rewards[i].Find("count")).SetText(fmt::format("x{}", reward[static_cast<int>(i)]["count"].Int()));
    }
  }

  /// The step's decorations, each as the save stands when it is built.
  void BuildItems(const engine::Template& mainDecorItem, const engine::Node& owner) {
    if (!items.empty()) return;
    const Json entries = Steps()[group]["exchange"];
    items.reserve(entries.Size());
    for (int i = 0; i < entries.Size(); ++i) {
      items.emplace_back(mainDecorItem.Spawn(content), group, i);
      items.back().Init(owner);
    }
  }

  /// Holds the place of decorations not built yet at the size of those of `built`, a step whose decorations are laid
  /// out: the list's length is the same before and after they come. (A layout passes over an empty grid.)
  void KeepPlaceLike(const MainDecorActivityPanel& built) const {
    const int columns = std::max(1, static_cast<int>(content.GetNumber("columns")));
    const int builtCount = static_cast<int>(built.items.size());
    const int ownCount = Steps()[group]["exchange"].Size();
    if (builtCount == 0 || ownCount == 0) return;
    const double spacing = built.content.GetNumber("spacing");
    // The length of `count` cells of `cell` each, with the spacing between them.
    const auto span = [spacing](int count, double cell) { return count * cell + (count - 1) * spacing; };
    // Rounds up, so a last row that is only partly filled counts: 4 decorations in 3 columns give
    // (4 + 2) / 3 = 2 rows.
    const auto rows = [columns](int count) { return (count + columns - 1) / columns; };
    const int builtColumns = std::min(builtCount, columns);
    const Vec2 size = built.content.Size();
    // The reverse of span: the spacings are taken off the laid-out size and the rest is shared
    // among the cells. A width of 320 with 3 columns and a spacing of 10 gives (320 - 20) / 3 =
    // 100 a cell.
    const double cellWidth = (size.x - (builtColumns - 1) * spacing) / builtColumns;
    const double cellHeight = (size.y - (rows(builtCount) - 1) * spacing) / rows(builtCount);
    // With cells of 100, 2 decorations reserve 2 * 100 + 10 = 210 in width; 4 reserve the full 320
    // and two rows.
    content.SetNumber("width", span(std::min(ownCount, columns), cellWidth));
    content.SetNumber("height", span(rows(ownCount), cellHeight));
  }

  void Lock() const { _lock.SetActive(true); }
  void Unlock() const { _lock.SetActive(false); }
  float Height() const { return root.Size().y; }

  std::vector<MainDecorActivityItem>& Items() { return items; }

 private:
  engine::Node root;
  int group = 0;
  engine::Label title = root.Find("title");
  engine::Node content = root.Find("content");
  engine::Node _lock = root.Find("_lock");
  std::vector<engine::Node> rewards = root.FindAll("reward");
  std::vector<MainDecorActivityItem> items;
};

// The constructor builds what stays fixed while the window lives. ActionWhenOpenWindow,
// RefreshWindow and RefreshTime read the save again for what changes, and single decorations or
// steps are updated in place through RefreshRedeemList and UnlockNextStep, without building the
// list anew.
class MainDecorActivityWindowPage final : public ui::BaseWindow {
 public:
  explicit MainDecorActivityWindowPage(engine::Node root) : BaseWindow(root) {
    // The window may open before the check that follows the calendar has loaded the event.
    main_decor::LoadResources();
    const Json table = decoration_events::CalendarTable();
    Find("title").SetString("text", table["Title"].String());
    const std::string banner = "MonthEVent/" + std::to_string(Number()) + "/banner";
    if (engine::HasPicture(banner)) eventBanner.SetSprite(banner);
    SetPieceSprite(mainDecorPointIcon, RewardId::kEventPointsFirst + Number());
    const Json final = table["FinalReward"][0];
    SetPieceSprite(mainDecorRewardIcon, final["id"].Int());
    mainDecorRewardNum.SetText(fmt::format("x{}", final["count"].Int()));
    mainDecorStartBtn.OnClick([this] { StartOrExtend(); });
    BuildSteps(table["Step"]);
    mainDecorAllPreviewBtn.OnClick([this] {
      MyExtensionMethod::ResetCanvasSort(mainDecorAllPreviewBtn);
      CloseWindow();
      MapManager::ShowEventAllPreview("收集所有装饰！");
    });
    mainDecorRewardDetailBtn.OnClick([this] {
      BuildRewardDetail();
      mainDecorRewardLayer.SetActive(true);
    });
    mainDecorRulesBtn.OnClick([this] {
      if (GuidePage::isGuiding()) decoration_events::CheckMainDecorActivityGuide(5);
      // Built the first time it opens: most openings of the window never show the rules.
      if (mainDecorRulesPage.Children().empty()) {
        engine::Template(Find("mainDecorRulesTemplate")).Spawn(mainDecorRulesPage);
        engine::Button(mainDecorRulesPage.Find("mainDecorRulesCloseBtn")).OnClick([this] {
          UIManager::ChangePage(mainDecorRulesPage, false);
        });
      }
      decoration_events::ShowInstructions(mainDecorRulesPage);
    });
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    MyExtensionMethod::ResetCanvasSort(decoration_events::DecorationButton());
    if (GuidePage::isGuiding()) decoration_events::CheckMainDecorActivityGuide(1);
    mainDecorPoint.SetText(main_decor::Node()["point"].Int());
    QVInterface::PushEvent("ShowEventPage", Number(), -1);
    const int last = static_cast<int>(panels.size()) - 1;
    // The saved step may lie past the last panel once the steps are done, so it is clamped: step 4
    // with four panels scrolls to panel 3. An event without steps has last = -1 and no scroll.
    if (last >= 0) nevigation.NavigateNormalizedPosition(std::min(main_decor::Node()["step"].Int(), last), true, 0);
    RefreshWindow();
  }

  void RefreshWindow() override {
    const Json node = main_decor::Node();
    if (!node.IsObject()) return;
    // The same comparison decides in StartOrExtend what the button does, so a change to one needs
    // the other.
    mainDecorStartLabel.SetText(TimerManager::NowT() < node["endT"].Long() ? "开始" : "延长");
    const Json steps = Steps();
    int count = 0;
    for (int g = 0; g < steps.Size() && g < main_decor::kGroups; ++g) {
      // Only bits that belong to a decoration of the table are counted: three decorations with
      // bits 5 add 1 + 0 + 1 = 2, and a higher bit adds nothing.
      const int bits = node["exchange"][g].Int();
      for (int i = 0; i < steps[g]["exchange"].Size(); ++i) count += (bits >> i) & 1;
    }
    // The total is the number of plots, which are indexed by slot across the steps. Without plots
    // the bar stays empty, in place of a division by zero.
    const int total = decoration_events::CalendarTable()["Plot"].Size();
    mainDecorProgress.SetValue(total > 0 ? static_cast<float>(count) / static_cast<float>(total) : 0.f);
    mainDecorProgressTxt.SetText(fmt::format("{}/{}", count, total));
  }

  void RefreshTime() override {
    const Json node = main_decor::Node();
    if (!node.IsObject()) return;
    const int64_t left = node["endT"].Long() - TimerManager::NowT();
    mainDecorCountDown.SetText(left >= 1 ? TimerManager::RefreshTimer(left) : std::string("活动结束"));
  }

  // Just after the window is built a later step may still have no items. The index check then
  // skips it, and the item reads the exchange from the save when it is built.
  void RefreshRedeemList(int group, int index) {
    if (group < 0 || group >= static_cast<int>(panels.size())) return;
    std::vector<MainDecorActivityItem>& items = panels[group].Items();
    if (index >= 0 && index < static_cast<int>(items.size())) items[index].Exchanged();
    RefreshWindow();
  }

  // The save's step must already have advanced: items not built yet are passed over here and take
  // their state from it. A group past the last panel is ignored.
  void UnlockNextStep(int group) {
    if (group < 0 || group >= static_cast<int>(panels.size())) return;
    panels[group].Unlock();
    for (const MainDecorActivityItem& item : panels[group].Items()) item.Unlock();
  }

 private:
  /// Every step's panel at once, and the decorations of the steps that the list's first view shows, from its top;
  /// the others come the next frame, in places kept at their size, before the opening's scroll to the open step
  /// reaches them.
  void BuildSteps(const Json& steps) {
    const int groups = std::min(steps.Size(), main_decor::kGroups);
    panels.reserve(groups);
    for (int g = 0; g < groups; ++g) {
      panels.emplace_back(mainDecorGroup.Spawn(content));
      panels.back().Init(g);
    }
    if (groups == 0) return;
    // The first step is the measure for the others: it must be filled and laid out before
    // KeepPlaceLike reads its size.
    panels.front().BuildItems(mainDecorItem, Root());
    content.ForceLayout();
    for (int g = 1; g < groups; ++g) panels[g].KeepPlaceLike(panels.front());
    // The list is laid out at once, so that the first opening can already scroll to the open step.
    content.ForceLayout();
    const float view = Find("mainDecorScroll").Size().y;
    const float spacing = static_cast<float>(content.GetNumber("spacing"));
    int later = 1;
    // `top` is where the next panel begins. With a view of 900, panels of 400 and a spacing of 20
    // it goes 420, 840, 1260: the second and third panels are filled at once, and the steps from
    // later = 3 on wait for the next frame.
    for (float top = panels.front().Height() + spacing; later < groups && top < view; ++later) {
      panels[later].BuildItems(mainDecorItem, Root());
      top += panels[later].Height() + spacing;
    }
    if (later < groups) engine::Start(this, BuildLaterSteps(later));
  }

  engine::Routine BuildLaterSteps(int from) {
    co_await engine::NextFrame();
    for (int g = from; g < static_cast<int>(panels.size()); ++g) panels[g].BuildItems(mainDecorItem, Root());
  }

  /// The final reward's detail, built the first time it opens.
  void BuildRewardDetail() {
    if (!mainDecorRewardLayer.Children().empty()) return;
    engine::Template(Find("mainDecorRewardTemplate")).Spawn(mainDecorRewardLayer);
    const Json final = decoration_events::CalendarTable()["FinalReward"][0];
    SetPieceSprite(mainDecorRewardLayer.Find("mainDecorRewardDetailIcon"), final["id"].Int());
    engine::Label(mainDecorRewardLayer.Find("mainDecorRewardDetailNum"))
        .SetText(fmt::format("x{}", final["count"].Int()));
    engine::Button(mainDecorRewardLayer.Find("mainDecorRewardBlock")).OnClick([this] {
      mainDecorRewardLayer.SetActive(false);
    });
  }

  void StartOrExtend() {
    // At endT itself the event counts as over, here as in the label and the countdown.
    if (TimerManager::NowT() < main_decor::Node()["endT"].Long()) {
      if (closeBtn) closeBtn.Click();
      UIManager::ChangeArea(true);
    } else {
      PopManager::PopWindowImmediate("MainDecorActivityExtendWindow_" + std::to_string(Number()));
    }
  }

  engine::Template mainDecorGroup = Find("mainDecorGroup");
  engine::Template mainDecorItem = Find("mainDecorItem");
  engine::Node content = engine::ScrollView(Find("mainDecorScroll")).Content();
  engine::Button mainDecorRulesBtn = Find("mainDecorRulesBtn");
  engine::Node mainDecorRulesPage = Find("mainDecorRulesPage");
  engine::Slider mainDecorProgress = Find("mainDecorProgress");
  engine::Label mainDecorProgressTxt = Find("mainDecorProgressTxt");
  engine::Node mainDecorRewardLayer = Find("mainDecorRewardLayer");
  engine::Button mainDecorRewardDetailBtn = Find("mainDecorRewardDetailBtn");
  engine::Image mainDecorRewardIcon = Find("mainDecorRewardIcon");
  engine::Label mainDecorRewardNum = Find("mainDecorRewardNum");
  engine::Label mainDecorCountDown = Find("mainDecorCountDown");
  engine::Label mainDecorPoint = Find("mainDecorPoint");
  engine::Image mainDecorPointIcon = Find("mainDecorPointIcon");
  engine::Image eventBanner = Find("eventBanner");
  engine::Button mainDecorStartBtn = Find("mainDecorStartBtn");
  engine::Label mainDecorStartLabel = Find("mainDecorStartLabel");
  engine::Button mainDecorAllPreviewBtn = Find("mainDecorAllPreviewBtn");
  ui::ScrollViewNevigation& nevigation = Find("mainDecorScroll").Ensure<ui::ScrollViewNevigation>();
  // The position in the vector is the group's number, which the scroll, RefreshRedeemList and
  // UnlockNextStep rely on.
  std::vector<MainDecorActivityPanel> panels;
};

SHELLBAY_WINDOW_NAMED(MainDecorActivityWindowPage, "MainDecorActivityWindow_");

// Null when no window is loaded under the current event's name or when it is of another class;
// both callers below test for it.
MainDecorActivityWindowPage* LoadedWindow() {
  return dynamic_cast<MainDecorActivityWindowPage*>(UIManager::FindWindow(WindowName()));
}

}  // namespace

void MainDecorActivityWindow::RefreshRedeemList(int group, int index) {
  if (MainDecorActivityWindowPage* window = LoadedWindow()) window->RefreshRedeemList(group, index);
}

void MainDecorActivityWindow::UnlockNextStep(int group) {
  if (MainDecorActivityWindowPage* window = LoadedWindow()) window->UnlockNextStep(group);
}
