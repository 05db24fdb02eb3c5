/*
 * Fills the detail window from a piece id, where id / 100 is the chain and id % 100 the level
 * counted from 0. Each opening first hands the previous copies back to the pool, then draws the
 * chain's levels, the products, the sources and, for a tool chain, its description. A level's buy
 * button leads through its cell to BuyFromBoardShop, which takes the gems, grants the piece and
 * writes the stock back to the board document. Its result tells the cell whether to take the
 * button away.
 */
#include "board/detail/detail_page.h"

#include <fmt/core.h>

#include <algorithm>

#include "board/orders/order_bar.h"
#include "board/orders/order_controller.h"
#include "core/config/game_config.h"
#include "core/currency/currency.h"
#include "core/currency/currency_hooks.h"
#include "core/databases/databases.h"
#include "core/pool/object_pool.h"
#include "core/rewards/add_reward.h"
#include "core/save/game_data.h"
#include "online/backend/qv_interface.h"
#include "ui/window_registry.h"

namespace {

constexpr int kPageNumber = 102;
constexpr int kGemSource = CurrencyHooks::kGemSourceDetail;
/// The select chests list what they offer, not what they make.
bool IsSelectChest(int id) { return (id >= 3000 && id < 3400) || (id >= 6200 && id < 6400); }

const GroupDatabase& Catalogue() { return GameConfig::Database().groupDatabase; }

/// The highest level reached in a chain; -1 for none.
int Reached(int chain) { return GameData::PlayerData()["Unlock"][chain][0].Int(-1); }

/// Every shown copy under `panel`, from child `first` on, goes back to the pool.
void ReturnCopies(const engine::Node& panel, int first) {
  // The list is taken before the loop, so handing a node back to the pool cannot shift the indices
  // still to come.
  const std::vector<engine::Node> children = panel.Children();
  for (int i = first; i < static_cast<int>(children.size()); ++i) {
    // A child that is already hidden is passed over, so a returned copy is not pushed twice.
    if (children[i].Active()) ObjectPool::PushToPoll(children[i]);
  }
}

// One drag tool's description. The {} in the text receives perLevel * level + base, with the level
// counted from 0: the first piece of chain 41 gives 5, the third gives 3 * 2 + 5 = 11.
struct Tool {
  int chain;
  const char* picture;
  const char* text;
  int perLevel;
  int base;
};
constexpr std::array<Tool, 4> kTools = {{
    {41, "Detail/scissors", "拖动至一个物品上，使其分裂成2个低一级的物品（限2至{}级的物品）", 3, 5},
    {42, "Detail/pliers", "拖动至一个物品上，使其分裂成2个低一级的物品（限2至{}级的生产型物品）", 3, 5},
    {43, "Detail/camera", "拖动至一个物品上，复制出一个相同的物品（限1至{}级的物品）", 2, 4},
    {44, "Detail/wand", "拖动至一个物品上，使其提升一个等级（限1至{}级的物品）", 2, 4},
}};

}  // namespace

// ---- One level ----

DetailItem::DetailItem(engine::Node root) : Component(std::move(root)) {
  buyBtn.OnClick([this] { Buy(); });
}

void DetailItem::Refresh(int pieceId, bool isSelected, bool showSell) {
  id = pieceId;
  // The cell may be a reused copy, so the button and the outline go off before the early return
  // below; otherwise a locked level could keep those of its last use.
  buyBtn.SetActive(false);
  outline.SetActive(false);
  Root().SetScale(1);
  // Moving to the end makes the cells stand in the order of the Refresh calls, wherever the pool
  // put the copy.
  Root().MoveToLast();
  // For id 1203 the chain is 12 and the level 3, so the saved value must be 3 or more. The -1 of
  // an untouched chain locks level 0 too.
  const bool reached = Reached(id / 100) >= id % 100;
  // The selected level is drawn in full even when the player has not reached it.
  if (!reached && !isSelected) {
    lockNode.SetActive(true);
    unlockNode.SetActive(false);
    return;
  }
  icon.SetSprite(orders::PieceSprite(id));
  orders::ShowLevelBadge(icon, id);
  unlockNode.SetActive(true);
  lockNode.SetActive(false);
  outline.SetActive(isSelected);
  if (GameData::PlayerData()["Level"].Int() < orders::kShopBadgeLevel || !showSell) return;
  for (const Json& entry : GameData::ChessBoard()["Shop"][1].Items()) {
    if (entry["id"].Int() != id || entry["count"].Int() <= 0) continue;
    buyBtn.SetActive(true);
    // The price comes from the catalogue, as in BuyFromBoardShop, and not from the shop entry.
    buyBtn.SetText(fmt::format("<sprite=0>{}", Catalogue().Has(id) ? Catalogue().GetInfo(id).gem : 0));
  }
}

// With one entry holding two pieces, the first purchase leaves one and returns false, so the
// button stays; the second empties the entry, hides the button and refreshes the orders.
void DetailItem::Buy() {
  if (GameData::BuyFromBoardShop(id, Root().WorldPosition())) {
    buyBtn.SetActive(false);
    OrderController::RefreshOrderInShop();
  }
}

// ---- The page ----

DetailPage::DetailPage(engine::Node root) : BaseWindow(std::move(root)) {}

void DetailPage::HideAllItem() {
  ReturnCopies(detailItemPanel, 0);
  ReturnCopies(productRow, 0);
  ReturnCopies(sourceRow, 0);
  toolDetail.SetActive(false);
}

void DetailPage::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  const int id = ui::Arg<int>(args, 0, -1);
  const bool showSell = ui::Arg<bool>(args, 1, false);
  QVInterface::PushEvent("ShowPage", kPageNumber, -1);
  QVInterface::PushEvent("ShowDetailPage", id, -1);
  // Comes before the catalogue check, so an unknown id leaves no copies of the previous piece on
  // the page.
  HideAllItem();
  if (!Catalogue().Has(id)) return;
  const int chain = id / 100;
  const int level = id % 100;
  const ItemDatabase::ItemInfo& info = Catalogue().GetInfo(id);
  // Levels are stored from 0 and shown from 1: id 4102 reads as level 3.
  detailLevel.SetText(fmt::format("等级 {}", level + 1));
  detialName.SetText(info.name);

  for (int i = 0; i < Catalogue().ChainLength(chain); ++i) {
    ObjectPool::GetFromPool(detaiItem, detailItemPanel)
        .Ensure<DetailItem>()
        .Refresh(chain * 100 + i, i == level, showSell);
  }

  std::vector<int> products;
  if (info.boxInfo && !IsSelectChest(id)) {
    for (const ItemDatabase::ProductId& product : info.boxInfo->products) {
      // A box may list the same product several times; it is shown once, at its first place. 501,
      // 502, 501 becomes 501, 502.
      if (std::find(products.begin(), products.end(), product.id) == products.end()) products.push_back(product.id);
    }
  }
  for (const int product : products) {
    const engine::Node copy = ObjectPool::GetFromPool(productItem, productRow);
    copy.SetScale(1);
    copy.MoveToLast();
    engine::Image(copy.Find("icon")).SetSprite(orders::PieceSprite(product));
    orders::ShowLevelBadge(copy.Find("icon"), product);
    // Both rows draw on the same template, so the button is set explicitly in each; a copy last
    // used as a source would still have it on.
    copy.Find("btn").SetActive(false);
  }
  productItemPanel.SetActive(!products.empty());

  for (const int source : info.source) {
    const engine::Node copy = ObjectPool::GetFromPool(productItem, sourceRow);
    copy.SetScale(1);
    copy.MoveToLast();
    engine::Image(copy.Find("icon")).SetSprite(orders::PieceSprite(source));
    orders::ShowLevelBadge(copy.Find("icon"), source);
    const engine::Button button = copy.Find("btn");
    button.SetActive(true);
    // The id is captured by value because the loop variable is gone when the click comes.
    button.SetOnClick([source] {
      // The second page opens with selling off, so its levels carry no buy button.
      if (Catalogue().Has(source)) UIManager::ShowDetail(source, false);
    });
  }
  sourceItemPanel.SetActive(!info.source.empty());
  content.ForceLayout();

  for (const Tool& tool : kTools) {
    if (chain != tool.chain) continue;
    toolDescIcon.SetSprite(tool.picture);
    // The pattern comes from the table at run time, so it needs fmt::runtime to get past the
    // compile-time format check.
    toolDesc.SetText(fmt::format(fmt::runtime(tool.text), tool.perLevel * level + tool.base));
    toolDetail.SetActive(true);
  }
}

namespace GameData {

bool BuyFromBoardShop(int id, Vec2 from) {
  const GroupDatabase& catalogue = Catalogue();
  if (!catalogue.Has(id)) return false;
  const int gem = catalogue.GetInfo(id).gem;
  bool soldOut = false;
  for (const Json& entry : ChessBoard()["Shop"][1].Items()) {
    if (entry["id"].Int() != id || entry["count"].Int() <= 0) continue;
    // Nothing has changed yet at this point: a refused payment leaves the entry's stock alone and
    // grants nothing.
    if (!TryPayGem(gem, kGemSource, from)) continue;
    AddReward(Json::Array({Json::Object({{"id", id}, {"count", 1}})}), kBoughtBanner, kGrantSource);
    entry.Set("count", entry["count"].Int() - 1);
    // The stock is part of the save: a restart must not bring the piece back.
    SaveBoard();
    UIManager::RefreshWindow("ShopPage");
    // Reads the count after the decrement, so taking the last piece reports the entry as sold out.
    if (entry["count"].Int() <= 0) soldOut = true;
  }
  return soldOut;
}

}  // namespace GameData

SHELLBAY_WINDOW(DetailPage);
