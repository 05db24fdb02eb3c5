/*
 * Steps the boost setting kept in the board document under "CostMultiple" and carries each change
 * to the pieces, the board's icon and this window. The stored value is an index from 0 to 2, not
 * the factor itself. A tap computes the next index, stores and applies it, then redraws the window
 * from the document. The window itself remembers just the index it opened with, which decides on
 * closing whether the tip rises.
 */
#include "board/boost/cost_multiple_window.h"

#include <fmt/format.h>

#include "board/board_art.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/save/game_data.h"
#include "engine/motion/tween.h"

namespace {

/// The x4 boost opens at this level.
constexpr int kFourfoldLevel = 50;

struct Setting {
  const char* factor;
  const char* tip;
  const char* closeTip;
  const char* picture;
};

// The row number is the stored setting, so the order is fixed: a stored 2 picks the x4 row, whose
// pieces come out two levels higher.
constexpr Setting kSettings[] = {
    {"<sprite=2>x1", "点击开启助力，开启后，产生棋子将消耗更多<sprite=2>，同时生成的棋子等级也会变高", "体力助力关闭",
     "Board/boost_tip_off"},
    {"<sprite=2>x2", "现在产生棋子将消耗2<sprite=2>，生成的棋子等级也会<color=#008AFF>额外+1</color>",
     "2倍体力助力开启", "Board/boost_tip_on"},
    {"<sprite=2>x4", "现在产生棋子将消耗4<sprite=2>，生成的棋子等级也会<color=#008AFF>额外+2</color>",
     "4倍体力助力开启", "Board/boost_tip_on"},
};

const Setting* SettingOf(int multiple) { return multiple >= 0 && multiple <= 2 ? &kSettings[multiple] : nullptr; }

int Multiple() { return GameData::ChessBoard()["CostMultiple"].Int(); }

// The tip that rises from the board after a change: it unfolds upwards, settles, rests and goes.
constexpr float kTipRise = 100;
constexpr float kTipStretch = 1.3f;
constexpr float kTipUpSeconds = 0.4f;
constexpr float kTipSettleSeconds = 0.15f;
constexpr float kTipRestSeconds = 0.75f;

void RiseTip(const Setting& setting) {
  const engine::Node board = ChessBoard::Widgets().root;
  const engine::Node tip = board ? board.TryFind("costMultipleTip") : engine::Node();
  if (!tip) return;
  engine::Label(tip.Find("costMultipleTipTxt")).SetText(setting.closeTip);
  engine::Image(tip.Find("costMultipleTipIcon")).SetSprite(setting.picture);
  tip.SetActive(true);
  // A tip still moving from an earlier close would fight over scale and position, and its last
  // call would hide this one too soon.
  engine::KillTweens(tip);
  const Vec2 anchor = board.WorldPosition();
  tip.SetWorldPosition(anchor);
  tip.SetScale({1, 0});
  engine::Sequence(tip)
      .Then(engine::ScaleYTo(tip, kTipStretch, kTipUpSeconds).Eased(engine::Ease::kInCubic))
      .Then(engine::ScaleTo(tip, 1, kTipSettleSeconds));
  engine::Sequence(tip)
      .Then(engine::MoveWorldTo(tip, anchor + Vec2{0, kTipRise}, kTipUpSeconds).Eased(engine::Ease::kInCubic))
      .Then(engine::MoveWorldTo(tip, anchor, kTipSettleSeconds))
      .Wait(kTipRestSeconds)
      .Call([tip] { tip.SetActive(false); });
}

}  // namespace

// At level 49 the taps go 0, 1, 0; at level 50 they go 0, 1, 2, 0. An unknown value comes back
// unchanged.
int NextCostMultiple(int current, int level) {
  switch (current) {
    case 0:
      return 1;
    case 1:
      return level < kFourfoldLevel ? 0 : 2;
    case 2:
      return 0;
    default:
      return current;
  }
}

void ChangeCostMultiple(int multiple) {
  GameData::ChessBoard().Set("CostMultiple", multiple);
  for (Slot* slot : ChessBoard::Board().slots) {
    // An empty cell needs nothing: a piece that comes later reads the setting from the document in
    // Chess::Refresh.
    if (slot->isEmpty()) continue;
    slot->chess->ChangeCostMultiple(multiple);
    slot->RefreshProduceTipsAni();
  }
  GameData::SaveBoard();
  if (const engine::Image icon = ChessBoard::Widgets().costMultipleIcon) {
    icon.SetSprite(BoardArt::CostMultipleSprite(multiple));
  }
}

CostMultipleWindow::CostMultipleWindow(engine::Node root) : BaseWindow(std::move(root)) {
  costMultipleChangeBtn.OnClick([this] { Switch(); });
}

void CostMultipleWindow::RefreshWindow() {
  const int multiple = Multiple();
  const Setting* setting = SettingOf(multiple);
  if (!setting) return;
  costMultipleChangeIcon.SetSprite(BoardArt::CostMultipleSprite(multiple));
  costMultipleRefresh.SetSprite(fmt::format("Board/boost_show{}", multiple));
  costMultipleBtnTxt.SetText(setting->factor);
  costMultipleTip.SetText(setting->tip);
}

void CostMultipleWindow::ActionWhenOpenWindow(const ui::WindowArgs&) {
  origin = Multiple();
  RefreshWindow();
}

void CostMultipleWindow::Switch() {
  ChangeCostMultiple(NextCostMultiple(Multiple(), GameData::PlayerData()["Level"].Int()));
  spine.SetActive(true);
  spine.Play("idle1");
  RefreshWindow();
}

void CostMultipleWindow::ActionWhenCloseWindow() {
  BaseWindow::ActionWhenCloseWindow();
  const int multiple = Multiple();
  // Taps that come full circle, such as 0, 1, 0, count as no change and raise no tip.
  if (multiple == origin) return;
  if (const Setting* setting = SettingOf(multiple)) RiseTip(*setting);
}

SHELLBAY_WINDOW(CostMultipleWindow);
