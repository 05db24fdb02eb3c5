/*
 * Loads every configuration table into one `Tables` object. The constructor calls `Build` once per
 * table, which asks the loader for the JSON and lets the table's constructor check and index the
 * rows; only when all of them exist does `ResolveRef` let rows look into other tables.
 * `ReadTableAsset` gets a table's JSON from the packaged assets, and a failure on the way surfaces
 * as a `TableError`. A table's name has to agree between `TableNames` and the constructor, and the
 * table also needs its line in `ResolveRef`.
 */
#include "config_tables/tables.h"

#include <fmt/core.h>

#include <exception>
#include <optional>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/json_ahead.h"

namespace cfg {
namespace {

// The loader's own failure (a missing file) gets the file's name, unless it already has it.
template <class T>
T Build(const TableLoader& loader, std::string_view name) {
  // Local to the call: the rows are read into values of their own, so the parsed tree can go once
  // the table is built.
  Json root;
  try {
    root = loader(name);
  } catch (const TableError&) {
    // This handler must come before the general one: `TableError` is itself a `std::exception`,
    // and would otherwise get the path put in front of its message a second time.
    throw;
  } catch (const std::exception& error) {
    throw TableError(fmt::format("{}: {}", TablePath(name), error.what()));
  }
  // Outside the try block because the table's constructor already names file, row and key in its
  // schema errors.
  return T(root, name);
}

}  // namespace

// Tries the tree parsed ahead first, and otherwise reads and parses here. Reading and parsing have
// separate handlers so that the message tells an unreadable file from one with broken text. Both
// give a `TableError` that already holds the path, which `Build` passes on unchanged when this
// function is its loader.
Json ReadTableAsset(std::string_view name) {
  const std::string path = TablePath(name);
  // A start in a window has the tables that the last one read parsed ahead on a thread of their own.
  if (std::optional<Json> parsed = engine::TakeJsonAhead(path)) return std::move(*parsed);
  std::string text;
  try {
    text = engine::ReadAsset(path);
  } catch (const engine::AssetError& error) {
    throw TableError(fmt::format("{}: the file cannot be read ({})", path, error.what()));
  }
  try {
    return Json::Parse(text);
  } catch (const engine::JsonError& error) {
    throw TableError(fmt::format("{}: the text is not JSON ({})", path, error.what()));
  }
}

// Built on the first call and kept until the program ends, so the returned reference stays valid;
// the views point at string literals, which live as long.
const std::vector<std::string_view>& TableNames() {
  static const std::vector<std::string_view> names = {"gewlbrick",
                                                      "gewlangle",
                                                      "gewllevel",
                                                      "gewlshop",
                                                      "gewlaward",
                                                      "gewlbordershape",
                                                      "puggsygate",
                                                      "puggsyshop",
                                                      "paygearsinglepay",
                                                      "fishshop",
                                                      "fishpassportshop",
                                                      "fishpassport",
                                                      "fishcollectaward",
                                                      "bake_chesslist",
                                                      "bake_giftshop",
                                                      "slatfish_gate",
                                                      "slatfish_giftshop",
                                                      "activity_butterfly",
                                                      "activity_butterfly_chesspoint",
                                                      "card_group",
                                                      "card_single",
                                                      "card_bag",
                                                      "card_shop",
                                                      "card_season"};
  return names;
}

// Each table is built straight into its member. The first one that fails ends the construction:
// the exception leaves the constructor, the members built so far are destroyed, and no partly
// loaded `Tables` is ever seen.
Tables::Tables(const TableLoader& loader)
    : gewlBrick(Build<cfg::GewlBrick>(loader, "gewlbrick")),
      gewlAngle(Build<cfg::GewlAngle>(loader, "gewlangle")),
      gewlLevel(Build<cfg::GewlLevel>(loader, "gewllevel")),
      gewlShop(Build<cfg::GewlShop>(loader, "gewlshop")),
      gewlAward(Build<cfg::GewlAward>(loader, "gewlaward")),
      gewlBorderShape(Build<cfg::GewlBorderShape>(loader, "gewlbordershape")),
      puggsyGate(Build<cfg::PuggsyGate>(loader, "puggsygate")),
      puggsyShop(Build<cfg::PuggsyShop>(loader, "puggsyshop")),
      payGearSinglePay(Build<cfg::PayGearSinglePay>(loader, "paygearsinglepay")),
      fishShop(Build<cfg::FishShop>(loader, "fishshop")),
      fishPassportShop(Build<cfg::FishPassportShop>(loader, "fishpassportshop")),
      fishPassport(Build<cfg::FishPassport>(loader, "fishpassport")),
      fishCollectAward(Build<cfg::FishCollectAward>(loader, "fishcollectaward")),
      bakeChessList(Build<Bake_ChessList>(loader, "bake_chesslist")),
      bakeGiftShop(Build<Bake_GiftShop>(loader, "bake_giftshop")),
      slatFishGate(Build<SlatFish_Gate>(loader, "slatfish_gate")),
      slatFishGiftShop(Build<SlatFish_GiftShop>(loader, "slatfish_giftshop")),
      activityButterFly(Build<Activity_ButterFly>(loader, "activity_butterfly")),
      activityButterFlyChessPoint(Build<Activity_ButterFly_ChessPoint>(loader, "activity_butterfly_chesspoint")),
      cardGroup(Build<Card_Group>(loader, "card_group")),
      cardSingle(Build<Card_Single>(loader, "card_single")),
      cardBag(Build<Card_Bag>(loader, "card_bag")),
      cardShop(Build<Card_Shop>(loader, "card_shop")),
      cardSeason(Build<Card_Season>(loader, "card_season")) {
  // In the body rather than the initialiser list, since by now every member is built and a row may
  // look into any table, whatever the order of the members.
  ResolveRef();
}

// Each table passes the call to its rows in file order. `Record::ResolveRef` does nothing and is
// not virtual; the table calls it on the concrete row type, so a record with references hides it
// with its own version. Tables whose rows have none are called as well, which costs a pass over
// the rows but keeps the list complete if one gains a reference later.
void Tables::ResolveRef() {
  gewlBrick.ResolveRef(*this);
  gewlAngle.ResolveRef(*this);
  gewlLevel.ResolveRef(*this);
  gewlShop.ResolveRef(*this);
  gewlAward.ResolveRef(*this);
  gewlBorderShape.ResolveRef(*this);
  puggsyGate.ResolveRef(*this);
  puggsyShop.ResolveRef(*this);
  payGearSinglePay.ResolveRef(*this);
  fishShop.ResolveRef(*this);
  fishPassportShop.ResolveRef(*this);
  fishPassport.ResolveRef(*this);
  fishCollectAward.ResolveRef(*this);
  bakeChessList.ResolveRef(*this);
  bakeGiftShop.ResolveRef(*this);
  slatFishGate.ResolveRef(*this);
  slatFishGiftShop.ResolveRef(*this);
  activityButterFly.ResolveRef(*this);
  activityButterFlyChessPoint.ResolveRef(*this);
  cardGroup.ResolveRef(*this);
  cardSingle.ResolveRef(*this);
  cardBag.ResolveRef(*this);
  cardShop.ResolveRef(*this);
  cardSeason.ResolveRef(*this);
}

}  // namespace cfg
