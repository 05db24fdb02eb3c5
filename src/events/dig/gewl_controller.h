// The treasure dig: pickaxes come from paid productions on the board, from rewards and from the extra shop; each one
// digs a sand cell of the level's square field, under which a few treats lie at random. A treat is found once all
// its cells are dug; a level whose treats are all found pays its reward and the next one is laid out, until the last
// one ends the dig for the player. Its end by the clock does nothing else: what was held can still be dug for the
// rest of that run, and the next window begins anew. A level whose last treat was found but whose reward the page
// did not live to pay (a kill during its level-end) is paid at the dig's next load, at its end, or in a later run
// without the dig, once: the payment and the next level go into the same save.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "config_tables/treasure_dig.h"
#include "engine/scene/node.h"
#include "events/dig/gewl_layout.h"
#include "events/dig/gewl_save.h"
#include "events/framework/base_activity_controller.h"

namespace dig {

inline constexpr const char* kCalendarCode = "DigSandTwo_0";
inline constexpr const char* kPage = "GewlPage";
inline constexpr const char* kNoticePage = "GewlNoticePage";
inline constexpr const char* kRecordPage = "GewlRecordPage";
inline constexpr const char* kButton = "btn_gewl";
inline constexpr const char* kWidget = "cookSlider_gewl";
inline constexpr const char* kGuide = "gewl";
/// Three packs a recharge band in the extra shop.
inline constexpr int kPacksPerBand = 3;
/// The widget's points for one pickaxe.
inline constexpr int kPickaxePoint = 22;
/// Where the event's templates are found.
inline constexpr const char* kAssetRoot = "Assets/Prefabs/Page/Gewl/";

/// The outline colours of the crown bar, by the colour numbers of a layout.
inline const std::vector<std::string> kColors = {"1b30ff", "5aae2e", "8606ff", "fee855"};
/// The treat kinds, by kind number.
inline const std::vector<std::string> kShapes = {"Biscuits",     "bone",        "sausage", "drumstick",
                                                 "chickenWings", "loveCookies", "patty",   "chops"};

/// A template that the event loads by its asset key: the layout it is built from and the picture it shows.
struct GewlAsset {
  std::string layout;
  std::string picture;
};

}  // namespace dig

class GewlController final : public BaseActivityController<GewlController, GewlSaveData> {
 public:
  using BrickItem = cfg::Gewl::BrickItem;
  using Level = cfg::Gewl::Level;
  using ShopItem = cfg::Gewl::ShopItem;
  using BorderShapeItem = cfg::Gewl::BorderShapeItem;

  // ---- Pickaxes ----

  /// A paid production's roll: a pickaxe (saved) and 1, or -1; nothing once the dig is over for the player.
  int RandomGetGewlPoint();
  /// Pickaxes from a reward; lost while the event is not unlocked and running.
  void AddPickaxeCount(int count);

  // ---- Digging ----

  /// Digs the cell at `pos` with a pickaxe: false, and nothing spent, without pickaxes or on a dug cell. `findIndex`
  /// is what the cell held: the treat's number, or -1.
  bool TryUsePickaxe(int pos, int& findIndex);
  /// Uncovers one cell: -2 for a dug one, -1 for an empty one, else the treat's number.
  int OpenBrick(int index);
  int OpenBrick(dig::VectorInt cell);
  void UnlockGewlPoint(int index);

  // ---- Levels ----

  /// Every treat of the level is found.
  bool CheckLevelAchieve() const;
  /// Pays the level, whose window's close runs `endEvent`, and lays out the next. After the last level the dig is
  /// over, stored with the payment in the same save.
  void AchieveLevel(engine::Action endEvent);
  void RandomReward(engine::Action endEvent);
  /// The dig is over for the player: its entries hide and its page closes.
  void SetLevelEndState(bool show) override;
  /// Lays out `level` and stores it; nothing past the last level, and nothing changed when no layout can be made.
  void RandomGrid(int level);
  /// The treat map of the stored level.
  void LoadGrid();
  /// A level is there to dig: loaded, and not past the last one.
  bool HasLevel() const;
  /// Every treat of the level dug now is found, and the level is not paid yet.
  bool LevelFoundUnpaid() const;
  /// Pays a found, unpaid level and steps to the next, as the page's level-end does; false, and nothing paid, when
  /// there is none.
  bool SettleFoundLevel(engine::Action endEvent);
  /// In a run where the dig does not load (its window gone, or no calendar), the stored save's found, unpaid level
  /// is still paid, once.
  void SettleStoredLevel();

  // ---- The extra shop ----

  /// Bought today, or not on offer: the page then offers no shop.
  bool CheckGiftShopBuy() const;
  /// The three packs of the player's recharge band.
  std::vector<ShopItem> GetGewlShopRechargeItems() const;

  // ---- For the pages ----

  const std::vector<Level>& GetAllLevelConfig() const { return levelItems; }
  const Level* GetLevelConfig(int level) const;
  const BrickItem* GetBrickItem(int id) const;
  /// Treat `index`, from 1.
  GewlBrickData* GetBrickSaveData(int index);
  const BorderShapeItem* GetCurGewlShape() const;
  const BorderShapeItem* GetCurGewlShape(int index) const;
  /// A brick of kind `type`, at random; null for a kind without one.
  const BrickItem* GetCurGewlBrickItem(int type) const;
  /// The treat of each cell of the level dug now, by column and row.
  const dig::Field& BrickGrid() const { return brickGrid; }
  /// The width of the level dug now; 0 without one.
  int Width() const;
  /// Refused digs, for the shop's prompt.
  int popSave = 0;
  /// The template at `path` below the event's asset root, once loaded, for the run; `endAction` runs on a later
  /// frame the first time, at once afterwards, and not at all for a path that does not load.
  void LoadAddrssObject(const std::string& path, std::function<void(const dig::GewlAsset&)> endAction);

  void InitSave(events::EventEntryHandlers handlers) override;

 protected:
  void ShowNoticePage() override;
  void PlayGuide() override;
  /// The dig's end by the clock only pays a found level that its page is not there to pay.
  void ShowTimeEnd() override;
  void LoadTable() override;
  void SuccessBuyExtraShop(int index) override;
  void GrantLatePack(int index) override;
  void ResetSave() override;

 private:
  /// The day's purchases go at the first load of a new local day.
  bool InitRechareLevel(int64_t dueAt);
  /// Lays out `level` with the draws of `draw` (from min up to but not including max) and stores it; false, with the
  /// save as it was, when the tables cannot lay it out.
  bool RandomGrid(int level, const std::function<int(int, int)>& draw);

  std::vector<BrickItem> brickItems;
  std::vector<Level> levelItems;
  std::vector<ShopItem> shopItems;
  std::vector<BorderShapeItem> borderShapes;
  std::map<int, std::vector<BrickItem>> brickDict;
  std::map<int, std::vector<int>> brickNum2Config;
  dig::Field brickGrid;
  std::map<std::string, dig::GewlAsset> resDict;
  std::map<std::string, std::vector<std::function<void(const dig::GewlAsset&)>>> resOperationSpriteDict;
};
