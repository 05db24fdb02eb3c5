// The surfing activity's window: five tracks with a surfer each, the moves since the window was last shown played
// back, the three prize chests set beside the three leading surfers, and once the player's surfer is at the line the
// result panel whose button claims the prize of the player's place.
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "activities/board_activity/activity_pages.h"
#include "activities/board_activity/activity_slot.h"
#include "activities/board_activity/surfing_race.h"
#include "board/board_art.h"
#include "core/clock/time_helpers.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

constexpr const char* kGuide = "surfing";
constexpr const char* kType = "Surfing";
// The surfers' travel time. The chests' reveal waits kRevealAfter, of equal length, so a change to
// one needs the other changed too, or chests come up while surfers still move.
constexpr float kMoveSeconds = 2;
constexpr float kRevealAfter = 2;
constexpr float kPanelSeconds = 0.5f;
constexpr float kDetailSeconds = 0.2f;
// Added to the clicked chest's position to place the prize panel.
const Vec2 kDetailOffset{-26, 58};
constexpr float kDetailMargin = 12;
// Half the prize panel's width at full scale, used with the margin to keep it on the screen.
constexpr float kDetailHalfWidth = 150;
/// The chests of places 0, 1 and 2.
constexpr std::array<const char*, 3> kChestNames = {"jin", "yin", "tong"};

// Reads the save anew at each call, so a callback that runs after an animation sees the coins of
// that moment.
Json Racer(int index) { return GameData::PlayerData()["Surfing"][index]; }

/// One track: its surfer, bar, mask and the place where a chest stands.
class SurfTrack {
 public:
  explicit SurfTrack(const engine::Node& root)
      : progress(root.Find("progress")),
        img_nameBg(root.Find("img_nameBg")),
        tmp_name(root.Find("tmp_name")),
        tmp_num(root.Find("tmp_num")),
        rect_mask(root.Find("rect_mask")),
        tran_award(root.Find("tran_award")),
        spine_character(root.Find("spine_character")) {
    // Plate 0 is the player's name plate and plate 1 everyone else's.
    for (const engine::Node& plate : root.FindAll("spr_bgs")) spr_bgs.push_back(engine::Image(plate).GetSprite());
  }

  // Puts the track at its starting look: idle surfer, empty bar, full mask, but the coins of the
  // save as its number. PlayMoveAnim then moves it from there.
  void Init(int racer, bool isSelf) {
    index = racer;
    // A slide still running from an earlier showing would go on changing the values set below.
    engine::KillTweens(progress);
    engine::KillTweens(rect_mask);
    if (spr_bgs.size() >= 2) img_nameBg.SetSprite(spr_bgs[isSelf ? 0 : 1]);
    tmp_name.SetText(isSelf ? "你" : "冲浪协会成员");
    // Serves both as skin and as the ending of animation names, as in "idle_cheng".
    character = isSelf ? "cheng" : "luse";
    spine_character.SetSkin(character);
    spine_character.Play("idle_" + character, engine::Loop::kForever);
    tmp_num.SetText(std::to_string(Racer(index)["coin"].Int()));
    rect_mask.SetNumber("fill", 1);
    progress.SetValue(0);
  }

  // Moves the surfer to its share of the line, with the bar and the mask changing in opposite
  // directions.
  void PlayMoveAnim() {
    const int coin = Racer(index)["coin"].Int();
    // At least 1, so that a line of 0 does not divide by zero.
    const float line = static_cast<float>(std::max(SurfingRace::Line(), 1));
    tmp_num.SetText(std::to_string(coin));
    spine_character.Play("chong_" + character, engine::Loop::kForever);
    engine::KillTweens(progress);
    engine::KillTweens(rect_mask);
    // With 30 coins and a line of 120 the mask goes to 0.75 while the bar goes to 0.25. Both use
    // the same time and ease, which keeps the mask's edge in step with the bar.
    engine::FillTo(rect_mask, 1 - static_cast<float>(coin) / line, kMoveSeconds).Eased(engine::Ease::kInCubic);
    // Copies for the callback, which therefore does not depend on the track object when the slide
    // ends.
    const engine::Skeleton surfer = spine_character;
    const std::string skin = character;
    const int racer = index;
    engine::SlideTo(progress, static_cast<float>(coin) / line, kMoveSeconds)
        .Eased(engine::Ease::kInCubic)
        .OnDone([surfer, skin, racer] {
          // Short of the line the surfer goes back to its idle; at the line it plays "dida_" once
          // first.
          if (Racer(racer)["coin"].Int() < SurfingRace::Line()) {
            surfer.Play("idle_" + skin, engine::Loop::kForever);
          } else {
            surfer.Play("dida_" + skin);
            surfer.Queue("idle_" + skin, engine::Loop::kForever);
          }
        });
  }

  engine::Node AwardPlace() const { return tran_award; }

 private:
  engine::Slider progress;
  engine::Image img_nameBg;
  engine::Label tmp_name;
  engine::Label tmp_num;
  engine::Image rect_mask;
  engine::Node tran_award;
  engine::Skeleton spine_character;
  std::vector<std::string> spr_bgs;
  int index = 0;
  std::string character = "luse";
};

/// One prize chest, of the place `rank`.
class SurfAward {
 public:
  explicit SurfAward(const engine::Node& root)
      : root(root), btn_detail(root.Find("btn_detail")), spine_treasure(root.Find("spine_treasure")) {}

  void Init(int place) {
    rank = place;
    // Places beyond the third would take the last name, "tong".
    treasureName = kChestNames[static_cast<size_t>(std::clamp<int>(place, 0, kChestNames.size() - 1))];
    spine_treasure.SetSkin(treasureName);
    // A chest stays hidden until SetIdle or UpdatePos gives it a position.
    Hide();
  }
  /// Comes up at the place: "chuxian_" once, then its idle.
  void UpdatePos(Vec2 position) {
    Place(position);
    spine_treasure.Play("chuxian_" + treasureName);
    spine_treasure.Queue("idle_" + treasureName, engine::Loop::kForever);
  }
  // The same place without the entrance, for a showing in which nothing has moved.
  void SetIdle(Vec2 position) {
    Place(position);
    spine_treasure.Play("idle_" + treasureName, engine::Loop::kForever);
  }
  void Hide() const { root.SetActive(false); }

  engine::Button Detail() const { return btn_detail; }
  int Rank() const { return rank; }

 private:
  void Place(Vec2 position) const {
    // Undoes Hide, so both ways of showing a chest go through here.
    root.SetActive(true);
    root.SetWorldPosition(position);
  }

  engine::Node root;
  engine::Button btn_detail;
  engine::Skeleton spine_treasure;
  int rank = 0;
  std::string treasureName = "jin";
};

}  // namespace

class SurfingPage final : public ui::BaseWindow {
 public:
  explicit SurfingPage(engine::Node root) : BaseWindow(std::move(root)) {
    for (const engine::Node& track : trans_boats.Children()) surfTracks.emplace_back(track);
    for (const engine::Node& chest : trans_rankAwards.Children()) surfAwards.emplace_back(chest);
    for (size_t r = 0; r < surfAwards.size(); ++r) {
      // The handler keeps the index and looks the chest up when clicked, so it uses the rank and
      // position the chest has then, wherever the reveal has put it.
      surfAwards[r].Detail().OnClick(
          [this, r] { OnAwardShow(surfAwards[r].Rank(), surfAwards[r].Detail().WorldPosition()); });
    }
    for (const engine::Node& slot : surfingAwardPanel.FindAll("surfingAwards")) surfingAwards.push_back(slot);
    btn_getRankAward.OnClick([this] { OnGetRankAwardClick(); });
    surfingRulesBtn.OnClick([this] { ShowRulesPage(); });
    surfingRulesCloseBtn.OnClick([this] { UIManager::ChangePage(surfingRulesPage, false); });
    surfingStartBtn.OnClick([this] { ActivityPages::StartButton(firstPop, closeBtn); });
    // Closes the prize panel: the blocker goes off at once, and any opening animation is stopped
    // before the panel shrinks.
    surfingBlocker.OnClick([this] {
      surfingBlocker.SetActive(false);
      engine::KillTweens(surfingAwardPanel);
      engine::ScaleTo(surfingAwardPanel, 0, kDetailSeconds);
    });
    surfingBlocker.SetActive(false);
    // The panel is hidden by scale, not by SetActive, so OnAwardShow only has to scale it up.
    surfingAwardPanel.SetScale(0);
    tran_gameOver.SetActive(false);
    // Only a race that runs has a stage to draw.
    if (BoardActivity::Runs(kType)) RefreshWindow();
  }

  void RefreshWindow() override {
    // The stage's line and text below have a meaning only while the race runs.
    if (!BoardActivity::Runs(kType)) return;
    const int step = GameData::PlayerData()["Activity"]["step"].Int();
    const int line = SurfingRace::Line();
    tmp_target.SetText(std::to_string(line));
    surfingStateTxt.SetText(fmt::format("阶段{}", step + 1));
    // The gap in the title holds the surfing token, which is what the race counts.
    tmp_titleTarget.SetText(fmt::format("率先赚到<sprite=Piece/3620>x{}，赢得赛段奖励！", line));
    // In this activity the node's "coin" is the index of the player's track, not an amount; the
    // racers' coins are in "Surfing".
    const int own = GameData::PlayerData()["Activity"]["coin"].Int();
    for (size_t k = 0; k < surfTracks.size(); ++k) surfTracks[k].Init(static_cast<int>(k), static_cast<int>(k) == own);
    // Chest r stands for place r. This also hides the chests until CheckAnim places them.
    for (size_t r = 0; r < surfAwards.size(); ++r) surfAwards[r].Init(static_cast<int>(r));
  }

  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    ActivityPages::ResetEntryButton();
    ActivityPages::GuideStep(kGuide, 1);
    const ActivityPages::Opening opening = ActivityPages::ReadOpening(args);
    firstPop = opening.firstPop;
    // The ended view hides this parent, so it is shown again before the case is chosen.
    surfingCountDown.Parent().SetActive(true);
    const int stages = BoardActivity::Stages(kType).Size();
    // The arguments describe the moment the opening was asked for and Runs the present state; the
    // race is drawn if both still hold.
    if (opening.running && opening.stage < stages && BoardActivity::Runs(kType)) {
      surfingBegin.SetActive(true);
      surfingStartBtn.SetActive(true);
      surfingStateTxt.Parent().SetActive(true);
      surfingNotice.SetActive(false);
      // Comes after the race's parts are shown, and may end in the result panel.
      CheckAnim();
      return;
    }
    surfingBegin.SetActive(false);
    surfingStartBtn.SetActive(false);
    surfingStateTxt.Parent().SetActive(false);
    surfingNotice.SetActive(true);
    // A result panel left from an earlier opening must not cover the notice or the ended view.
    tran_gameOver.SetActive(false);
    const bool notice = opening.stage == -1 && !opening.running;
    surfingTip.SetText(notice ? "即将开始" : "活动结束");
    surfingNoticeTip.SetActive(notice);
    // Before the start the countdown stays, running to the start; after the end there is nothing
    // left to count.
    if (!notice) surfingCountDown.Parent().SetActive(false);
  }

  void ActionWhenCloseWindow() override {
    ActivityPages::AfterClose(firstPop, kGuide);
    firstPop = false;
  }

  void RefreshTime() override {
    const Json activity = GameData::PlayerData()["Activity"];
    const int64_t now = TimerManager::NowT();
    const int64_t startT = activity["startT"].Long();
    // Counts to "startT" before the start and to "endT" from then on.
    surfingCountDown.SetText(TimerManager::RefreshTimer((now < startT ? startT : activity["endT"].Long()) - now));
  }

  /// Plays the race's moves since the last look, then brings the chests up one after another and, with the player
  /// at the line, the result; without moves it only places the chests.
  void CheckAnim() {
    const Json racers = GameData::PlayerData()["Surfing"];
    bool anyMoved = false;
    for (int i = 0; i < racers.Size(); ++i) anyMoved = anyMoved || racers[i]["coin"].Int() != 0;
    // With every racer at 0 coins there is no move to play, so a flag set earlier is dropped and
    // the chests are just placed.
    if (!anyMoved) SurfingRace::SetPointChange(false);
    if (!SurfingRace::PointChange()) {
      for (size_t i = 0; i < surfAwards.size(); ++i) {
        // If no track holds the place, the node is empty and the chest is left as it is.
        if (const engine::Node place = PlaceOfRank(static_cast<int>(i))) surfAwards[i].SetIdle(place.WorldPosition());
      }
      // A finished player who looks again may claim at once.
      if (SurfingRace::PlayerFinished()) OpenGameOver(SurfingRace::Player()["rank"].Int());
      return;
    }
    // Blocks the screen for the whole playback. The last call of the sequence takes the block away
    // again, so no step may be added that ends the sequence before it.
    LoadingPage::ShowBlock(true);
    // Cleared before playing, so the next look does not play the same moves again.
    SurfingRace::SetPointChange(false);
    for (SurfAward& chest : surfAwards) chest.Hide();
    for (SurfTrack& track : surfTracks) track.PlayMoveAnim();
    engine::Sequence reveal(Root());
    // With three chests the steps fall at 2, 3 and 4 seconds, and at 5 seconds the block goes and
    // the result may open.
    reveal.Wait(kRevealAfter);
    for (size_t i = 0; i < surfAwards.size(); ++i) {
      // The index is captured by value because the call runs after the loop has ended; the place
      // is looked up at that time too.
      reveal.Call([this, i] {
        if (const engine::Node place = PlaceOfRank(static_cast<int>(i))) surfAwards[i].UpdatePos(place.WorldPosition());
      });
      reveal.Wait(treasureTime);
    }
    reveal.Call([this] {
      LoadingPage::ShowBlock(false);
      if (SurfingRace::PlayerFinished()) OpenGameOver(SurfingRace::Player()["rank"].Int());
    });
  }

  // Shows the result for a place counted from 0, provided the current stage has a prize for it.
  void OpenGameOver(int rank) {
    curRank = rank;
    const Json prizes = BoardActivity::Stages(kType)[GameData::PlayerData()["Activity"]["step"].Int()]["rewards"];
    // With three prizes, places 0 to 2 open the panel and place 3 leaves it closed.
    if (rank < 0 || rank >= prizes.Size()) return;
    tmp_rank.SetText(fmt::format("第{}名", rank + 1));
    const std::string name = kChestNames[static_cast<size_t>(std::min<int>(rank, kChestNames.size() - 1))];
    spine_rank.SetSkin(name);
    spine_rank.Play("lingjiang_" + name);
    // The name followed by "2" is the looping part, as in "lingjiang_jin" once and then
    // "lingjiang_jin2".
    spine_rank.Queue("lingjiang_" + name + "2", engine::Loop::kForever);
    tran_gameOver.SetActive(true);
    const engine::Node body = gameOverBody;
    if (body) {
      engine::KillTweens(body);
      // Starts from nothing each time, so a panel opened again pops in anew.
      body.SetScale(0);
      engine::ScaleTo(body, 1, kPanelSeconds);
    }
  }

  // Hides the result, claims the prize, then closes the window through its own button, so closing
  // takes the same path as a player's click. The claim stays before the click, while the window is
  // still open.
  void OnGetRankAwardClick() {
    tran_gameOver.SetActive(false);
    gameOverBody.SetScale(0);
    SurfingRace::Claim();
    if (const engine::Button close = closeBtn) close.Click();
  }

  void OnAwardShow(int rank, Vec2 position) {
    surfingBlocker.SetActive(true);
    // Beside the chest, but kept on the screen: the last lane's chests stand at its edge.
    Vec2 at = position + kDetailOffset;
    const engine::Rect screen = Root().WorldRect();
    // Its size at full scale: it pops in from nothing.
    const float half = kDetailHalfWidth + kDetailMargin;
    // With a screen from 0 to 1000 and half = 150 + 12 = 162, x is kept between 162 and 838. On a
    // screen 300 wide the upper bound would be 138; the max raises it to 162, since std::clamp
    // needs its bounds in order.
    at.x = std::clamp(at.x, screen.min.x + half, std::max(screen.min.x + half, screen.max.x - half));
    surfingAwardPanel.SetWorldPosition(at);
    // A shrinking still under way from the blocker's click would otherwise work against the
    // opening below.
    engine::KillTweens(surfingAwardPanel);
    const int step = GameData::PlayerData()["Activity"]["step"].Int();
    // Prizes are found by stage, then by place, which gives the list of items in that chest.
    const Json prizes = BoardActivity::Stages(kType)[step]["rewards"][rank];
    for (size_t i = 0; i < surfingAwards.size(); ++i) {
      const engine::Image slot = surfingAwards[i];
      const bool shown = static_cast<int>(i) < prizes.Size();
      slot.SetActive(shown);
      // Slots beyond the prize list are hidden and need no picture or count.
      if (!shown) continue;
      slot.SetSprite(BoardArt::PieceSprite(prizes[static_cast<int>(i)]["id"].Int()));
      if (const engine::Label count = slot.TryFind("count")) {
        count.SetText(fmt::format("x{}", prizes[static_cast<int>(i)]["count"].Int()));
      }
    }
    // Scaled up after the slots are filled, so the panel does not appear with the last chest's
    // prizes.
    engine::ScaleTo(surfingAwardPanel, 1, kDetailSeconds);
  }

  void ShowRulesPage() {
    // The guide moves to step 2 only if it is showing; the rules open either way.
    if (GuidePage::isGuiding()) {
      ActivityPages::GuideStep(kGuide, 2);
      MyExtensionMethod::ResetCanvasSort(surfingRulesBtn);
    }
    ActivityPages::ShowInstructions(surfingRulesPage);
  }

 private:
  /// The chest place of the track whose surfer holds `rank`.
  engine::Node PlaceOfRank(int rank) const {
    const Json racers = GameData::PlayerData()["Surfing"];
    // Bounded by both lists, so a saved racer without a track is not looked up.
    for (int j = 0; j < racers.Size() && j < static_cast<int>(surfTracks.size()); ++j) {
      if (racers[j]["rank"].Int() == rank) return surfTracks[static_cast<size_t>(j)].AwardPlace();
    }
    // An empty node tells the callers that nobody holds the place, and they test for it.
    return {};
  }

  engine::Label tmp_target = Find("tmp_target");
  engine::Label tmp_titleTarget = Find("tmp_titleTarget");
  engine::Label surfingStateTxt = Find("surfingStateTxt");
  engine::Label surfingTip = Find("surfingTip");
  engine::Node trans_boats = Find("trans_boats");
  engine::Node trans_rankAwards = Find("trans_rankAwards");
  engine::Label surfingCountDown = Find("surfingCountDown");
  engine::Button surfingStartBtn = Find("surfingStartBtn");
  engine::Node surfingNotice = Find("surfingNotice");
  engine::Node surfingBegin = Find("surfingBegin");
  engine::Node surfingNoticeTip = Find("surfingNoticeTip");
  engine::Node surfingAwardPanel = Find("surfingAwardPanel");
  engine::Button surfingBlocker = Find("surfingBlocker");
  engine::Node tran_gameOver = Find("tran_gameOver");
  engine::Node gameOverBody = Find("gameOverBody");
  engine::Label tmp_rank = Find("tmp_rank");
  engine::Button btn_getRankAward = Find("btn_getRankAward");
  engine::Skeleton spine_rank = Find("spine_rank");
  engine::Button surfingRulesBtn = Find("surfingRulesBtn");
  engine::Node surfingRulesPage = Find("surfingRulesPage");
  engine::Button surfingRulesCloseBtn = Find("surfingRulesCloseBtn");
  // Filled in the constructor and not resized later; the click handlers and the reveal refer to
  // the chests by index.
  std::vector<SurfTrack> surfTracks;
  std::vector<SurfAward> surfAwards;
  std::vector<engine::Node> surfingAwards;
  int curRank = 0;
  // Seconds between one chest and the next in the reveal, and between the last chest and the end
  // of the block.
  float treasureTime = 1;
  bool firstPop = false;
};

SHELLBAY_WINDOW(SurfingPage);
