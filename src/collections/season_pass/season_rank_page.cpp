// The rankings of a ranking season: today's daily ranking of the player's group, the season's top hundred, and
// yesterday's daily ranking on request, each with the player's own row kept at the foot. Names, pictures and scores
// come from the backend and are shown as text; an answer that fails, or none, still gives the controls back.
#include <fmt/core.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collections/season_pass/season_tips.h"
#include "core/assets/asset_loading.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/pool/object_pool.h"
#include "engine/base/calendar.h"
#include "engine/base/scope.h"
#include "engine/base/text.h"
#include "engine/motion/tween.h"
#include "online/backend/http_manager.h"
#include "online/backend/qv_interface.h"
#include "online/sdk/sdk_controller.h"
#include "ui/base_window.h"
#include "ui/pop_manager.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

constexpr float kScoreSeconds = 0.5f;
constexpr int kFramedRanks = 10;
// The button's caption doubles as the page's state. It names the view that the next press opens,
// so a caption of kToday means that yesterday's ranking is on screen.
constexpr const char* kYesterday = "昨日排行";
constexpr const char* kToday = "今日排行";
// Stands in while a picture downloads, and stays when the download gives an empty picture or there
// is no address to load from.
constexpr const char* kDefaultIcon = "Avatar/default";

// One row's data, copied out of the backend's answer so that a list can be drawn again without
// another request. A rank of 0 means unranked.
struct RankItem {
  int rank = 0;
  int64_t uid = 0;
  std::string nickName;
  std::string avatarUrl;
  /// Filled on the first display, and kept with the item (a download may end after the list was rebuilt).
  std::shared_ptr<std::optional<engine::Sprite>> avatar = std::make_shared<std::optional<engine::Sprite>>();
  int score = 0;
  int appIcon = 0;

  static RankItem Of(const Json& entry) {
    return {.rank = entry["rank"].Int(),
            .uid = entry["channelUid"].Long(),
            .nickName = entry["nickname"].String(),
            .avatarUrl = entry["icon"].String(),
            .score = entry["score"].Int(),
            .appIcon = entry["appIcon"].Int()};
  }
};

/// The frame band of a season rank, 1 to 3, with the text of how it is won; 0 past the tenth.
int FrameBand(int rank) {
  if (rank == 1) return 1;
  if (rank == 2 || rank == 3) return 2;
  if (rank >= 4 && rank <= kFramedRanks) return 3;
  return 0;
}

// The band indexes the texts directly, so it must lie in 0 to 3, the range that FrameBand returns.
std::string FrameText(int band) {
  static const char* const kTexts[] = {"", "总排名第1名", "总排名第2-3名", "总排名第4-10名"};
  return fmt::format("赛季<color=#F258F9>{}</color>获得", kTexts[band]);
}

// The local date as one number, year * 10000 + month * 100 + day, which is the form the daily
// ranking is asked by; 0 when the text does not parse.
int LocalDate(int64_t unixSecond) {
  return static_cast<int>(engine::ParseInt(engine::FormatLocalTime(unixSecond, "yyyyMMdd")).value_or(0));
}

/// One row of a ranking.
class SeasonRank final : public engine::Component {
 public:
  explicit SeasonRank(engine::Node root) : Component(std::move(root)) {}

  // Rows come from a pool and the player's row is reused by each view, so every part is set or
  // hidden again here. A part left alone would still show the previous player's data.
  void Init(RankItem& item, bool daily, bool isPlayer) {
    Root().SetActive(true);
    rank.SetText(item.rank == 0 ? std::string("暂未上榜") : std::to_string(item.rank));
    nickName.SetPlainText(item.nickName.empty() ? fmt::format("用户{}", item.uid) : item.nickName);
    if (isPlayer) {
      // The player's score counts on from the number now on the label: 120 on screen and a new
      // score of 150 run from 120 to 150. A caption that is no number starts at 0. The running
      // count is stopped first, or two of them would write to the same label.
      const int64_t shown = engine::ParseInt(engine::Label(point).GetString("text")).value_or(0);
      engine::KillTweens(point);
      engine::CountTo(point, shown, item.score, kScoreSeconds);
    } else {
      point.SetText(item.score);
    }
    ShowAvatar(item);
    top3Icon.SetActive(item.rank >= 1 && item.rank <= 3);
    if (item.rank >= 1 && item.rank <= 3) top3Icon.SetSprite(fmt::format("Season/top{}", item.rank));
    // Both are hidden first, because at most one of them returns below: the reward in a daily
    // ranking, the frame button in the season's.
    dailyReward.SetActive(false);
    totalReward.SetActive(false);
    const SeasonTips::RankReward reward = SeasonTips::RewardOfRank(item.rank);
    if (daily && reward.id != 0) {
      dailyReward.SetActive(true);
      dailyReward.SetSprite(ui::RewardRow::CataloguePicture(reward.id));
      rewardNum.SetText(fmt::format("x{}", reward.count));
    }
    const int band = FrameBand(item.rank);
    // Season code 4 and rank 5 give band 3 and so the key "season_4_3". Rank 11 gives band 0,
    // which skips the lookup.
    const GameUtil::AvatarFrame* frame =
        band ? GameUtil::GetAvatarFrame(fmt::format("season_{}_{}", GameConfig::Season().code, band)) : nullptr;
    // A season without its frames shows no frame button.
    if (!daily && frame) {
      totalReward.SetActive(true);
      engine::Image(totalReward.Find("frame")).SetSprite(frame->sprite);
      // The click comes long after this call, so the handler holds copies instead of the local
      // pointer. The avatar's sprite is read at the click, which lets a picture that finished
      // downloading in the meantime appear in the popup.
      const GameUtil::AvatarFrame shown = *frame;
      const engine::Image avatar = icon;
      const std::string text = FrameText(band);
      totalReward.SetOnClick([shown, avatar, text] {
        PopManager::PopWindowImmediate("SeasonAvatarFramePage", {shown, avatar.GetSprite(), text, 1.f});
      });
    }
  }

 private:
  // Settles the picture once per item. A known picture is shown directly; otherwise a built-in
  // avatar or the default is chosen, and a download is the last resort.
  void ShowAvatar(const RankItem& item) {
    icon.SetScale(1);
    std::optional<engine::Sprite>& known = *item.avatar;
    if (!known) {
      const std::vector<engine::Sprite>& avatars = GameUtil::Avatars();
      // Index 0 is not taken as a built-in avatar: it means that the address decides. With 20
      // avatars, appIcon 5 takes avatars[5], 25 takes the default even if there is an address, and
      // 0 with an address leaves the picture open for the download below.
      if (item.appIcon > 0 && item.appIcon < static_cast<int>(avatars.size())) {
        known = avatars[static_cast<size_t>(item.appIcon)];
      } else if (item.avatarUrl.empty() || item.appIcon != 0) {
        known = engine::Sprite(kDefaultIcon);
      }
    }
    if (known) {
      icon.SetSprite(*known);
      return;
    }
    // Without this a pooled row would keep the former player's picture until the download ends.
    icon.SetSprite(kDefaultIcon);
    const std::shared_ptr<std::optional<engine::Sprite>> held = item.avatar;
    const engine::Image shown = icon;
    // An empty result is stored as the default picture too, so the next display of this item finds
    // a known picture and does not download again.
    engine::Start(this, HttpManager::DownloadImage(item.avatarUrl, [held, shown](engine::Sprite picture) {
                    *held = picture.empty() ? engine::Sprite(kDefaultIcon) : picture;
                    if (shown) shown.SetSprite(**held);
                  }));
  }

  engine::Label rank = Find("rank");
  engine::Image top3Icon = Find("top3Icon");
  engine::Image icon = Find("icon");
  engine::Label nickName = Find("nickName");
  engine::Label point = Find("point");
  engine::Image dailyReward = Find("dailyReward");
  engine::Label rewardNum = Find("rewardNum");
  engine::Button totalReward = Find("totalReward");
};

// Switches between three rankings that share one panel of pooled rows. Each answer goes through
// Ask into Fill and then ShowRankItems, and the list it filled stays in its own member, because
// the rows are drawn from references into it.
class SeasonRankPage final : public ui::BaseWindow {
 public:
  explicit SeasonRankPage(engine::Node root) : BaseWindow(std::move(root)) {
    for (size_t i = 0; i < seasonRankToggles.size(); ++i) {
      const int toggle = static_cast<int>(i);
      // Only the toggle that was switched on loads a ranking; the change to off of the other one
      // is ignored. Toggle 0 is the daily ranking, any other the season's.
      seasonRankToggles[i].OnChange([this, toggle](bool on) {
        if (on) ShowRankPage(toggle);
      });
    }
    yesterdayRankBtn.OnClick([this] { OnYesterday(); });
    passportRankRulesBtn.OnClick([this] { UIManager::ChangePage(passportRankRulesPage, true); });
    passportRankRulesCloseBtn.OnClick([this] { UIManager::ChangePage(passportRankRulesPage, false); });
    passportRankRulesPage.SetActive(false);
    seasonYesterday.SetActive(false);
    seasonRankLoading.SetActive(false);
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    // The page may have been closed on yesterday's view. OnYesterday then acts as the way back,
    // restoring the toggles and the caption before it loads today's ranking.
    if (yesterdayText.GetString("text") == kToday) {
      OnYesterday();
    } else if (!seasonRankToggles.empty()) {
      // Set silently because ShowRankPage is called right after; a change event would send the
      // same request twice.
      seasonRankToggles[0].SetOnSilently(true);
      ShowRankPage(0);
    }
    SDKController::ShowHideUserInfoBtn(true);
  }

  void ActionWhenCloseWindow() override { SDKController::ShowHideUserInfoBtn(false); }

  void ShowRankPage(int toggle) {
    // The old rows go before the request, so they do not stand under the newly chosen toggle while
    // the answer is awaited or after it fails.
    HideAllItem();
    seasonRankTip.SetActive(toggle == 0);
    const bool daily = toggle == 0;
    Ask(daily, [this, daily](const Json& data) {
      std::vector<RankItem>& list = daily ? dailyRankList : totalRankList;
      Fill(list, data);
      ShowRankItems(list, daily);
    });
  }

  void ShowRankItems(std::vector<RankItem>& items, bool daily) {
    HideAllItem();
    // The last item is the player's own and goes to the foot, so 101 items give 100 rows. Writing
    // i + 1 < size() also holds for an empty list, where size() - 1 would wrap round to a huge
    // number.
    for (size_t i = 0; i + 1 < items.size(); ++i) {
      const engine::Node row = ObjectPool::GetFromPool(seasonRankItem, seasonRankPanel);
      // A reused row may still sit at its former place among the children; moving each to the end
      // keeps the order of the ranking.
      row.MoveToLast();
      row.Ensure<SeasonRank>().Init(items[i], daily, false);
    }
    seasonRankScroll.ScrollToStart();
    if (!items.empty()) seasonPlayerRank.Ensure<SeasonRank>().Init(items.back(), daily, true);
  }

  void HideAllItem() {
    for (const engine::Node& row : seasonRankPanel.Children()) {
      // Inactive children are passed over, so a row that is already inactive is not pushed to the
      // pool again.
      if (row.Active()) ObjectPool::PushToPoll(row);
    }
  }

 private:
  /// One entry for each of the list, then the player's own, which an answer without it still gets, unranked.
  static void Fill(std::vector<RankItem>& list, const Json& data) {
    // The lists are reused for every answer, so the former entries must go first. The player's
    // entry is added last, because ShowRankItems takes back() as the player's.
    list.clear();
    for (const Json& entry : data["userRankList"].Items()) list.push_back(RankItem::Of(entry));
    list.push_back(RankItem::Of(data["userRankInfo"]));
  }

  // Locks every control here that could start another request, so that the answers of two rankings
  // do not overtake each other.
  void Busy(bool busy) {
    seasonRankLoading.SetActive(busy);
    for (const engine::Toggle& toggle : seasonRankToggles) toggle.SetInteractable(!busy);
    yesterdayRankBtn.SetInteractable(!busy);
  }

  /// A request of today's daily ranking (or yesterday's with `dayBack`) or the season's; the controls come back on
  /// every outcome.
  void Ask(bool daily, std::function<void(const Json&)> shown, int dayBack = 0) {
    Busy(true);
    // The callbacks hold the node and test it before anything else. The window may be gone when
    // the answer comes, and `shown` captures the page's `this`, which must not be used then.
    const engine::Node root = Root();
    QVInterface::Reply answered = [root, shown](const Json& data) {
      if (!root) return;
      shown(data);
      if (auto* page = root.Get<SeasonRankPage>()) page->Busy(false);
    };
    engine::Action failed = [root] {
      if (!root) return;
      if (auto* page = root.Get<SeasonRankPage>()) page->Busy(false);
    };
    if (daily) {
      const int64_t now = TimerManager::NowT();
      // With dayBack 1 the date is taken from the local midnight one day before, which gives
      // yesterday whatever the hour is now.
      const int date = LocalDate(dayBack ? engine::LocalMidnight(now, -dayBack) : now);
      engine::Start(this, QVInterface::GetRankDailyGroup(date, answered, failed));
    } else {
      engine::Start(this, QVInterface::GetRankSort100(answered, failed));
    }
  }

  void OnYesterday() {
    // Any caption other than kYesterday means that yesterday's view is open, so this press leads
    // back to today's ranking.
    if (yesterdayText.GetString("text") != kYesterday) {
      if (!seasonRankToggles.empty()) seasonRankToggles[0].Parent().SetActive(true);
      seasonYesterday.SetActive(false);
      yesterdayText.SetText(kYesterday);
      if (!seasonRankToggles.empty()) {
        seasonRankToggles[0].SetOnSilently(true);
        ShowRankPage(0);
      }
      return;
    }
    HideAllItem();
    if (!seasonRankToggles.empty()) seasonRankToggles[0].Parent().SetActive(false);
    seasonYesterday.SetActive(true);
    seasonRankTip.SetActive(false);
    // Yesterday's ranking is requested until one answer has arrived; later presses draw the kept
    // list, with the avatars already found.
    if (yesterdayRankQueryT) {
      ShowRankItems(yesterdayRankList, true);
      yesterdayText.SetText(kToday);
      return;
    }
    Ask(
        true,
        [this](const Json& data) {
          Fill(yesterdayRankList, data);
          ShowRankItems(yesterdayRankList, true);
          // The flag and the caption change only once the answer is here, so after a failed
          // request the next press asks again.
          yesterdayRankQueryT = true;
          yesterdayText.SetText(kToday);
        },
        1);
  }

  engine::Button passportRankRulesBtn = Find("passportRankRulesBtn");
  engine::ScrollView seasonRankScroll = Find("seasonRankScroll");
  // Members are initialised in the order of their declaration, so seasonRankScroll has to stay
  // above this line, as yesterdayRankBtn has to stay above yesterdayText.
  engine::Node seasonRankPanel = seasonRankScroll.Content();
  std::vector<RankItem> yesterdayRankList;
  std::vector<RankItem> dailyRankList;
  std::vector<RankItem> totalRankList;
  std::vector<engine::Toggle> seasonRankToggles = Root().FindAll<engine::Toggle>("seasonRankToggles");
  engine::Node seasonYesterday = Find("seasonYesterday");
  engine::Template seasonRankItem = Find("seasonRankItem");
  engine::Node seasonPlayerRank = Find("seasonPlayerRank");
  engine::Node seasonRankLoading = Find("seasonRankLoading");
  engine::Node seasonRankTip = Find("seasonRankTip");
  bool yesterdayRankQueryT = false;
  engine::Button yesterdayRankBtn = Find("yesterdayRankBtn");
  engine::Label yesterdayText = yesterdayRankBtn.Find("yesterdayText");
  engine::Node passportRankRulesPage = Find("passportRankRulesPage");
  engine::Button passportRankRulesCloseBtn = Find("passportRankRulesCloseBtn");
};

}  // namespace

SHELLBAY_WINDOW_NAMED(SeasonRankPage, "SeasonRankPage_");
