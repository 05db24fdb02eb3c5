// The season pass's smaller windows: the notice at a season's start and end, the purchase of a bought line, the final
// choice in the day after the end, the daily rank reward and the avatar frame of the season ranking.
#include <fmt/core.h>

#include <algorithm>
#include <any>
#include <string>

#include "collections/season_pass/season_rules.h"
#include "core/assets/asset_loading.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/goods/goods_ids.h"
#include "core/rewards/reward_ids.h"
#include "engine/motion/skeleton.h"
#include "engine/scene/widgets.h"
#include "online/shop/vorsk_interface.h"
#include "ui/base_window.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

// Taken off once a frame, so the speed follows the frame rate: at 60 frames a second the light
// makes 30 degrees a second, a full turn in 12 seconds.
constexpr float kLightTurn = 0.5f;
/// The two bought lines' prices, and the prices they are shown struck through against.
constexpr int kLinePrice[] = {30, 68};
constexpr int kLineWas[] = {100, 226};
constexpr int kRigSize[] = {150, 300};

bool SeasonGuideRuns() { return guide::FeatureGuideRuns("season"); }

/// A window whose light turns behind its picture, half a degree a frame.
class TurningLight : public ui::BaseWindow {
 public:
  // The light is looked up through Root() because `root` has already been moved into the base. A
  // layout without a light is allowed: OnFrame then does nothing.
  TurningLight(engine::Node root, std::string_view light) : BaseWindow(std::move(root)), light(Root().TryFind(light)) {}

 protected:
  void OnFrame() override {
    if (light && Root().Active()) light.SetRotation(light.Rotation() - kLightTurn);
  }

 private:
  engine::Node light;
};

// ---- The notice ----

class SeasonNoticePage final : public ui::BaseWindow {
 public:
  explicit SeasonNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    btn_start.OnClick([this] { CloseWindow(); });
  }

  /// [start]: the season opens, or it has ended and been settled.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    isStart = ui::Arg<bool>(args, 0, true);
    seasonNoticeContent.SetText(isStart ? "在有限的时间内尽可能获得更多的奖励！"
                                        : "赛季已结束，未领取的奖励已经放入棋盘储藏栏位。");
    seasonNoticeStartTxt.SetText(isStart ? "开始" : "继续");
  }

  // The guide's first step waits for the opening notice to close; after the notice of the season's
  // end it isn't asked for.
  void ActionWhenCloseWindow() override {
    if (isStart) GuidePage::CheckFeatureGuide("season", 0, {});
  }

 private:
  engine::Button btn_start = Find("btn_start");
  engine::Label seasonNoticeStartTxt = Find("seasonNoticeStartTxt");
  engine::Label seasonNoticeContent = Find("seasonNoticeContent");
  bool isStart = true;
};

// ---- A bought line ----

class SeasonUnlockPage final : public ui::BaseWindow {
 public:
  explicit SeasonUnlockPage(engine::Node root) : BaseWindow(std::move(root)) {}

  /// [u]: the first bought line (0) or the second (1).
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const int u = std::clamp(ui::Arg<int>(args, 0), 0, 1);
    if (SeasonGuideRuns()) GuidePage::CheckFeatureGuide("season", 2, {});
    if (title) title.SetText(u == 0 ? "解锁通行证" : "解锁豪华通行证");
    seasonUnlockPrice.SetText(fmt::format("￥{}", kLinePrice[u]));
    seasonUnlockOldPrice.SetText(fmt::format("￥{}", kLineWas[u]));
    seasonUnlockSpine.Clear();
    seasonUnlockSpine.Play(fmt::format("idle1_{}", kRigSize[u]));
    seasonUnlockSpine.Queue(fmt::format("idle2_{}", kRigSize[u]), engine::Loop::kForever);
    // Counts on the two lines' goods ids being consecutive, the second one above the first.
    const int goods = GoodsId::kSeasonLine0 + u;
    // The handler is added at each opening, so the last one has to go first; otherwise a second
    // opening would leave two, and one tap would start two orders.
    payBtn.RemoveListeners();
    payBtn.OnClick([goods] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(goods)); });
  }

  void ActionWhenCloseWindow() override {
    if (SeasonGuideRuns()) GuidePage::CheckFeatureGuide("season", 3, {});
  }

 private:
  engine::Label title = Root().TryFind("title");
  engine::Label seasonUnlockPrice = Find("seasonUnlockPrice");
  engine::Label seasonUnlockOldPrice = Find("seasonUnlockOldPrice");
  engine::Skeleton seasonUnlockSpine = Find("seasonUnlockSpine");
  engine::Button payBtn = Find("payBtn");
};

// ---- The final choice ----

class SeasonFinalChoicePage final : public ui::BaseWindow {
 public:
  /// Built once, from the second line of every step that the ended season reached.
  explicit SeasonFinalChoicePage(engine::Node root) : BaseWindow(std::move(root)) {
    const Json node = SeasonRules::Node();
    const Json table = SeasonRules::TableOf(node);
    Json line = Json::Array();
    // The saved step is capped at the table's length, so step 12 against ten rows reads rows 0 to
    // 9 only.
    const int reached = std::min(node["step"].Int(), table["Step"].Size());
    for (int step = 0; step < reached; ++step) {
      // Clones keep later changes to this list out of the shared config table.
      for (const Json& reward : table["Step"][step]["reward"][2].Items()) line.Push(reward.Clone());
    }
    // Currencies lead.
    Json merged = SeasonRules::Merged(line);
    Json shown = Json::Array();
    for (const Json& reward : merged.Items()) {
      const int id = reward["id"].Int();
      // Each currency goes in at the front, so currencies end up in reverse order while the rest
      // keep theirs: 3600, 12, 3601 becomes 3601, 3600, 12.
      if (id >= 3600 && id <= 3699)
        shown.Insert(0, reward);
      else
        shown.Push(reward);
    }
    const std::vector<engine::Node> cells = seasonFinalChoicePanel.Children();
    for (size_t k = 0; k < cells.size(); ++k) {
      // The layout's own cells are filled and none is created: spare cells are hidden, and rewards
      // past the last cell aren't drawn.
      const bool used = static_cast<int>(k) < shown.Size();
      cells[k].SetActive(used);
      if (!used) continue;
      const Json reward = shown[static_cast<int>(k)];
      engine::Image(cells[k].Find("icon")).SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
      engine::Label(cells[k].Find("count")).SetText(fmt::format("x{}", reward["count"].Int()));
    }
    // Added in the constructor, once in the window's life, so unlike the purchase page it needs no
    // removal first.
    seasonFinalChoicePayBtn.OnClick(
        [] { engine::Start(TimerManager::Scope(), VorskInterface::GenerateOrder(GoodsId::kSeasonFinalChoice)); });
  }

 private:
  engine::Node seasonFinalChoicePanel = Find("seasonFinalChoicePanel");
  engine::Button seasonFinalChoicePayBtn = Find("seasonFinalChoicePayBtn");
};

// ---- The daily rank reward ----

class SeasonRewardPage final : public TurningLight {
 public:
  explicit SeasonRewardPage(engine::Node root) : TurningLight(std::move(root), "seasonRewardLight") {
    if (getBtn) getBtn.OnClick([this] { CloseWindow(); });
  }

  /// [rank, id, count].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    // OnRank in season_tips.cpp passes these in this order, after it has granted the reward; the
    // page only shows them.
    seasonRewardRank.SetText(fmt::format("日榜第{}名", ui::Arg<int>(args, 0)));
    seasonRewardIcon.SetSprite(ui::RewardRow::CataloguePicture(ui::Arg<int>(args, 1)));
    seasonRewardNum.SetText(fmt::format("x{}", ui::Arg<int>(args, 2)));
  }

 private:
  engine::Label seasonRewardRank = Find("seasonRewardRank");
  engine::Image seasonRewardIcon = Find("seasonRewardIcon");
  engine::Label seasonRewardNum = Find("seasonRewardNum");
  engine::Button getBtn = Root().TryFind("getBtn");
};

// ---- The season ranking's avatar frame ----

class SeasonAvatarFramePage final : public TurningLight {
 public:
  explicit SeasonAvatarFramePage(engine::Node root) : TurningLight(std::move(root), "avatarFrameLight") {}

  /// [frame, avatar, text, scale?].
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const GameUtil::AvatarFrame frame = ui::Arg<GameUtil::AvatarFrame>(args, 0);
    avatarFrameName.SetText(frame.avatarFrameName);
    avatarFrameIcon.SetSprite(frame.sprite);
    avatarFrameAvatar.SetSprite(ui::Arg<engine::Sprite>(args, 1));
    avatarFrameText.SetText(ui::ArgText(args, 2));
    // Sets 1 when no scale is given, so a scale from an earlier opening doesn't stay on the
    // picture.
    avatarFrameAvatar.SetScale(args.size() > 3 ? ui::Arg<float>(args, 3, 1.f) : 1.f);
  }

 private:
  engine::Label avatarFrameName = Find("avatarFrameName");
  engine::Image avatarFrameIcon = Find("avatarFrameIcon");
  engine::Image avatarFrameAvatar = Find("avatarFrameAvatar");
  engine::Label avatarFrameText = Find("avatarFrameText");
};

}  // namespace

SHELLBAY_WINDOW_NAMED(SeasonNoticePage, "SeasonNoticePage_");
SHELLBAY_WINDOW_NAMED(SeasonUnlockPage, "SeasonUnlockPage_");
SHELLBAY_WINDOW(SeasonFinalChoicePage);
// OnRank opens this window by its class name as a string, so renaming the class means changing
// that string too.
SHELLBAY_WINDOW(SeasonRewardPage);
SHELLBAY_WINDOW(SeasonAvatarFramePage);
