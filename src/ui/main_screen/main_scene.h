// The main screen's parts, found once in the layout "MainScene": the HUD, the button bars, the two areas, the curtain
// and the page panel under which every window opens. The screen is built on first use, beneath the login screen.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace ui {

/// A button of a bar with its countdown, for the timed offers and events.
struct TimedButton {
  engine::Button button;
  engine::Label countDown;
};

/// The board bar's own buttons; the timed features' copies of their buttons are side entries (side_entries.h). The
/// energy boost is the board's alone (`ChessBoard::Widgets().costMultipleBtn`).
struct BoardCopies {
  engine::Node root;
  engine::Button specialBtn;
  engine::Button taskBtn;
  engine::Button inventoryBtn;
  engine::Button exitBtn;
};

class MainScene final : public engine::Component {
 public:
  explicit MainScene(engine::Node root);

  // ---- The HUD ----
  engine::Node topUI = Find("topUI");
  engine::Node Hud = Find("Hud");
  engine::Node coinBar = Find("coinBar");
  engine::Label energyText = Find("energyText");
  engine::Node energyCountdown = Find("energyCountdown");
  engine::Node stopWatchEffect = Find("stopWatchEffect");
  engine::Label energyTime = Find("energyTime");
  engine::Label coinText = Find("coinText");
  engine::Label gemText = Find("gemText");
  engine::Label levelText = Find("levelText");
  engine::Button levelBtn = Find("levelBtn");
  engine::Button avatarBtn = Find("avatarBtn");
  engine::Image img_avatar = Find("img_avatar");
  engine::Image img_frame = Find("img_frame");
  engine::Image levelProgress = Find("levelProgress");
  engine::Image gemIcon = Find("gemIcon");
  engine::Image energyIcon = Find("energyIcon");
  engine::Node midHud = Find("midHud");
  engine::Node energyAdd = Find("energyAdd");
  engine::Node gemAdd = Find("gemAdd");
  engine::Button shopBtn = Find("shopBtn");
  engine::Node shopLock = shopBtn.Find("shopLock");
  engine::Button gemBtn = Find("gemBtn");
  engine::Button energyBtn = Find("energyBtn");
  engine::Button adCard = Find("adCard");
  engine::Label adCardNum = Find("adCardNum");
  engine::Node cardTip = Find("cardTip");

  // ---- The drop-down menu ----
  engine::Button dropDownBtn = Find("dropDownBtn");
  engine::Node dropDownRedPoint = dropDownBtn.Find("redPoint");
  engine::Button dropDownList = Find("dropDownList");
  engine::Button customerBtn = Find("customerBtn");
  engine::Button settingBtn = Find("settingBtn");
  engine::Button noticeBtn = Find("noticeBtn");
  engine::Button memoirBtn = Find("memoirBtn");
  engine::Button illustratBtn = Find("illustratBtn");
  engine::Button mailBtn = Find("mailBtn");
  engine::Button gameClubBtn = Find("gameClubBtn");
  engine::Button shareBtn = Find("shareBtn");

  // ---- The left bar: the offers kept here; the timed features' buttons are side entries (side_entries.h) ----
  engine::Node leftUI = Find("leftUI");
  engine::Button benefitBtn = leftUI.Find("benefitBtn");
  TimedButton piggyBank = Timed(leftUI, "piggyBankBtn", "piggyBankCountDown");
  engine::Node piggyBankTip = leftUI.Find("piggyBankTip");
  TimedButton shopping = Timed(leftUI, "shoppingBtn", "shoppingCountDown");
  TimedButton tripleGift = Timed(leftUI, "tripleGiftBtn", "tripleGiftCountDown");
  TimedButton levelPack = Timed(leftUI, "levelPackBtn", "levelPackCountDown");

  // ---- The right bar: offers ----
  engine::Node rightUI = Find("rightUI");
  TimedButton starterReward = Timed(rightUI, "starterRewardBtn", "starterRewardCountDown");
  engine::Button trackBtn = rightUI.Find("trackBtn");
  TimedButton monthly = Timed(rightUI, "monthlyBtn", "monthlyCountDown");
  engine::Button growthFundBtn = rightUI.Find("growthFundBtn");
  engine::Button groupBtn = rightUI.Find("groupBtn");
  engine::Button cardBtn = rightUI.Find("cardBtn");
  engine::Label cardCountDown = rightUI.Find("cardCountDown");

  // ---- The bottom bar and the town's story buttons ----
  engine::Node bottomUI = Find("bottomUI");
  engine::Button taskBtn = bottomUI.Find("taskBtn");
  engine::Button enterCookBtn = bottomUI.Find("enterCookBtn");
  engine::Button specialBtn = bottomUI.Find("specialBtn");
  engine::Button communityBtn = bottomUI.Find("communityBtn");
  engine::Node arrow = bottomUI.Find("arrow");

  // ---- The areas, the curtain and the windows ----
  engine::Node buildArea = Find("buildArea");
  engine::Node cookArea = Find("cookArea");
  BoardCopies board = FindBoardCopies(cookArea.Find("boardBar"));
  engine::Node curtain = Find("curtain");
  engine::Node pagePanel = Find("pagePanel");
  /// Above the windows: what a page lifts over itself, such as the currency bar.
  engine::Node liftLayer = Find("liftLayer");

  /// Whether the last curtain has finished; false from the start until the first one ends.
  bool isCurtainFinish = false;
  /// The board is shown, not the town.
  bool inCook = false;

  /// The board's copies: the board's own buttons where its layout has them, else those of `bar`, which then hide.
  static BoardCopies FindBoardCopies(const engine::Node& bar);

 private:
  static TimedButton Timed(const engine::Node& bar, std::string_view button, std::string_view countDown);
};

/// The main screen; built on first use.
MainScene& Scene();
/// Whether it has been built in this run.
bool SceneBuilt();
/// The pointer at the board button swings back and forth, for players before the shop's level.
void StartArrowSwing();

}  // namespace ui
