// The tutorials of the parts of the game that open later (the memoir, the illustrations, the inventory, the shop,
// energy, the community) and of the board's mechanics: each maps its steps to the control that the step is about.
// The pages ask for the next step when the player does what the step asked.
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/save/game_data.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

using guide::ShowStep;

// Step 0 of the board tutorials points at a cell by its slot id and passes no control. Without a
// cell the id is -1.
void BoardCellStep(const std::string& group, const Slot* cell) {
  GuidePage::SetSideGuiding(true);
  GuidePage::ExcuteStep(group, 0, {}, cell ? cell->slotId : -1);
}

// Steps 1 and 2 of the same tutorials. Step 2 clears the side-guiding flag that BoardCellStep set,
// and any other step does nothing.
void BoardBarStep(const std::string& group, int step, const engine::Node& button) {
  if (step == 1) {
    GuidePage::ExcuteStep(group, 1, button);
    GuidePage::RefreshClickPointer(button);
  } else if (step == 2) {
    GuidePage::SetSideGuiding(false);
    GuidePage::StopStep();
  }
}

}  // namespace

void GuidePage::CheckMemoirGuide(int step) {
  if (step == 0) {
    ui::Scene().dropDownList.SetActive(true);
    ShowStep("memoir", 0, ui::Scene().memoirBtn);
  } else if (step == 1) {
    StopStep();
  }
}

void GuidePage::CheckIllustratGuide(int step) {
  if (step == 0) {
    ui::Scene().dropDownList.SetActive(true);
    ShowStep("illustrat", 0, ui::Scene().illustratBtn);
  } else if (step == 1) {
    const engine::Node content = guide::PageControl("IllustratPage", "illustratContent");
    const std::vector<engine::Node> entries = content ? content.Children() : std::vector<engine::Node>();
    // A page that isn't found, an empty list and a first entry without a reward node all end in an
    // empty node, and the step is still shown.
    const engine::Node rewardBtn = entries.empty() ? engine::Node() : entries[0].TryFind("reward");
    ShowStep("illustrat", 1, rewardBtn);
  } else if (step == 2) {
    StopStep();
  }
}

void GuidePage::CheckInventoryGuide(int step) {
  if (step == 0) {
    const engine::Button inventory = ChessBoard::Widgets().inventoryBtn;
    ExcuteStep("inventory", 0, inventory);
    RefreshClickPointer(inventory);
  } else if (step == 1) {
    StopStep();
  }
}

void GuidePage::CheckShopGuide(int step) {
  if (step == 0) {
    SetSideGuiding(true);
    ShowStep("shop", 0, ui::Scene().shopBtn);
  } else if (step == 1) {
    // The third daily offer sold out: no step points at a button that cannot be used.
    if (GameData::ChessBoard()["Shop"][0][2]["count"].Int() < 1) {
      // This way out skips step 2, so it has to clear the flag set at step 0 itself.
      SetSideGuiding(false);
      StopStep();
      return;
    }
    const ui::BaseWindow* shop = UIManager::FindWindow("ShopPage");
    const std::vector<engine::Node> buys = shop ? shop->Root().FindAll("buyBtn") : std::vector<engine::Node>();
    // Index 2 is the same third offer whose count was checked above, so the order of the buttons
    // must match the order of the saved offers. Fewer than three buttons give an empty node.
    ShowStep("shop", 1, buys.size() > 2 ? buys[2] : engine::Node());
  } else if (step == 2) {
    SetSideGuiding(false);
    StopStep();
  }
}

void GuidePage::CheckEnergyGuide(int step) {
  if (step == 0) {
    const engine::Button energy = ui::Scene().energyBtn;
    ExcuteStep("energy", 0, energy);
    RefreshClickPointer(energy);
  } else if (step == 1) {
    // Looked up when step 1 is asked for, since the button belongs to another page than the one in
    // step 0.
    const engine::Node start = guide::PageControl("BuyEnergyPage", "buyEnergyStartBtn");
    ExcuteStep("energy", 1, start);
    RefreshClickPointer(start);
  } else if (step == 2) {
    StopStep();
  }
}

// Unlike the other tutorials, this one takes no step from its caller: the number is kept in the
// overlay state, and each call shows the current step and moves on by one. Controls are looked up
// again at every call, and a missing page leaves them empty.
void GuidePage::CheckCommunityGuide() {
  guide::Overlay& o = guide::State();
  // Drops the clock of the step before. Only steps 0 and 1 start a new one.
  guide::ClearJumpClock();
  const int s = o.communityGuideStep;
  const ui::BaseWindow* page = UIManager::FindWindow("CommunityPage");
  const engine::Node root = page ? page->Root() : engine::Node();
  const engine::Node communityBtn = ui::Scene().communityBtn;
  const auto firstCard = [&root] {
    const engine::Node panel = root ? root.TryFind("communityItemPanel") : engine::Node();
    const std::vector<engine::Node> cards = panel ? panel.Children() : std::vector<engine::Node>();
    return cards.empty() ? engine::Node() : cards[0];
  };
  const auto gift = [&root] {
    const std::vector<engine::Node> gifts = root ? root.FindAll("gifts") : std::vector<engine::Node>();
    // The second node named gifts is the one wanted, so one match alone gives an empty node.
    return gifts.size() > 1 ? gifts[1] : engine::Node();
  };
  const engine::Node present = root ? root.TryFind("communityPresentBtn") : engine::Node();
  switch (s) {
    case 0:
      ShowStep("community", 0, {});
      guide::AddJumpClock();
      break;
    case 1:
      ShowStep("community", 1, communityBtn);
      guide::AddJumpClock();
      break;
    case 2:
      // Steps 2, 4, 6 and 7 first lower the control that the step before them pointed at. A step
      // added in between must keep that pairing.
      Lower(communityBtn);
      ShowStep("community", 2, {});
      break;
    case 3:
      ShowStep("community", 3, firstCard());
      break;
    case 4:
      Lower(firstCard());
      ShowStep("community", 4, {});
      break;
    case 5:
      ShowStep("community", 5, gift());
      break;
    case 6:
      Lower(gift());
      ShowStep("community", 6, present);
      break;
    case 7:
      Lower(present);
      ShowStep("community", 7, {});
      break;
    case 8:
      // The increment below turns this into -98, which matches no case, so the next call shows
      // nothing.
      o.communityGuideStep = -99;
      StopStep();
      break;
    default:
      break;
  }
  // Runs after the default case too, so the number grows with every call.
  o.communityGuideStep += 1;
}

// The cell matters only at step 0. Later steps point at the pay button, where the coffee and tool
// tutorials use the detail button.
void GuidePage::CheckBubbleGuide(const Slot* cell, int step) {
  if (step == 0) {
    BoardCellStep("bubble", cell);
    return;
  }
  BoardBarStep("bubble", step, guide::BoardButton("payBtn"));
}

void GuidePage::CheckCoffeeGuide(const Slot* cell, int step) {
  if (step == 0) {
    BoardCellStep("coffee", cell);
    return;
  }
  BoardBarStep("coffee", step, guide::BoardButton("detailBtn"));
}

// Differs from the coffee tutorial only in the group name, which selects the steps.
void GuidePage::CheckToolGuide(const Slot* cell, int step) {
  if (step == 0) {
    BoardCellStep("tool", cell);
    return;
  }
  BoardBarStep("tool", step, guide::BoardButton("detailBtn"));
}
