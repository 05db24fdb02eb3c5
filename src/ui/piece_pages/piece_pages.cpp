/*
 * Fills two windows from the piece catalogue. One turns a box's running probability sums into a
 * percentage for each product row. The other dresses a row of choices with the pieces a chest
 * offers, lets one be marked at a time, and on confirm hands the board the index of the marked
 * choice. That index is the only link back to the offers, so the choices and the list from Options
 * must keep the same order.
 */
#include "ui/piece_pages/piece_pages.h"

#include <fmt/core.h>

#include "board/chess.h"
#include "board/chess_board.h"
#include "board/slot.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"

namespace ui {
namespace {

constexpr int kProbabilityPageShown = 102;
// The selection chests whose offers are their catalogue products.
constexpr int kFirstFixedSelectChain = 30;
constexpr int kLastFixedSelectChain = 33;

}  // namespace

// Subtracts the sum before from each sum, so the result has one value per product in the same
// order. A repeated sum gives 0: 40, 40, 100 become 40, 0, 60.
std::vector<int> ProbabilityPage::OwnChances(const std::vector<int>& cumulative) {
  std::vector<int> own;
  for (size_t i = 0; i < cumulative.size(); ++i)
    own.push_back(i == 0 ? cumulative[0] : cumulative[i] - cumulative[i - 1]);
  return own;
}

void ProbabilityPage::ActionWhenOpenWindow(const WindowArgs& args) {
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  const int id = Arg<int>(args, 0);
  if (!catalogue.Has(id)) return;
  const ItemDatabase::ItemInfo& info = catalogue.GetInfo(id);
  // Pushed before the box check, so opening the page for a known piece without shown probabilities
  // is reported too.
  QVInterface::PushEvent("ShowPage", kProbabilityPageShown, -1);
  if (!info.boxInfo || !info.boxInfo->showProbability) return;
  detailProbabilityTitle.SetText(info.name);
  detailProbabilityCount.SetText(fmt::format("包含的棋子数量：  {}", info.boxInfo->limit));
  const std::vector<ItemDatabase::ProductId>& products = info.boxInfo->products;
  std::vector<int> cumulative;
  for (const ItemDatabase::ProductId& product : products) cumulative.push_back(product.probability);
  const std::vector<int> own = OwnChances(cumulative);
  const std::vector<engine::Node> rows = detailProbabilityItemPanel.Children();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows past the last product are hidden; this test also keeps the reads of products and own
    // within range.
    const bool used = i < products.size();
    rows[i].SetActive(used);
    if (!used) continue;
    // A product the catalogue lacks keeps the row's present picture but still gets its percentage.
    if (catalogue.Has(products[i].id))
      engine::Image(rows[i].Find("icon")).SetSprite(catalogue.GetInfo(products[i].id).sprite);
    engine::Label(rows[i].Find("count")).SetText(fmt::format("{}%", own[i]));
  }
  detailProbabilityItemPanel.ForceLayout();
}

SelectPage::SelectPage(engine::Node root) : BaseWindow(std::move(root)) {
  selectConfirmBtn.OnClick([this] { OnConfirm(); });
  for (const engine::Node& choice : Root().FindAll("selectChoice")) selectChoices.push_back(ButtonGroup::Of(choice));
  for (int i = 0; i < static_cast<int>(selectChoices.size()); ++i) {
    // The index is captured by value because the loop is over by the time a choice is tapped.
    selectChoices[i].Init([this, i] {
      AudioManager::PlaySound("SfxButtonClick");
      ButtonGroup::DisableAllButtonsButThis(i, selectChoices);
      selectConfirmBtn.SetActive(true);
      for (int j = 0; j < static_cast<int>(selectChoices.size()); ++j) selectChoices[j].checkMark.SetActive(j == i);
    });
  }
}

std::vector<int> SelectPage::Options(int chestId) {
  // Ids 3000 to 3399 take the catalogue branch: 3102 / 100 is 31, within 30 to 33.
  const int chain = chestId / 100;
  if (chain >= kFirstFixedSelectChain && chain <= kLastFixedSelectChain) {
    std::vector<int> ids;
    const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
    if (!catalogue.Has(chestId)) return ids;
    const auto& box = catalogue.GetInfo(chestId).boxInfo;
    if (box) {
      for (const ItemDatabase::ProductId& product : box->products) ids.push_back(product.id);
    }
    return ids;
  }
  return GameData::ChessBoard()["SelectChest"][std::to_string(chestId)].Ints();
}

void SelectPage::ActionWhenOpenWindow(const WindowArgs& args) {
  selectConfirmBtn.SetActive(false);
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  // The board hands over the chest's cell; a piece id serves as well.
  const Slot* const* cell = args.empty() ? nullptr : std::any_cast<Slot*>(&args[0]);
  // The cast yields null when the argument is not a Slot*, and a cell may hold no piece; both fall
  // back to reading an id.
  const Chess* chest = cell && *cell ? (*cell)->chess : nullptr;
  const int chestId = chest ? chest->id : Arg<int>(args, 0);
  if (chest) {
    selectChest.SetSprite(chest->icon.GetSprite());
  } else if (catalogue.Has(chestId)) {
    selectChest.SetSprite(catalogue.GetInfo(chestId).sprite);
  }
  const std::vector<int> options = Options(chestId);
  for (size_t i = 0; i < options.size() && i < selectChoices.size(); ++i) {
    if (catalogue.Has(options[i])) selectChoices[i].icon.SetSprite(catalogue.GetInfo(options[i]).sprite);
    selectChoices[i].CheckToggleState();
    selectChoices[i].checkMark.SetActive(false);
  }
}

void SelectPage::OnConfirm() {
  AudioManager::PlaySound("SfxButtonClick");
  if (closeBtn) {
    closeBtn.Click();
  } else {
    CloseWindow();
  }
  for (int i = 0; i < static_cast<int>(selectChoices.size()); ++i) {
    // The first choice that is on wins; with none on, the board is not called.
    if (selectChoices[i].CheckToggleState()) {
      ChessBoard::SelectChess(i);
      return;
    }
  }
}

SHELLBAY_WINDOW(ProbabilityPage);
SHELLBAY_WINDOW(SelectPage);

}  // namespace ui
