// The notice that greets a season, the end page that warns in its last three days or says it is over, and the
// drag-to-open pack view that no window uses yet.
#include <fmt/core.h>

#include <algorithm>

#include "collections/card_season/card_season_controller.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/component.h"
#include "events/framework/event_notice_page.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/window_args.h"

namespace collections {

class CardSeasonNoticePage final : public events::EventNoticePage {
 public:
  explicit CardSeasonNoticePage(engine::Node root)
      : EventNoticePage(std::move(root), "在有限的时间内尽可能获得更多的奖励！") {}
};

/// [seconds left]: a positive number warns with a countdown, -1 says the season is over.
class CardSeasonEndPage final : public ui::BaseWindow {
 public:
  explicit CardSeasonEndPage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_go.OnClick([this] { OnGoClick(); });
    // A table of another season has no title for the saved one: the title stays empty.
    const cfg::Card_SeasonItem* row = CardSeasonController::SeasonRow();
    tmp_title.SetText(row ? row->name : "");
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    time = showTime = ui::Arg<int>(args, 0);
    const bool ended = time <= 0;
    tipSprs[0].SetActive(!ended);
    tipSprs[1].SetActive(ended);
    transfrom_time.SetActive(!ended);
    tmp_content.SetText(ended ? "本期卡牌活动已经结束，请期待下期活动的开启。"
                              : "本期卡牌即将结束，您所有拥有的卡包和星星将在活动结束的时候回收");
    tmp_btn.SetText(ended ? "好的" : "前往");
    WriteTime();
  }

  void RefreshTime() override {
    if (showTime <= 0 || !IsOpen()) return;
    showTime -= 1;
    WriteTime();
    if (showTime == 0) CloseWindow();
  }

 private:
  void WriteTime() {
    const int shown = std::max(showTime, 0);
    tmp_hour.SetText(fmt::format("{:02}", shown / 3600));
    tmp_min.SetText(fmt::format("{:02}", shown / 60 - (shown / 3600) * 60));
    tmp_sec.SetText(fmt::format("{:02}", shown % 60));
  }

  void OnGoClick() {
    CloseWindow();
    if (time > 0) PopManager::PopWindow("CardSeasonPage");
  }

  engine::Label tmp_hour = Find("tmp_hour");
  engine::Label tmp_min = Find("tmp_min");
  engine::Label tmp_sec = Find("tmp_sec");
  engine::Node transfrom_time = Find("transfrom_time");
  engine::Label tmp_content = Find("tmp_content");
  engine::Label tmp_btn = Find("tmp_btn");
  engine::Button btn_go = Find("btn_go");
  engine::Label tmp_title = Find("tmp_title");
  /// The warning's picture and the end's.
  std::array<engine::Node, 2> tipSprs{Find("img_tipWarn"), Find("img_tipEnd")};
  int time = 0;
  int showTime = 0;
};

/// A pack opened by dragging across it: the tear follows the finger, and past the whole width the cards come out.
class CardSpine final : public engine::Component {
 public:
  explicit CardSpine(engine::Node root) : Component(std::move(root)) {
    touch.OnPress([this] { OnPress(); });
    touch.OnDrag([this](Vec2 position, Vec2) { OnDrag(position); });
    touch.OnDragBegin([this](Vec2 position) { clickPos = position; });
    touch.OnRelease([this] { OnRelease(); });
  }

  void Init(int rare, int count, engine::Action end) {
    bagRare = rare;
    cardCount = count;
    isClick = false;
    openEnd = false;
    animProgress = 0;
    endEvent = [this, end] {
      isClick = false;
      if (end) end();
    };
    spine.Play("idle_pack", engine::Loop::kForever);
    ChangeSkin(rare);
  }

  void ChangeSkin(int rare) { spine.SetSkin(fmt::format("{}{}", cardBagSlot, rare + 1)); }

  /// Opened: the cards come out, and the end action runs when they are out.
  void OpenCardBag() {
    openEnd = true;
    spine.Play(fmt::format("show_cards_{}", std::clamp(cardCount, 1, 6)), engine::Loop::kOnce, endEvent);
  }

 private:
  void OnPress() {
    isClick = true;
    spine.Play("open_pack");
  }

  void OnDrag(Vec2 position) {
    if (!isClick || openEnd) return;
    animProgress = std::clamp((position.x - clickPos.x) / maxWidth, 0.f, 1.f);
    tear.SetScale({1 - animProgress, 1});
    if (animProgress >= 1) OpenCardBag();
  }

  void OnRelease() {
    animProgress = 0;
    if (!openEnd) {
      tear.SetScale(1);
      spine.Play("idle_pack", engine::Loop::kForever);
      ChangeSkin(bagRare);
    }
    isClick = false;
  }

  engine::Skeleton spine = Find("spine");
  engine::Button touch = Find("touch");
  engine::Node tear = Find("tear");
  float maxWidth = 150;
  std::string cardBagSlot = "pack_";
  int bagRare = 0;
  int cardCount = 0;
  bool isClick = false;
  Vec2 clickPos;
  float animProgress = 0;
  bool openEnd = false;
  engine::Action endEvent;
};

}  // namespace collections

using collections::CardSeasonEndPage;
using collections::CardSeasonNoticePage;
SHELLBAY_WINDOW(CardSeasonNoticePage);
SHELLBAY_WINDOW(CardSeasonEndPage);
