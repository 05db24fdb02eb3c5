/*
 * Compares the saved and the live game state with what the screen shows and collects each
 * disagreement as one line of text. `PromiseProblems` takes the board's problems first, then
 * checks the saved player document, and goes on to the live one, the top bar and the order cards
 * only once the main load has finished. The checks here append to one shared list and do not stop
 * at a first finding, so a single call reports them together. `InputHeld` stands apart: it reads
 * only the input block and the shown controls.
 */
#include "support/promises.h"

#include <fmt/core.h>

#include <string_view>

#include "board/orders/order.h"
#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "board/orders/order_save.h"
#include "core/currency/currency.h"
#include "core/save/game_data.h"
#include "engine/platform/probe.h"
#include "support/board_check.h"
#include "support/feature_promises.h"
#include "support/game_probe.h"
#include "ui/main_screen/main_screen_parts.h"
#include "ui/ui_manager.h"

namespace test {
namespace {

/// Every count of the player document that a spend takes from: none may go below zero.
constexpr std::string_view kBalances[] = {"/Coin",
                                          "/Gem",
                                          "/Energy",
                                          "/Exp",
                                          "/AdCard/free",
                                          "/AdCard/pay",
                                          "/PiggyBank/coin",
                                          "/Monopoly/dice",
                                          "/Monopoly/point",
                                          "/Event/point",
                                          "/Season/point",
                                          "/ChestActivity/point",
                                          "/OneDayTask/point"};

// `where` begins each line and tells the saved document from the live one, so the same fault in
// both gives two lines.
void CheckBalances(const Json& player, std::string_view where, std::vector<std::string>& problems) {
  for (const std::string_view pointer : kBalances) {
    // A pointer that leads to no number is passed over, so a balance that the player does not have
    // yet is no problem. Zero passes too; -1 is reported.
    const Json value = player.At(pointer);
    if (value.IsNumber() && value.Long() < 0)
      problems.push_back(fmt::format("{} {} is {}", where, pointer, value.Long()));
  }
}

/// A counter of the top bar shows the balance once it has stopped counting.
void CheckCounter(const engine::Label& label, GameData::Counter counter, std::string_view name, const Json& player,
                  std::vector<std::string>& problems) {
  // A counter still on its way lags behind the save on purpose, so it is compared only at rest; a
  // bar without this label has nothing to compare.
  if (!label || GameData::CounterOf(counter).Counting()) return;
  const std::string shown = label.GetString("text");
  const std::string held = std::to_string(player[name].Long());
  // The comparison is between texts: a label that wrote 1000 as "1,000" would be reported.
  if (shown != held)
    problems.push_back(fmt::format("the top bar shows {} {} but the save holds {}", name, shown, held));
}

void CheckTopBar(const Json& player, std::vector<std::string>& problems) {
  const UIManager::Hud& hud = UIManager::HudParts();
  CheckCounter(hud.coinText, GameData::Counter::kCoin, "Coin", player, problems);
  CheckCounter(hud.gemText, GameData::Counter::kGem, "Gem", player, problems);
  // While the stopwatch runs, energy is unlimited and the bar says so instead of a number.
  if (GameData::ChessBoard()["Stopwatch"].Long() != 0) {
    if (hud.energyText && hud.energyText.GetString("text") != ui::kUnlimitedEnergy) {
      problems.push_back(
          fmt::format("the stopwatch runs but the top bar shows energy {}", hud.energyText.GetString("text")));
    }
  } else {
    CheckCounter(hud.energyText, GameData::Counter::kEnergy, "Energy", player, problems);
  }
}

/// Each slot with an order has its card, showing the order's goods; an empty slot has none.
void CheckOrderCards(std::vector<std::string>& problems) {
  // Before the load has finished, a record may stand without its card, which would look like a
  // broken promise.
  if (!OrderController::LoadFinished()) return;
  for (int slot = 0; slot < OrderController::kSlotCount; ++slot) {
    const Json record = GameData::OrderRecord(slot);
    const Json goods = record["goods"];
    const Order* card = OrderController::CardOf(slot);
    // Each line carries the slot and its whole record, so a failure can be understood without the
    // save at hand.
    const auto wrong = [&](std::string_view what) {
      problems.push_back(fmt::format("order slot {} {}: {}", slot, record.Dump(), what));
    };
    // No card is right for an empty slot and a problem for one with goods; either way there is
    // nothing further to inspect.
    if (!card) {
      if (!goods.Empty()) wrong("no card shows it");
      continue;
    }
    if (card->index != slot) wrong(fmt::format("its card stands for slot {}", card->index));
    if (card->served) wrong("its card is served but still the slot's");
    if (!card->Root().Active()) wrong("its card is hidden");
    if (goods.Empty()) {
      wrong("the slot is empty but has a card");
      continue;
    }
    // The loop ends at the shorter of the goods and the card's places, so it never looks for an
    // icon beyond `kGoodsPositions`.
    for (int position = 0; position < goods.Size() && position < Order::kGoodsPositions; ++position) {
      const engine::Image icon = card->Root().TryFind(fmt::format("goods{}/icon", position));
      const std::string wanted = orders::PieceSprite(goods[position].Int());
      // The order of the tests matters: the sprite is read only from an icon that exists and is
      // active. The message below keeps to the same order and says "nothing" otherwise.
      if (!icon || !icon.Active() || icon.GetSprite() != wanted) {
        wrong(fmt::format("its card shows {} in place {}, not {}", icon && icon.Active() ? icon.GetSprite() : "nothing",
                          position, wanted));
      }
    }
  }
  // A card still standing for a slot but not the slot's own would serve its order a second time.
  for (const Order* shown : orders::ActiveCards()) {
    // Compared by identity, since a second card can carry the same index as the slot's own. A card
    // already served is let off, as it may still be active after its slot has moved on.
    if (!shown->served && OrderController::CardOf(shown->index) != shown) {
      problems.push_back(fmt::format("order slot {}: a second card shows it and can serve it", shown->index));
    }
  }
}

}  // namespace

bool InputHeld() {
  // Without a full-screen block nothing is held, even on a screen that shows no control at all.
  if (!engine::probe::InputBlocked()) return false;
  for (const engine::probe::ShownControl& control : engine::probe::ShownControls()) {
    // One control that is uncovered and interactable gives the player a way on, so the search can
    // end there.
    if (!control.covered && control.interactable) return false;
  }
  return true;
}

std::vector<std::string> PromiseProblems(const Harness& harness) {
  std::vector<std::string> problems = BoardProblems(harness);
  const Json stored = harness.Get("player");
  // Only an object has balances to read; the feature checks below are given the document whatever
  // it is.
  if (stored.IsObject()) CheckBalances(stored, "saved,", problems);
  for (std::string& problem : FeatureSaveProblems(stored, "saved,")) problems.push_back(std::move(problem));
  // Until then the live document, the bar and the cards are not all in place, so only the stored
  // state is judged.
  if (!game::MainLoadFinished()) return problems;
  const Json player = GameData::PlayerData();
  CheckBalances(player, "in play,", problems);
  for (std::string& problem : FeatureSaveProblems(player, "in play,")) problems.push_back(std::move(problem));
  CheckTopBar(player, problems);
  CheckOrderCards(problems);
  return problems;
}

}  // namespace test
