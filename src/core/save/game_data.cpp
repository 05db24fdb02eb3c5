#include "core/save/game_data.h"

#include <fmt/core.h>

#include <array>
#include <optional>

#include "core/clock/timer_manager.h"
#include "core/config/deployment.h"
#include "core/config/game_config.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/base/text.h"
#include "engine/motion/routine.h"
#include "engine/storage/stored_settings.h"
#include "online/backend/qv_interface.h"

namespace GameData {
namespace {

namespace Store = engine::StoredSettings;

constexpr std::string_view kPlayerKey = "PlayerData";
constexpr std::string_view kBoardKey = "ChessBoard";
constexpr std::string_view kSaveTimeKey = "SaveT";
/// Damaged texts are kept under their key with this in front, so that nothing overwrites them.
constexpr std::string_view kBrokenPrefix = "Broken";

struct LoadState {
  bool brokenReported = false;
};

std::string Key(std::string_view name) { return std::string(name) + SaveKeySuffix(); }

const std::string& UserId() {
  RunData& run = Run();
  if (run.uId.empty()) run.uId = GameConfig::Deploy().defaultUserId;
  return run.uId;
}

/// The player's progress figures and the board's cells (7 x 9): a save that lacks one, or holds it as a value of
/// another kind, has lost progress, so it must not count as newer than the cloud copy nor go up over it. So has a save
/// whose town builds are not a list of days, each a list of spots: the town would start again from its first look.
constexpr std::array<std::string_view, 6> kProgressKeys = {"Level", "Exp", "Coin", "Gem", "Day", "Task"};
constexpr std::string_view kBuildsKey = "Renovate";
constexpr std::string_view kCellsKey = "Slot";
constexpr int kCellCount = 63;

/// What the stored settings hold of the save.
struct StoredSave {
  /// Damaged: both documents are objects and the player's holds a game, but its progress is not all there.
  enum class State { kNone, kUsable, kBroken, kDamaged };
  State state = State::kNone;
  std::string playerText;
  std::string boardText;
  Json player;
  Json board;
};

/// Every save begins as the new-player document and keeps its every member: one that lacks a member has lost it. Lists
/// and records are where the goods, builds and history live, so one that the new-player document holds as a list or a
/// record but the save holds as anything else has lost what it held, and the game would read it as empty.
bool MembersIntact(const Json& document, std::string_view table) {
  for (const auto& [key, value] : GameConfig::ReadTable(table).Members()) {
    const Json stored = document[key];
    if (!stored.Exists()) return false;
    // The version is a text; read as anything else it would count as older than every step and replay them all.
    if (value.IsString() && !stored.IsString()) return false;
    if (value.IsArray() && !stored.IsArray()) return false;
    if (value.IsObject() && !stored.IsObject()) return false;
  }
  return true;
}

bool ProgressIntact(const Json& player, const Json& board) {
  if (!MembersIntact(player, kPlayerKey) || !MembersIntact(board, kBoardKey)) return false;
  for (const std::string_view key : kProgressKeys) {
    if (!player[key].IsNumber()) return false;
  }
  const Json builds = player[kBuildsKey];
  if (!builds.IsArray()) return false;
  for (const Json& day : builds.Items()) {
    if (!day.IsArray()) return false;
  }
  return board[kCellsKey].IsArray() && board[kCellsKey].Size() == kCellCount;
}

/// Puts back what `ProgressIntact` misses, from the new-player templates; cells that are not there are empty.
void RepairProgress(const Json& player, const Json& board) {
  const Json newPlayer = GameConfig::ReadTable("PlayerData");
  for (const std::string_view key : kProgressKeys) {
    if (player[key].IsNumber()) continue;
    engine::LogWarning("the stored save holds no {}; it starts again from {}", key, newPlayer[key].Dump());
    player.Set(key, newPlayer[key].Clone());
  }
  Json cells = board[kCellsKey];
  if (!cells.IsArray()) {
    engine::LogWarning("the stored board holds no cells; it starts again from a new board");
    cells = board.Set(kCellsKey, GameConfig::ReadTable("ChessBoard")[kCellsKey].Clone());
  }
  if (cells.Size() != kCellCount)
    engine::LogWarning("the stored board holds {} cells, not {}", cells.Size(), kCellCount);
  while (cells.Size() > kCellCount) cells.RemoveAt(cells.Size() - 1);
  while (cells.Size() < kCellCount) cells.Push(Json::Object());
}

/// A save is there when both documents are; it is usable when both are JSON objects, the player's holds a game and
/// its progress is all there.
StoredSave Parse(std::string playerText, std::string boardText) {
  StoredSave save;
  save.playerText = std::move(playerText);
  save.boardText = std::move(boardText);
  save.player = Json::TryParse(save.playerText);
  save.board = Json::TryParse(save.boardText);
  const bool usable = save.player.IsObject() && !save.player.Empty() && save.board.IsObject();
  if (!usable) {
    save.state = StoredSave::State::kBroken;
  } else {
    save.state = ProgressIntact(save.player, save.board) ? StoredSave::State::kUsable : StoredSave::State::kDamaged;
  }
  return save;
}

/// The login reads the stored save twice, for its time and then to load it: the save read while no documents are
/// loaded is kept, parsed, for the load that follows, as long as the stored texts under the same keys are those read.
struct ReadAhead {
  std::string playerKey;
  std::string boardKey;
  std::optional<StoredSave> save;
};

ReadAhead& Ahead() { return engine::RunState<ReadAhead>(); }

void DropReadAhead() { Ahead().save.reset(); }

/// What the stored settings hold of the save. A read kept ahead is handed out as it is: its documents are those that
/// the load will play, so only `TakeStored` may give them away.
StoredSave Inspect() {
  const std::string playerKey = Key(kPlayerKey);
  const std::string boardKey = Key(kBoardKey);
  std::optional<std::string> player = Store::Find(playerKey);
  std::optional<std::string> board = Store::Find(boardKey);
  if (!player || !board) {
    DropReadAhead();
    return {};
  }
  ReadAhead& ahead = Ahead();
  if (ahead.save && ahead.playerKey == playerKey && ahead.boardKey == boardKey && ahead.save->playerText == *player &&
      ahead.save->boardText == *board) {
    return *ahead.save;
  }
  DropReadAhead();
  StoredSave save = Parse(std::move(*player), std::move(*board));
  if (!HasSave()) {
    ahead.playerKey = playerKey;
    ahead.boardKey = boardKey;
    ahead.save = save;
  }
  return save;
}

/// The stored save to load, parsed once: the read kept ahead, if it still stands, is used up.
StoredSave TakeStored() {
  StoredSave save = Inspect();
  DropReadAhead();
  return save;
}

int64_t StoredSaveTime() { return engine::ParseInt(engine::Trim(Store::Get(Key(kSaveTimeKey)))).value_or(0); }

}  // namespace

RunData& Run() { return engine::RunState<RunData>(); }

Json PlayerData() { return Run().playerData; }
Json ChessBoard() { return Run().chessBoard; }

void SaveData(const Json& document, std::string_view name) {
  // A document changes several times in a frame; its text is written once, when the frame's writes are stored.
  Store::SetLater(Key(name), [document] { return document.DumpKeepingText(); });
  Store::Set(Key(kSaveTimeKey), std::to_string(TimerManager::NowT()));
}

bool CommitNow() { return !Store::IsOpen() || Store::CommitWrites(); }

void SavePlayer() { SaveData(PlayerData(), kPlayerKey); }
void SaveBoard() { SaveData(ChessBoard(), kBoardKey); }

std::string SaveKeySuffix() {
  const std::string& prefix = GameConfig::Deploy().developmentPrefix;
  if (!prefix.empty() && GameConfig::HttpAddress().starts_with(prefix)) return "2_";
  return "_" + UserId();
}

int64_t GetSaveT() { return Inspect().state == StoredSave::State::kUsable ? StoredSaveTime() : 0; }

void ClearDocuments() {
  DropReadAhead();
  Run().playerData = Json::Object();
  Run().chessBoard = Json::Object();
}

namespace {

/// Keeps and reports a damaged save's texts, once a run; true when it was damaged.
bool ReportBroken(const StoredSave& save) {
  if (save.state != StoredSave::State::kBroken && save.state != StoredSave::State::kDamaged) return false;
  LoadState& state = engine::RunState<LoadState>();
  if (state.brokenReported) return true;
  state.brokenReported = true;

  const int64_t saveTime = StoredSaveTime();
  engine::LogWarning("the stored save cannot be read; its texts are kept under {}*", kBrokenPrefix);
  Store::Set(std::string(kBrokenPrefix) + Key(kPlayerKey), save.playerText);
  Store::Set(std::string(kBrokenPrefix) + Key(kBoardKey), save.boardText);
  Store::Set(std::string(kBrokenPrefix) + Key(kSaveTimeKey), std::to_string(saveTime));
  engine::Start(TimerManager::Scope(), QVInterface::SendRecord("读取本地存档失败",
                                                               fmt::format("PlayerData:{}，ChessBoard:{}，存档时间:{}",
                                                                           save.playerText, save.boardText, saveTime),
                                                               ""));
  return true;
}

}  // namespace

bool ReportBrokenSave() { return ReportBroken(Inspect()); }

void GetSaveData() {
  const StoredSave save = TakeStored();
  if (save.state == StoredSave::State::kUsable) {
    Run().playerData = save.player;
    Run().chessBoard = save.board;
  } else if (save.state == StoredSave::State::kDamaged) {
    // No cloud copy was newer: the save is played on, with what it lost put back.
    ReportBroken(save);
    RepairProgress(save.player, save.board);
    Run().playerData = save.player;
    Run().chessBoard = save.board;
  } else if (save.state == StoredSave::State::kBroken) {
    ReportBroken(save);
  }
  if (!HasSave()) GetNewSaveData();
}

bool TakeCloudCopy(const Json& playerData, const Json& chessBoard) {
  if (!playerData.IsObject() || playerData.Empty() || !chessBoard.IsObject()) return false;
  DropReadAhead();
  Run().playerData = playerData.Clone();
  Run().chessBoard = chessBoard.Clone();
  return true;
}

void GetNewSaveData() {
  DropReadAhead();
  Run().playerData = GameConfig::ReadTable("PlayerData");
  Run().chessBoard = GameConfig::ReadTable("ChessBoard");
  Run().chessBoard.Set("OrderReserves", 100);
}

bool HasSave() { return PlayerData().IsObject() && !PlayerData().Empty(); }

void PushDataList(std::string_view key) { PushDataList(key, PlayerData()[key]); }

void PushDataList(std::string_view key, const Json& value) {
  Run().dataList.Push(Json::Object({{"key", key}, {"value", value.Clone()}}));
}

void DropSentRecords(int count) {
  for (int i = 0; i < count && !Run().dataList.Empty(); ++i) Run().dataList.RemoveAt(0);
}

}  // namespace GameData
