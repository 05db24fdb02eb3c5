/*
 * Runs the pages of a special order from the "step" number in the board document's "Special" node,
 * which selects the entry in the special table and the pictures. The introduction closes itself
 * and then starts the story; the confirmation page shows the reward and the goods, and its closing
 * is what hands out the order. The reward page only displays. With a step outside the table the
 * pages open without filling in their texts and pictures.
 */
#include "board/story/special_pages.h"

#include <fmt/core.h>

#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "board/story/board_story.h"
#include "core/clock/timer_manager.h"
#include "core/config/game_config.h"
#include "core/feedback/game_util.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "engine/motion/routine.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/main_scene.h"

namespace {

/// The analytics page number of the step's introduction.
constexpr int kSpecialPageNumber = 111;
/// Step 2's order comes from the oven: its confirmation brings the oven that makes its goods.
constexpr int kOvenStep = 2;
constexpr int kOvenPiece = 6600;

Json Special() { return GameData::ChessBoard()["Special"]; }
int Step() { return Special()["step"].Int(); }
bool StepInTable() { return Step() >= 0 && Step() < GameConfig::Table().specialTable.Size(); }
// Callers check StepInTable first, as the step is used here as an index without a test.
Json Entry() { return GameConfig::Table().specialTable[Step()]; }

// Prefers the page's own close button, so that closing from here takes the same path as a tap on
// it; a layout without one closes the window directly.
void ClickClose(const engine::Button& closeBtn, ui::BaseWindow& window) {
  if (closeBtn) {
    closeBtn.Click();
  } else {
    window.CloseWindow();
  }
}

}  // namespace

// ---- The step's introduction ----

SpecialPage::SpecialPage(engine::Node root) : BaseWindow(std::move(root)) {
  specialStartBtn.OnClick([this] {
    ClickClose(closeBtn, *this);
    // The page is closed before the story starts.
    BoardStory::ShowSpecialStory();
  });
}

void SpecialPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  QVInterface::PushEvent("ShowPage", kSpecialPageNumber, -1);
  if (!StepInTable()) return;
  specialTitle.SetText(Entry()["title"].String());
  specialPicture.SetSprite(fmt::format("Special/Special_{}", Step()));
}

// ---- Handing out the order ----

SpecialConfirmPage::SpecialConfirmPage(engine::Node root) : BaseWindow(std::move(root)) {
  specialConfirmBtn.OnClick([this] { ClickClose(closeBtn, *this); });
}

void SpecialConfirmPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  if (!StepInTable()) return;
  // For step 2 this is piece 5300 + 2 = 5302.
  specialReward.SetSprite(orders::PieceSprite(kSpecialRewardPiece + Step()));
  const std::vector<int> goods = Entry()["order"].Ints();
  // One icon is made for each of the goods, so the same index serves both lists below.
  const std::vector<engine::Node> icons = goodsItem.Fill(specialGoods, static_cast<int>(goods.size()));
  for (size_t i = 0; i < goods.size(); ++i) {
    engine::Image(icons[i]).SetSprite(orders::PieceSprite(goods[i]));
    orders::ShowLevelBadge(icons[i], goods[i]);
  }
}

// The order is handed out here and not in the button's handler, so it doesn't depend on which
// control closed the page.
void SpecialConfirmPage::ActionWhenCloseWindow() {
  // Read before the confirmation, so the flying picture belongs to the step that was just
  // confirmed.
  const int step = Step();
  GameData::ConfirmSpecialOrder();
  // Only the visible part depends on the main scene; the order has already been issued by now.
  if (ui::SceneBuilt()) {
    ui::MainScene& scene = ui::Scene();
    // The step has two entry buttons, one on the main scene and one on the board, and both have to
    // go.
    scene.specialBtn.SetActive(false);
    scene.board.specialBtn.SetActive(false);
    // On the clock's scope: the page is gone long before the picture arrives.
    engine::Start(TimerManager::Scope(),
                  GameUtil::ShowSpecialOrderAni(orders::PieceSprite(kSpecialRewardPiece + step),
                                                specialOrder.WorldPosition(), scene.enterCookBtn));
  }
}

// ---- What serving brings ----

SpecialRewardPage::SpecialRewardPage(engine::Node root) : BaseWindow(std::move(root)) {
  specialRewardStartPage.OnClick([this] { ClickClose(closeBtn, *this); });
}

void SpecialRewardPage::ActionWhenOpenWindow(const ui::WindowArgs&) {
  if (!StepInTable()) return;
  specialRewardText.SetText(Entry()["content"].String());
  rewardIcon.SetSprite(orders::PieceSprite(kSpecialRewardPiece + Step()));
}

namespace GameData {

void ConfirmSpecialOrder() {
  const Json special = ChessBoard().Ensure("Special");
  special.Set("stage", 0);
  if (special["step"].Int() == kOvenStep) {
    AddReward(Json::Array({Json::Object({{"id", kOvenPiece}, {"count", 1}})}), kClaimedBanner, kGrantSource);
  }
  OrderController::IssueSpecialOrder();
  // Saving comes last, after the stage is set and the order issued.
  SaveBoard();
}

}  // namespace GameData

SHELLBAY_WINDOW_NAMED(SpecialPage, "SpecialPage_");
SHELLBAY_WINDOW_NAMED(SpecialConfirmPage, "SpecialConfirmPage_");
SHELLBAY_WINDOW(SpecialRewardPage);
