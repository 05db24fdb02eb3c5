// The tutorials of the features that open later, and of the board's mechanics: each maps its steps to the control
// that the step is about. The pages ask for the next step when the player does what the step asked.
#include <fmt/format.h>

#include "board/chess_board.h"
#include "board/slot.h"
#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "core/settings/player_settings.h"
#include "town/decoration_events/main_decor_activity.h"
#include "ui/base_window.h"
#include "ui/main_screen/main_scene.h"
#include "ui/main_screen/side_entries.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/tutorial/guide_state.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

/// Steps in the town begin there.
void ToTown() {
  if (!ui::Scene().buildArea.Active()) UIManager::ChangeAreaFast(false);
}

// Shows the step first, then the hand, then the overlay. An empty area still shows the step but
// leaves the hand untouched.
void Show(const std::string& group, int step, const engine::Node& area, bool overlay = true) {
  GuidePage::ExcuteStep(group, step, area);
  if (area) GuidePage::RefreshClickPointer(area);
  if (overlay) GuidePage::RefreshGuidePage(true);
}

// Gives an empty node while the window is not loaded, which Show accepts as a step without a
// control.
engine::Node WindowControl(const std::string& window, std::string_view control) {
  const ui::BaseWindow* page = UIManager::FindWindow(window);
  return page ? page->Root().TryFind(control) : engine::Node();
}

// Opens a tutorial about a board cell, named by its slot id instead of a node; -1 stands for no
// cell. It turns side guiding on, and step 2 of BoardBarStep turns it off, so the two belong
// together.
void BoardCellStep(const std::string& group, const Slot* cell) {
  GuidePage::SetSideGuiding(true);
  GuidePage::ExcuteStep(group, 0, {}, cell ? cell->slotId : -1);
}

// Carries on from BoardCellStep: step 1 moves to a button, step 2 ends the tutorial and clears
// side guiding. Other steps do nothing.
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
    // The list is opened before the step is shown, and nothing in this function closes it again.
    ui::Scene().dropDownList.SetActive(true);
    Show("memoir", 0, ui::Scene().memoirBtn);
  } else if (step == 1) {
    StopStep();
  }
}

void GuidePage::CheckIllustratGuide(int step) {
  if (step == 0) {
    ui::Scene().dropDownList.SetActive(true);
    Show("illustrat", 0, ui::Scene().illustratBtn);
  } else if (step == 1) {
    const engine::Node content = WindowControl("IllustratPage", "illustratContent");
    // Falls back at each stage: no page or no entries gives an empty node, and step 1 is then
    // shown without moving the hand.
    const std::vector<engine::Node> entries = content ? content.Children() : std::vector<engine::Node>();
    const engine::Node rewardBtn = entries.empty() ? engine::Node() : entries[0].TryFind("reward");
    Show("illustrat", 1, rewardBtn);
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
    Show("shop", 0, ui::Scene().shopBtn);
  } else if (step == 1) {
    // The third daily offer sold out: no step points at a button that cannot be used.
    if (GameData::ChessBoard()["Shop"][0][2]["count"].Int() < 1) {
      // Side guiding was turned on at step 0, so this early exit has to clear it just as step 2
      // does.
      SetSideGuiding(false);
      StopStep();
      return;
    }
    const ui::BaseWindow* shop = UIManager::FindWindow("ShopPage");
    const std::vector<engine::Node> buys = shop ? shop->Root().FindAll("buyBtn") : std::vector<engine::Node>();
    // Index 2 is the third buy button, meant to match the offer at index 2 whose count was checked
    // above. This relies on FindAll returning the buttons in the order of the offers; with fewer
    // than three, the step has no control.
    Show("shop", 1, buys.size() > 2 ? buys[2] : engine::Node());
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
    const engine::Node start = WindowControl("BuyEnergyPage", "buyEnergyStartBtn");
    ExcuteStep("energy", 1, start);
    // Called even when the page is not loaded; the empty node then hides the hand, whereas Show
    // would leave it in place.
    RefreshClickPointer(start);
  } else if (step == 2) {
    StopStep();
  }
}

void GuidePage::CheckEventGuide(int step) {
  PopManager::OnSceneSwitch();
  const Json event = GameData::PlayerData()["Event"];
  // A step of -1 means "continue": the saved step plus one, so a saved 1 shows step 2.
  if (step == -1) step = event["guide"].Int() + 1;
  // The window's name follows the event's own step, not the tutorial's: an event step of 3 gives
  // MonthEventPage_3.
  const std::string page = fmt::format("MonthEventPage_{}", event["step"].Int());
  const engine::Node mainDecorBtn = ui::SideEntryButton("mainDecorBtn");
  switch (step) {
    case 0:
      ToTown();
      Show("event", 0, mainDecorBtn);
      return;
    case 1:
      Show("event", 1, {});
      return;
    case 2: {
      const ui::BaseWindow* window = UIManager::FindWindow(page);
      const std::vector<engine::Node> gifts =
          window ? window->Root().FindAll("eventGiftBtn") : std::vector<engine::Node>();
      // Points at the third gift, or at nothing when the window is missing or has fewer than
      // three.
      Show("event", 2, gifts.size() > 2 ? gifts[2] : engine::Node());
      return;
    }
    case 3:
      // Step 3 is a pause that shows nothing: the overlay goes down so the page can be used, and
      // step 4 raises it again through Show.
      GameData::ExcuteEventGuideStep(-1);
      RefreshGuidePage(false);
      return;
    case 4:
      Show("event", 4, WindowControl(page, "eventInstructionBtn"));
      return;
    case 5:
      // Nodes are not kept between calls, so the button that step 4 pointed at is looked up again
      // before the tutorial stops.
      Lower(WindowControl(page, "eventInstructionBtn"));
      StopStep();
      GameData::ExcuteEventGuideStep(-1);
      return;
    default:
      return;
  }
}

void GuidePage::CheckMainDecorActivityGuide(int step) {
  PopManager::OnSceneSwitch();
  guide::Overlay& o = guide::State();
  // Here -1 continues from the step kept in the overlay's state, not in the player's data. After
  // step 1 it shows step 2; a kept -1 gives step 0.
  if (step == -1) step = o.mainDecorGuideStep + 1;
  // Each call cancels the skip clock, and only step 0 starts it again.
  guide::ClearJumpClock();
  const std::string code = GameData::PlayerData()["MainDecorActivity"]["code"].String();
  // A code that yields no number falls back to 0, so the window looked for ends in "_0".
  const std::string window = "MainDecorActivityWindow_" + std::to_string(main_decor::CodeNumber(code).value_or(0));
  switch (step) {
    case 0:
      ToTown();
      o.mainDecorGuideStep = 0;
      Show("mainDecorActivity", 0, ui::SideEntryButton("mainDecorBtn"));
      guide::AddJumpClock();
      return;
    case 1:
      o.mainDecorGuideStep = 1;
      Show("mainDecorActivity", 1, {});
      return;
    case 2:
      o.mainDecorGuideStep = 2;
      Show("mainDecorActivity", 2, WindowControl(window, "mainDecorAllPreviewBtn"));
      return;
    case 3:
      // The kept step is reset during this pause, so the caller has to ask for step 4 by number;
      // -1 would start over at step 0.
      o.mainDecorGuideStep = -1;
      ExcuteStep("mainDecorActivity", 3, {});
      RefreshGuidePage(false);
      return;
    case 4:
      o.mainDecorGuideStep = 4;
      Show("mainDecorActivity", 4, WindowControl(window, "mainDecorRulesBtn"));
      return;
    case 5:
      o.mainDecorGuideStep = -1;
      StopStep();
      return;
    default:
      return;
  }
}

// Takes no step: the counter in the overlay's state says which one to show, and each call moves it
// on by one. Callers must therefore call it exactly once for each action of the player, as an
// extra call skips a step.
void GuidePage::CheckCommunityGuide() {
  guide::Overlay& o = guide::State();
  guide::ClearJumpClock();
  const int s = o.communityGuideStep;
  const ui::BaseWindow* page = UIManager::FindWindow("CommunityPage");
  const engine::Node root = page ? page->Root() : engine::Node();
  const engine::Node communityBtn = ui::Scene().communityBtn;
  // Looked up afresh on each use, because step 3 shows the card and step 4, a later call, has to
  // lower the same one.
  const auto firstCard = [&root] {
    const engine::Node panel = root ? root.TryFind("communityItemPanel") : engine::Node();
    const std::vector<engine::Node> cards = panel ? panel.Children() : std::vector<engine::Node>();
    return cards.empty() ? engine::Node() : cards[0];
  };
  // The second of the page's gifts, or an empty node when there are fewer than two.
  const auto gift = [&root] {
    const std::vector<engine::Node> gifts = root ? root.FindAll("gifts") : std::vector<engine::Node>();
    return gifts.size() > 1 ? gifts[1] : engine::Node();
  };
  const engine::Node present = root ? root.TryFind("communityPresentBtn") : engine::Node();
  switch (s) {
    case 0:
      Show("community", 0, {});
      guide::AddJumpClock();
      break;
    case 1:
      Show("community", 1, communityBtn);
      // The clock was cleared on entry, so step 1 has to start it again for the skip button to
      // remain on offer; later steps leave it off.
      guide::AddJumpClock();
      break;
    case 2:
      // From here on, a step that follows one with a control lowers that control before showing
      // its own.
      Lower(communityBtn);
      Show("community", 2, {});
      break;
    case 3:
      Show("community", 3, firstCard());
      break;
    case 4:
      Lower(firstCard());
      Show("community", 4, {});
      break;
    case 5:
      Show("community", 5, gift());
      break;
    case 6:
      Lower(gift());
      Show("community", 6, present);
      break;
    case 7:
      Lower(present);
      Show("community", 7, {});
      break;
    case 8:
      // The increment below turns this into -98, so the next call matches no case and shows
      // nothing.
      o.communityGuideStep = -99;
      StopStep();
      break;
    default:
      break;
  }
  o.communityGuideStep += 1;
}

// Has no table and no step count: the caller passes a control for each step and ends the tutorial
// by passing an empty one. Step 0 goes to the town even when the area is empty.
void GuidePage::CheckFeatureGuide(const std::string& group, int step, const engine::Node& area) {
  PopManager::OnSceneSwitch();
  if (step == 0) ToTown();
  if (area) {
    Show(group, step, area);
  } else {
    StopStep();
  }
}

// The cell matters only at step 0. Step 1 then points at the pay button, and step 2 ends the
// tutorial.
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
  // Same course as the bubble tutorial, but step 1 points at the detail button.
  BoardBarStep("coffee", step, guide::BoardButton("detailBtn"));
}

void GuidePage::CheckToolGuide(const Slot* cell, int step) {
  if (step == 0) {
    BoardCellStep("tool", cell);
    return;
  }
  // The button is looked up on every call after step 0, though only step 1 uses it.
  BoardBarStep("tool", step, guide::BoardButton("detailBtn"));
}
