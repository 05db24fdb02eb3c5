// Bingo's page: the card of 25 wanted pieces, the hand-in's confirmation, the curtain between two cards, and the
// rules and detail panels; and the notice of its start and end.
#include <fmt/core.h>

#include <vector>

#include "activities/bingo/bingo_card.h"
#include "activities/bingo/bingo_week.h"
#include "activities/bingo/bingo_widget.h"
#include "activities/week_slot.h"
#include "core/shared/utility.h"
#include "engine/motion/ease.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/widgets.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/tutorial/feature_guide.h"
#include "ui/tutorial/guide_page.h"
#include "ui/widgets/reward_row.h"
#include "ui/window_registry.h"

namespace {

const char* const kGuide = "bingo";

/// One cell: the wanted piece's picture, the hand-in button while the board has the piece, and the stamp. The stamp
/// is laid over the cell the first time it is handed in or stamped: a new card shows none.
class BingoChess final : public engine::Component {
 public:
  explicit BingoChess(engine::Node root) : Component(std::move(root)) {}

  void Setup(int at, std::function<void(int, bool)> action) {
    index = at;
    icon.OnClick([action, at] { action(at, false); });
    submitBtn.OnClick([action, at] { action(at, true); });
  }

  void ShowOpen(int pieceId) {
    icon.SetActive(true);
    iconImage.SetSprite(ui::RewardRow::CataloguePicture(pieceId));
    if (spine) {
      spine.Clear();
      spine.SetActive(false);
    }
    const bool matching = BingoCard::CheckSubmit(pieceId);
    submitBtn.SetActive(matching);
    icon.SetInteractable(!matching);
  }

  /// Handed in (`line` false) or part of a full line; `fresh` plays the stamp, otherwise the cell rests stamped.
  void ShowDone(bool line, bool fresh) {
    icon.SetActive(false);
    submitBtn.SetActive(false);
    if (!spine) spine = engine::Instantiate("BingoCellStamp", Root());
    spine.SetActive(true);
    const std::string clip = line ? "bingo" : "nobingo";
    spine.Play(fresh ? clip : clip + "_idle", engine::Loop::kOnce);
  }

  int index = -1;

 private:
  engine::Button icon = Find("icon");
  engine::Image iconImage = Find("iconImage");
  engine::Button submitBtn = Find("submitBtn");
  engine::Skeleton spine;
};

class BingoPage final : public ui::BaseWindow {
 public:
  explicit BingoPage(engine::Node root) : BaseWindow(std::move(root)) {
    for (const engine::Node& slot : slotPanel.Children()) slots.emplace_back(slot);
    for (const engine::Node& cell : chessPanel.Children()) {
      BingoChess& view = cell.Add<BingoChess>();
      view.Setup(static_cast<int>(chess.size()), [this](int index, bool enough) { CheckBingo(index, enough); });
      chess.push_back(&view);
    }
    bingoStartBtn.OnClick([this] {
      if (ui::SceneBuilt() && ui::Scene().buildArea.Active()) ui::Scene().enterCookBtn.Click();
      CloseWindow();
    });
    bingoCurtainBtn.OnClick([this] { OpenCurtain(); });
    bingoRulesBtn.OnClick([this] {
      MyExtensionMethod::ResetCanvasSort(bingoRulesBtn);
      BuildOnce(bingoRulesPage, "BingoRulesPanel", "bingoRulesCloseBtn");
      UIManager::ChangePage(bingoRulesPage, true);
      if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 2, {});
      PlayRules();
    });
    bingoDetailBtn.OnClick([this] {
      BuildOnce(bingoDetailPage, "BingoDetailPanel", "bingoDetailCloseBtn");
      UIManager::ChangePage(bingoDetailPage, true);
    });
    for (const engine::Node& page : {confirmPage, bingoRulesPage, bingoDetailPage}) page.SetActive(false);
    HideCurtain();
  }

  void ActionWhenOpenWindow(const ui::WindowArgs&) override {
    MyExtensionMethod::ResetCanvasSort(ui::SideEntryButton("bingoBtn"));
    if (guide::FeatureGuideRuns(kGuide)) GuidePage::CheckFeatureGuide(kGuide, 1, bingoRulesBtn);
    RefreshWindow();
    if (WeekSlot::NodeOf(BingoWeek::kPrefix)["curtain"].Bool()) LowerCurtain(false);
  }

  void RefreshWindow() override {
    const Json node = WeekSlot::NodeOf(BingoWeek::kPrefix);
    if (node.Empty()) return;
    const int cards = BingoCard::Cards().Size();
    bingoStep.SetText(fmt::format("第{}/{}轮", std::min(node["step"].Int() + 1, cards), cards));
    const Json state = node["state"];
    for (size_t i = 0; i < chess.size() && i < slots.size(); ++i) {
      const int at = static_cast<int>(i);
      const int cell = state[at].Int();
      slots[i].SetSprite(cell > 0 ? kSlotSprites[2] : kSlotSprites[i % 2]);
      if (cell > 0) {
        chess[i]->ShowDone(cell == 2, false);
      } else {
        chess[i]->ShowOpen(BingoCard::WantedPiece(node, at));
      }
    }
    ShowProgress(BingoCard::FilledCount(state));
  }

  void ActionWhenCloseWindow() override { bingoCurtainBtn.Lower(); }

 protected:
  void OnDestroy() override {
    if (bingoCurtainBtn) bingoCurtainBtn.Lower();
    // The week's end takes the page down while a full card may still hold every touch behind its curtain.
    if (holdsBlock || opening) LoadingPage::ShowBlock(false);
    BaseWindow::OnDestroy();
  }

 private:
  static constexpr const char* kSlotSprites[] = {"Bingo/cell_a", "Bingo/cell_b", "Bingo/cell_done"};

  void ShowProgress(int filled) {
    bingoProgress.SetValue(static_cast<float>(filled) / BingoCard::kCells);
    bingoProgressTxt.SetText(fmt::format("{}/{}", filled, BingoCard::kCells));
    ChessBoard::RefreshBingoProgress(filled);
  }

  /// What handing the cell in would pay; accepted only through the hand-in button of a matching cell.
  void CheckBingo(int index, bool engouh) {
    const BingoCard::Preview preview = BingoCard::PreviewCell(index, engouh);
    if (preview.index < 0) return;
    if (BuildOnce(confirmPage, "BingoConfirmPanel", "confirmCloseBtn")) {
      confirmIcon = confirmPage.Find("confirmIcon");
      confirmStartBtn = confirmPage.Find("confirmStartBtn");
      confirmRewards = confirmPage.Find("confirmRewards");
    }
    confirmIcon.SetSprite(ui::RewardRow::CataloguePicture(preview.id));
    UIManager::ChangePage(confirmPage, true);
    const std::vector<engine::Node> lines = confirmRewards.Children();
    if (!lines.empty() && lines[0].ChildCount() >= 2) {
      engine::Label(lines[0].Children()[1]).SetText(fmt::format("x{}", preview.price));
    }
    for (int k = 1; k < static_cast<int>(lines.size()); ++k) {
      const Json reward = preview.rewards[k - 1];
      lines[k].SetActive(reward.IsObject());
      if (!reward.IsObject() || lines[k].ChildCount() < 2) continue;
      engine::Image(lines[k].Children()[0]).SetSprite(ui::RewardRow::CataloguePicture(reward["id"].Int()));
      engine::Label(lines[k].Children()[1]).SetText(fmt::format("x{}", reward["count"].Int()));
    }
    confirmStartBtn.SetInteractable(engouh);
    confirmStartBtn.RemoveListeners();
    if (engouh) confirmStartBtn.OnClick([this, preview] { Accept(preview); });
  }

  void Accept(const BingoCard::Preview& preview) {
    const Vec2 from = chess[static_cast<size_t>(preview.index)]->Root().WorldPosition();
    const Json before = WeekSlot::NodeOf(BingoWeek::kPrefix)["state"].Clone();
    // Shut at once: the fade of a sub-page ends by lifting the touch block, which a full card must keep.
    confirmPage.SetActive(false);
    const BingoCard::Outcome outcome = BingoCard::Submit(preview, from);
    if (outcome == BingoCard::Outcome::kNothing || outcome == BingoCard::Outcome::kAllCards) return;
    // The cells stamped now: the one handed in, and every cell of the lines that it completed.
    const std::vector<int> lines = LineCells(preview.index, BingoCard::CountLines(before, preview.index));
    slots[static_cast<size_t>(preview.index)].SetSprite(kSlotSprites[2]);
    chess[static_cast<size_t>(preview.index)]->ShowDone(false, true);
    for (const int cell : lines) {
      slots[static_cast<size_t>(cell)].SetSprite(kSlotSprites[2]);
      chess[static_cast<size_t>(cell)]->ShowDone(true, true);
    }
    if (outcome == BingoCard::Outcome::kCardFull) {
      holdsBlock = true;
      for (BingoChess* cell : chess) cell->ShowDone(true, true);
      engine::After(Root(), BingoCard::kCurtainDelay, [this] { LowerCurtain(true); });
      return;
    }
    RefreshOpenCells();
  }

  static std::vector<int> LineCells(int index, const BingoCard::LineCounts& count) {
    std::vector<int> cells;
    const int side = BingoCard::kSide;
    for (int i = 0; i < side; ++i) {
      if (count[0] >= side) cells.push_back(index - index % side + i);
      if (count[1] >= side) cells.push_back(index % side + side * i);
      if (count[2] >= side) cells.push_back(6 * i);
      if (count[3] >= side) cells.push_back(4 + 4 * i);
    }
    return cells;
  }

  /// The open cells test the board again: a piece handed in may have been the board's only one of its kind.
  void RefreshOpenCells() {
    const Json node = WeekSlot::NodeOf(BingoWeek::kPrefix);
    const Json state = node["state"];
    for (size_t i = 0; i < chess.size(); ++i) {
      if (state[static_cast<int>(i)].Int() == 0) chess[i]->ShowOpen(BingoCard::WantedPiece(node, static_cast<int>(i)));
    }
    ShowProgress(BingoCard::FilledCount(state));
  }

  void HideCurtain() {
    if (bingoCurtainBtn) bingoCurtainBtn.Lower();
    bingoCurtainBtn.SetActive(false);
    bingoCurtain.SetActive(false);
  }

  /// The curtain over the next card. Its button is the one control that takes taps through the block that a full
  /// card holds.
  void LowerCurtain(bool fresh) {
    bingoCurtainTxt.SetActive(true);
    bingoCurtainBtn.SetActive(true);
    bingoCurtain.SetActive(true);
    LoadingPage::LiftAboveBlock(bingoCurtainBtn);
    if (fresh) {
      bingoCurtain.Play("kaichang", engine::Loop::kOnce);
      bingoCurtain.Queue("idle", engine::Loop::kForever);
    } else {
      bingoCurtain.Play("idle", engine::Loop::kOnce);
    }
  }

  void OpenCurtain() {
    if (opening) return;
    opening = true;
    LoadingPage::ShowBlock(true);
    BingoCard::OpenNextCard();
    RefreshWindow();
    bingoCurtainTxt.SetActive(false);
    bingoCurtain.Play("kaichang", engine::Loop::kOnce, [this] {
      opening = false;
      holdsBlock = false;
      LoadingPage::ShowBlock(false);
      HideCurtain();
    });
  }

  /// Builds a panel over the card into its page the first time it opens, its close button shutting it; true when it
  /// was built now. Most openings of the page show none of them.
  bool BuildOnce(const engine::Node& page, const char* layout, const char* closeName) {
    if (!page.Children().empty()) return false;
    engine::Instantiate(layout, page);
    engine::Button(page.Find(closeName)).OnClick([page] { UIManager::ChangePage(page, false); });
    return true;
  }

  void PlayRules() {
    const engine::Node steps = bingoRulesPage.TryFind("bingoRulesSteps");
    if (!steps || steps.ChildCount() < 6) return;
    const std::vector<engine::Node> part = steps.Children();
    for (const engine::Node& node : part) engine::KillTweens(node);
    part[1].SetPosition({-255, 440});
    part[1].SetOpacity(0);
    part[2].SetActive(false);
    part[3].SetPosition({255, 0});
    part[3].SetOpacity(0);
    part[4].SetActive(false);
    part[5].SetScale(0);
    const engine::Sequence sequence(Root());
    sequence.Wait(0.5f)
        .Then(engine::MoveYTo(part[1], 316, 0.5f))
        .With(engine::FadeTo(part[1], 1, 0.5f))
        .Call([shown = part[2]] { shown.SetActive(true); })
        .Wait(0.5f)
        .Then(engine::MoveYTo(part[3], -124, 0.5f))
        .With(engine::FadeTo(part[3], 1, 0.5f))
        .Call([shown = part[4]] { shown.SetActive(true); })
        .Wait(0.5f)
        .Then(engine::ScaleTo(part[5], 1, 0.5f).Eased(engine::Ease::kOutBack));
  }

  engine::Node slotPanel = Find("slotPanel");
  std::vector<engine::Image> slots;
  engine::Node chessPanel = Find("chessPanel");
  std::vector<BingoChess*> chess;
  engine::Label bingoStep = Find("bingoStep");
  engine::Slider bingoProgress = Find("bingoProgress");
  engine::Label bingoProgressTxt = Find("bingoProgressTxt");
  engine::Button bingoStartBtn = Find("bingoStartBtn");
  engine::Button bingoCurtainBtn = Find("bingoCurtainBtn");
  engine::Node bingoCurtainTxt = Find("bingoCurtainTxt");
  engine::Skeleton bingoCurtain = Find("bingoCurtain");
  engine::Node confirmPage = Find("confirmPage");
  engine::Image confirmIcon;
  engine::Button confirmStartBtn;
  engine::Node confirmRewards;
  engine::Node bingoRulesPage = Find("bingoRulesPage");
  engine::Button bingoRulesBtn = Find("bingoRulesBtn");
  engine::Node bingoDetailPage = Find("bingoDetailPage");
  engine::Button bingoDetailBtn = Find("bingoDetailBtn");
  bool opening = false;
  /// A full card's block, held from the hand-in until the next card is open.
  bool holdsBlock = false;
};

/// The notice as bingo begins and after it has ended.
class BingoNoticePage final : public ui::BaseWindow {
 public:
  explicit BingoNoticePage(engine::Node root) : BaseWindow(std::move(root)) {
    noticeStartBtn.OnClick([this] { CloseWindow(); });
  }

  /// [start]: true as bingo begins, false once it has ended.
  void ActionWhenOpenWindow(const ui::WindowArgs& args) override {
    const bool start = ui::Arg<bool>(args, 0, true);
    noticeContent.SetText(start ? "在有限的时间内尽可能获得更多的奖励！" : "活动已结束");
    noticeStartTxt.SetText(start ? "开始" : "继续");
  }

 private:
  engine::Button noticeStartBtn = Find("noticeStartBtn");
  engine::Label noticeStartTxt = Find("noticeStartTxt");
  engine::Label noticeContent = Find("noticeContent");
};

}  // namespace

SHELLBAY_WINDOW(BingoPage);
SHELLBAY_WINDOW(BingoNoticePage);
