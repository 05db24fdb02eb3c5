#include "events/dig/gewl_controller.h"

#include <algorithm>
#include <random>

#include "core/audio/audio_manager.h"
#include "core/rewards/add_reward.h"
#include "core/tables/packaged_tables.h"
#include "engine/art/picture.h"
#include "engine/base/calendar.h"
#include "engine/base/random.h"
#include "engine/json/mapping.h"
#include "engine/motion/routine.h"
#include "engine/scene/scene.h"
#include "events/dig/gewl_shop.h"
#include "events/dig/gewl_widget.h"
#include "events/framework/event_bar.h"
#include "events/framework/event_entries.h"
#include "ui/pop_manager.h"
#include "ui/shared_pages/received_page.h"
#include "ui/tutorial/guide_page.h"
#include "ui/window_registry.h"

namespace {

constexpr std::string_view kShapesFolder = "Prefab/Shapes/GewlIcon";
constexpr std::string_view kCrownFolder = "Prefab/CrownShapes/";
constexpr std::string_view kPrefab = ".prefab";

/// The template behind an asset key: a treat's picture under the sand, or an outline of the crown bar.
std::optional<dig::GewlAsset> FindAsset(const std::string& path) {
  if (!path.ends_with(kPrefab)) return std::nullopt;
  const std::string stem = path.substr(0, path.size() - kPrefab.size());
  dig::GewlAsset asset;
  if (stem.starts_with(kShapesFolder)) {
    asset = {.layout = "GewlIcon", .picture = "Dig/treat_" + stem.substr(kShapesFolder.size())};
  } else if (stem.starts_with(kCrownFolder)) {
    asset = {.layout = "GewlBorder", .picture = "Dig/" + stem.substr(kCrownFolder.size())};
  } else {
    return std::nullopt;
  }
  if (!engine::HasLayout(asset.layout) || !engine::HasPicture(asset.picture)) return std::nullopt;
  return asset;
}

/// The draws that lay out the level after a found one. They come from the found level itself (its window, number,
/// treats and the cells the player dug), so that the same next level follows whether the page's level-end paid the
/// found one or a later load did, after a kill in between.
class FoundLevelDraw {
 public:
  explicit FoundLevelDraw(const GewlSaveData& save) : source(Seed(save)) {}
  int operator()(int min, int max) {
    return max <= min ? min : min + static_cast<int>(source() % static_cast<uint64_t>(max - min));
  }

 private:
  static uint64_t Seed(const GewlSaveData& save) {
    uint64_t seed = 14695981039346656037ull;
    const auto mix = [&seed](int64_t value) {
      seed ^= static_cast<uint64_t>(value);
      seed *= 1099511628211ull;
    };
    mix(save.startT);
    mix(save.level);
    mix(save.shapeId);
    if (save.gewlBricks) {
      for (const GewlBrickData& treat : *save.gewlBricks) {
        mix(treat.id);
        mix(treat.pos);
      }
    }
    if (save.grid) {
      for (const std::vector<int>& column : *save.grid) {
        for (const int cell : column) mix(cell);
      }
    }
    return seed;
  }

  std::mt19937_64 source;
};

engine::Routine FinishLoad(std::string path) {
  co_await engine::NextFrame();
  GewlController::Instance().LoadAddrssObject(path, {});
}

}  // namespace

// ---- Pickaxes ----

int GewlController::RandomGetGewlPoint() {
  // Once the last level is cleared there is nothing to dig: no pickaxe, and no widget shown for it.
  if (!CheckUnLock() || !saveData || saveData->state == 1) return -1;
  if (engine::RandomInt(0, 100) >= PerSlot()) return -1;
  AddPickaxeCount(1);
  return 1;
}

void GewlController::AddPickaxeCount(int count) {
  if (!CheckUnLock() || !saveData) return;
  saveData->pickaxeCount += count;
  Save();
}

// ---- Digging ----

bool GewlController::TryUsePickaxe(int pos, int& findIndex) {
  if (!saveData || saveData->pickaxeCount <= 0) return false;
  findIndex = OpenBrick(pos);
  if (findIndex == -2) return false;
  saveData->pickaxeCount -= 1;
  Save();
  return true;
}

int GewlController::OpenBrick(int index) {
  const int side = Width();
  if (side <= 0) return -2;
  return OpenBrick(dig::Index2VectorInt(index, side));
}

int GewlController::OpenBrick(dig::VectorInt cell) {
  const int side = Width();
  if (!saveData || !saveData->grid || cell.x < 0 || cell.y < 0 || cell.x >= side || cell.y >= side) return -2;
  std::vector<std::vector<int>>& grid = *saveData->grid;
  if (cell.x >= static_cast<int>(grid.size()) || cell.y >= static_cast<int>(grid[cell.x].size())) return -2;
  int& dug = grid[cell.x][cell.y];
  if (dug != 0) return -2;
  const int k = brickGrid.Side() == side ? brickGrid.At(cell.x, cell.y) : 0;
  if (k <= 0) {
    dug = -1;
    Save();
    return -1;
  }
  dug = k;
  UnlockGewlPoint(k);
  Save();
  return k;
}

void GewlController::UnlockGewlPoint(int index) {
  if (GewlBrickData* treat = GetBrickSaveData(index)) treat->unLockCount -= 1;
}

// ---- Levels ----

bool GewlController::CheckLevelAchieve() const {
  if (!saveData || !saveData->gewlBricks) return true;
  return std::all_of(saveData->gewlBricks->begin(), saveData->gewlBricks->end(),
                     [](const GewlBrickData& treat) { return treat.unLockCount <= 0; });
}

void GewlController::RandomReward(engine::Action endEvent) {
  const Level* row = saveData ? GetLevelConfig(saveData->level) : nullptr;
  ui::ReceivedPage::SetCloseEvent(std::move(endEvent));
  GameData::AddReward(engine::ToJson(row ? row->rewardlist : cfg::RewardItems()), GameData::kClaimedBanner,
                      GameData::kGrantSource);
}

void GewlController::AchieveLevel(engine::Action endEvent) {
  if (!saveData || !HasLevel()) return;
  RandomReward(std::move(endEvent));
  AudioManager::PlaySound("SfxReward");
  const int next = saveData->level + 1;
  if (next >= static_cast<int>(levelItems.size())) {
    // The last level's payment and the dig's end go into the same save, so that a kill before the window closes
    // neither pays it again nor leaves a level to dig; the entries go when the window closes.
    saveData->level = next;
    saveData->state = 1;
    Save();
    return;
  }
  // The layout stores the next level with its treats. A level that cannot be laid out ends the dig in the same save
  // as the payment, as the last level does, so that the cleared level is not found unpaid and paid again at a load.
  FoundLevelDraw draw(*saveData);
  if (!RandomGrid(next, std::ref(draw))) {
    saveData->state = 1;
    Save();
  }
}

bool GewlController::LevelFoundUnpaid() const {
  return HasLevel() && !saveData->gewlBricks->empty() && CheckLevelAchieve();
}

bool GewlController::SettleFoundLevel(engine::Action endEvent) {
  if (!LevelFoundUnpaid()) return false;
  AchieveLevel(std::move(endEvent));
  return true;
}

void GewlController::SettleStoredLevel() {
  // A loaded dig settles its own save at its load.
  if (IsLoadModule() || saveData) return;
  std::optional<GewlSaveData> stored = GameData::LoadClassData<GewlSaveData>();
  // While its window runs, the dig's own load pays the level, pickaxes and all (a pickaxe added while the dig is not
  // loaded would be lost); after the window the pickaxes are worth nothing, and the rest is paid here.
  if (!stored || stored->endT > TimerManager::NowT()) return;
  if (levelItems.empty()) LoadTable();
  saveData = std::move(stored);
  if (LevelFoundUnpaid()) {
    engine::LogInfo("the dig's level {} was found but not paid; it is paid now", saveData->level + 1);
    SettleFoundLevel({});
  }
  saveData.reset();
}

void GewlController::ShowTimeEnd() {
  // An open page pays its own level at the end of its level-end animation.
  if (UIManager::IsWindowOpen(dig::kPage)) return;
  SettleFoundLevel({});
}

void GewlController::SetLevelEndState(bool) {
  if (!saveData) return;
  saveData->state = 1;
  Save();
  if (GewlCookSlider* widget = dig::Widget()) widget->Refresh(false);
  events::EventBar::ShowSideButton(dig::kButton, false);
  events::EventBar::RefreshEventPanel();
  events::CloseAndDestroyPage(dig::kPage);
}

bool GewlController::HasLevel() const {
  return saveData && saveData->state != 1 && GetLevelConfig(saveData->level) && saveData->grid && saveData->gewlBricks;
}

void GewlController::RandomGrid(int level) { RandomGrid(level, engine::RandomInt); }

bool GewlController::RandomGrid(int level, const std::function<int(int, int)>& draw) {
  const Level* row = GetLevelConfig(level);
  if (!saveData || !row) return false;
  const int side = row->width;
  const auto shapes = brickNum2Config.find(row->brickNum);
  if (shapes == brickNum2Config.end() || shapes->second.empty()) {
    engine::LogError("no crown layout holds {} treats; level {} is not laid out", row->brickNum, level);
    return false;
  }
  const int shapeId = shapes->second[draw(0, static_cast<int>(shapes->second.size()))];
  const BorderShapeItem* shape = GetCurGewlShape(shapeId);
  if (!shape) return false;
  std::vector<BrickItem> bricks;
  std::vector<GewlBrickData> treats;
  for (const int kind : shape->brickTypes) {
    const auto group = brickDict.find(kind);
    if (group == brickDict.end() || group->second.empty()) {
      engine::LogError("不存在该种类型的砖块{}", kind);
      return false;
    }
    const BrickItem& brick = group->second[draw(0, static_cast<int>(group->second.size()))];
    bricks.push_back(brick);
    treats.push_back({.id = brick.id});
  }
  std::vector<dig::Field> layouts;
  dig::PlaceBrick(dig::Field(side), layouts, bricks, 0);
  if (layouts.empty()) {
    engine::LogError("the treats of level {} do not fit its field; it is not laid out", level);
    return false;
  }
  const dig::Field& chosen = layouts[draw(0, static_cast<int>(layouts.size()))];
  const std::vector<dig::VectorInt> anchors = dig::Anchors(chosen, static_cast<int>(bricks.size()));
  for (size_t k = 0; k < treats.size(); ++k) {
    treats[k].pos = anchors[k].x + anchors[k].y * side;
    treats[k].unLockCount = static_cast<int>(bricks[k].unlockPoint.size());
  }
  brickGrid = dig::TreatMap(side, bricks, anchors);
  saveData->shapeId = shape->id;
  saveData->gewlBricks = std::move(treats);
  saveData->level = level;
  saveData->grid = std::vector<std::vector<int>>(side, std::vector<int>(side, 0));
  Save();
  return true;
}

void GewlController::LoadGrid() {
  const Level* row = saveData ? GetLevelConfig(saveData->level) : nullptr;
  if (!row || !saveData->gewlBricks) return;
  const int side = row->width;
  std::vector<BrickItem> bricks;
  std::vector<dig::VectorInt> anchors;
  for (const GewlBrickData& treat : *saveData->gewlBricks) {
    const BrickItem* brick = GetBrickItem(treat.id);
    bricks.push_back(brick ? *brick : BrickItem());
    anchors.push_back(dig::Index2VectorInt(treat.pos, side));
  }
  brickGrid = dig::TreatMap(side, bricks, anchors);
}

// ---- The extra shop ----

bool GewlController::CheckGiftShopBuy() const {
  if (!CheckGiftTimeOpen()) return true;
  if (!saveData || !saveData->extraShopTime) return false;
  const std::vector<int>& bought = *saveData->extraShopTime;
  return std::any_of(bought.begin(), bought.end(), [](int count) { return count > 0; });
}

std::vector<GewlController::ShopItem> GewlController::GetGewlShopRechargeItems() const {
  const int band = saveData ? std::max(saveData->rechargeLevel, 0) : 0;
  std::vector<ShopItem> rows;
  for (int i = band * dig::kPacksPerBand; i < (band + 1) * dig::kPacksPerBand; ++i) {
    if (i < static_cast<int>(shopItems.size())) rows.push_back(shopItems[i]);
  }
  return rows;
}

// ---- For the pages ----

const GewlController::Level* GewlController::GetLevelConfig(int level) const {
  return level >= 0 && level < static_cast<int>(levelItems.size()) ? &levelItems[level] : nullptr;
}

const GewlController::BrickItem* GewlController::GetBrickItem(int id) const {
  return id >= 0 && id < static_cast<int>(brickItems.size()) ? &brickItems[id] : nullptr;
}

GewlBrickData* GewlController::GetBrickSaveData(int index) {
  if (!saveData || !saveData->gewlBricks) return nullptr;
  std::vector<GewlBrickData>& treats = *saveData->gewlBricks;
  return index >= 1 && index <= static_cast<int>(treats.size()) ? &treats[index - 1] : nullptr;
}

const GewlController::BorderShapeItem* GewlController::GetCurGewlShape() const {
  return saveData ? GetCurGewlShape(saveData->shapeId) : nullptr;
}

const GewlController::BorderShapeItem* GewlController::GetCurGewlShape(int index) const {
  return index >= 0 && index < static_cast<int>(borderShapes.size()) ? &borderShapes[index] : nullptr;
}

const GewlController::BrickItem* GewlController::GetCurGewlBrickItem(int type) const {
  const auto group = brickDict.find(type);
  if (group == brickDict.end() || group->second.empty()) return nullptr;
  return &group->second[engine::RandomInt(0, static_cast<int>(group->second.size()))];
}

int GewlController::Width() const {
  const Level* row = saveData ? GetLevelConfig(saveData->level) : nullptr;
  return row ? row->width : 0;
}

void GewlController::LoadAddrssObject(const std::string& path, std::function<void(const dig::GewlAsset&)> endAction) {
  if (const auto cached = resDict.find(path); cached != resDict.end()) {
    if (endAction) endAction(cached->second);
    return;
  }
  if (const auto pending = resOperationSpriteDict.find(path); pending != resOperationSpriteDict.end()) {
    // The load's own finishing call passes no action: it hands the asset to those who waited.
    if (endAction) {
      pending->second.push_back(std::move(endAction));
      return;
    }
    std::vector<std::function<void(const dig::GewlAsset&)>> waiting = std::move(pending->second);
    resOperationSpriteDict.erase(pending);
    const std::optional<dig::GewlAsset> asset = FindAsset(path);
    if (!asset) {
      engine::LogWarning("the dig's template {}{} is missing", dig::kAssetRoot, path);
      return;
    }
    resDict[path] = *asset;
    for (const auto& action : waiting) action(*asset);
    return;
  }
  resOperationSpriteDict[path].push_back(std::move(endAction));
  engine::Start(engine::RunScope(), FinishLoad(path));
}

// ---- The life ----

void GewlController::InitSave(events::EventEntryHandlers handlers) {
  // The day's purchases go by the midnight stored before this load.
  const std::optional<GewlSaveData> stored = GameData::LoadClassData<GewlSaveData>();
  const int64_t dueAt = stored ? stored->rechargeTime : 0;
  BaseActivityController::InitSave(std::move(handlers));
  if (!saveData) return;
  InitRechareLevel(dueAt);
  if (saveData->state == 1) {
    SetLevelEndState(false);
  } else if (saveData->grid) {
    LoadGrid();
    // A kill during the page's level-end left the level found and unpaid: it is paid here, with the next level in
    // the same save, so that it never hangs on the page being opened again.
    SettleFoundLevel({});
  } else {
    RandomGrid(saveData->level);
  }
}

bool GewlController::InitRechareLevel(int64_t dueAt) {
  if (goodConfigs.empty()) return false;
  const int64_t now = TimerManager::NowT();
  if (now < dueAt) return false;
  saveData->extraShopTime = std::vector<int>();
  saveData->rechargeTime = engine::LocalMidnight(now, 1);
  saveData->rechargeLevel = CheckRechareLevel();
  Save();
  return true;
}

void GewlController::ShowNoticePage() {
  PopManager::PopWindow(dig::kNoticePage, {StartT(), std::string("好的"), std::string("等级11开启")});
}

void GewlController::PlayGuide() {
  PopManager::PopWindow(dig::kNoticePage, {1}, [] {
    GuidePage::CheckFeatureGuide(dig::kGuide, 0, events::EventBar::SideButton(dig::kButton));
  });
  BaseActivityController::PlayGuide();
}

void GewlController::LoadTable() {
  const cfg::Tables* tables = GameConfig::JsonTables();
  if (!tables) return;
  brickItems = tables->GewlBrick().DataList();
  levelItems = tables->GewlLevel().DataList();
  shopItems = tables->GewlShop().DataList();
  borderShapes = tables->GewlBorderShape().DataList();
  brickDict.clear();
  brickNum2Config.clear();
  for (const BrickItem& brick : brickItems) brickDict[brick.type].push_back(brick);
  for (const BorderShapeItem& shape : borderShapes) brickNum2Config[shape.type].push_back(shape.id);
  for (const ShopItem& row : shopItems) goodConfigs.push_back(row.goodConfig);
}

void GewlController::SuccessBuyExtraShop(int index) {
  BaseActivityController::SuccessBuyExtraShop(index);
  if (index >= 0 && index < static_cast<int>(shopItems.size())) {
    GameData::AddReward(engine::ToJson(shopItems[index].rewardlist), GameData::kClaimedBanner, GameData::kGrantSource);
  }
  VelFramework::EventManager::SendLogicMsg(nullptr, dig::kExtraShopBuy);
}

void GewlController::GrantLatePack(int index) {
  // A pack paid for after its dig has gone still pays what the game can hold without the dig.
  if (index < 0 || index >= static_cast<int>(shopItems.size())) return;
  GameData::AddReward(engine::ToJson(shopItems[index].rewardlist), GameData::kClaimedBanner, GameData::kGrantSource);
}

void GewlController::ResetSave() {
  BaseActivityController::ResetSave();
  saveData->grid.reset();
  saveData->level = 0;
  saveData->gewlBricks.reset();
  saveData->point = 0;
  saveData->pickaxeCount = 1;
  saveData->extraShopTime = std::vector<int>();
  saveData->awardIndex = 0;
}
