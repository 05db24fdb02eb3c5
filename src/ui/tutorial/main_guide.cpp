// The main tutorial: from the town's board button through the first merges, productions and order, to the first
// story task, the reward queue and the first chest.
#include "board/chess_board.h"
#include "board/production.h"
#include "board/slot.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "ui/main_screen/main_scene.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"

namespace {

// Also sizes kStepEvent, so a new step needs an entry there as well as a case in CheckShowGuide.
constexpr int kLastStep = 18;
constexpr int kBag = 3;
constexpr int kCanvasBag = 4;
constexpr int kTutorialChest = 3400;

/// The "Step" number that each main step reports before it shows; 0 for none.
constexpr int kStepEvent[kLastStep + 1] = {0, 0, 0, 3, 4, 5, 0, 7, 8, 0, 0, 0, 17, 18, 0, 20, 21, 22, 0};

// Matches come in the board's slot order, so the first one found is the one a step points at. Null
// slots are skipped, and `state` is ignored when `anyState` is set.
std::vector<Slot*> CellsWith(int id, Chess::SpecialBoxState state, bool anyState) {
  std::vector<Slot*> found;
  for (Slot* slot : ChessBoard::Board().slots) {
    if (!slot || slot->id() != id) continue;
    if (anyState || slot->specialBoxState() == state) found.push_back(slot);
  }
  return found;
}

std::vector<Slot*> CellsWith(int id) { return CellsWith(id, {}, true); }

// `start` and `end` are slot ids, -1 when the step names no cell. A null `pointer` leaves the
// click pointer as ExcuteStep set it.
void ShowOn(int step, const engine::Node& area, const engine::Node& pointer, int start = -1, int end = -1) {
  GuidePage::ExcuteStep("normal", step, area, start, end);
  if (pointer) GuidePage::RefreshClickPointer(pointer);
}

// Falls back to the node itself when it has too few children, and to a null handle when the node
// is null.
engine::Node ChildOr(const engine::Node& node, int index) {
  if (!node) return {};
  const std::vector<engine::Node> children = node.Children();
  return index < static_cast<int>(children.size()) ? children[index] : node;
}

}  // namespace

// A `step` of -1 means the saved one, and a saved -1 means there is nothing to show. With
// `pushProgress` the step after it is shown: a saved 11 gives s = 12, which reports "Step" 17 and
// asks for two bags.
void GuidePage::CheckShowGuide(bool pushProgress, int step) {
  if (step == -1) {
    step = GameData::PlayerData()["Guide"].Int();
    if (step == -1) return;
  }
  const int s = step + (pushProgress ? 1 : 0);
  QVInterface::PushEvent("Guide", s, -1);
  // Must come before kStepEvent is indexed. The "Guide" event above is sent even for a step
  // outside the range.
  if (s < 0 || s > kLastStep) return;
  if (kStepEvent[s] != 0) QVInterface::PushEvent("Step", kStepEvent[s], -1);
  ui::MainScene& scene = ui::Scene();
  const engine::Button reward = ChessBoard::Widgets().rewardBtn;
  switch (s) {
    case 0:
      ShowOn(s, scene.enterCookBtn, scene.enterCookBtn);
      return;
    case 8:
      ShowOn(s, guide::FirstOrderCard(), guide::FirstOrderServeButton());
      return;
    case 10: {
      // The board's own task button is preferred; the scene's stands in while that handle is null.
      const engine::Button task = ChessBoard::Widgets().taskBtn ? ChessBoard::Widgets().taskBtn : scene.board.taskBtn;
      ShowOn(s, task, ChildOr(task, 1));
      return;
    }
    case 11:
    case 14:
      // Both reward steps need a free cell on the board; with none the guide stops instead of
      // pointing at the button.
      if (!ChessBoard::GetEmptySlot()) {
        StopStep();
        return;
      }
      ShowOn(s, reward, ChildOr(reward, 0));
      return;
    case 12: {
      const std::vector<Slot*> bags = CellsWith(kBag);
      // The step runs from one bag to another, so a single bag is not enough.
      if (bags.size() < 2) {
        StopStep();
        return;
      }
      ShowOn(s, {}, {}, bags[0]->slotId, bags[1]->slotId);
      return;
    }
    case 13: {
      const std::vector<Slot*> bags = CellsWith(kCanvasBag);
      if (bags.empty()) {
        StopStep();
        return;
      }
      ShowOn(s, {}, {}, bags[0]->slotId);
      return;
    }
    case 15:
    case 16:
    case 17: {
      // Steps 15 and 16 look for a chest still waiting to be opened, step 17 for one already
      // opening. A chest in another state does not count, and the step stops.
      const auto state = s == 17 ? Chess::SpecialBoxState::Opening : Chess::SpecialBoxState::WaitOpen;
      const std::vector<Slot*> chests = CellsWith(kTutorialChest, state, false);
      if (chests.empty()) {
        StopStep();
        return;
      }
      if (s == 15) {
        ShowOn(s, {}, {}, chests[0]->slotId);
        return;
      }
      // The chest is selected before the button is looked up, so the button pointed at goes with
      // this chest and not with an earlier selection.
      ChessBoard::UpdateSelectedSeat(chests[0], false);
      const engine::Node button = guide::BoardButton(s == 16 ? "unlockBtn" : "payBtn");
      ShowOn(s, button, button);
      return;
    }
    case kLastStep:
      StopStep();
      return;
    default:
      // Steps 1 to 7 and 9 pass no area, pointer or cells from here.
      ShowOn(s, {}, {});
      return;
  }
}
