// The player's save: two JSON documents held for the whole run and written through to the stored settings after
// every change, the account of the signed-in player, and the change log that goes to the backend every 30 s.
//
//   GameData::PlayerData().Set("Thanks", true);
//   GameData::SavePlayer();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace GameData {

/// What the run knows about the player beyond the documents.
struct RunData {
  Json playerData = Json::Object();
  Json chessBoard = Json::Object();

  std::string mId;         ///< Member id from the backend login.
  std::string token;       ///< The backend's login token.
  std::string vorskToken;  ///< The channel SDK's login token.
  std::string uId;         ///< The SDK's user id; before the login, the deployment's default id.
  std::string lastVersion = "2.7.2";
  int totalRecharge = 0;  ///< Yuan, as the backend login tells.
  /// Chooses the flat form of the board's reward queue; set by the configuration load and never cleared.
  bool isNewSaveData = false;
  /// Set by a level-up, cleared when the level-up page closes: the main screen holds its activity checks meanwhile.
  bool waitAct = false;
  int serveCount = 0;

  Json dataList = Json::Array();  ///< The change log: {"key", "value"} records.
};

RunData& Run();

// ---- The documents ----

/// Handles to the current documents. Fetch them again after a load: a load replaces them.
Json PlayerData();
Json ChessBoard();

/// Writes the document as compact JSON under `name` + the key suffix, as it stands when the writes are stored, and the
/// clock's second under "SaveT".
void SaveData(const Json& document, std::string_view name);
void SavePlayer();
void SaveBoard();
/// Stores every write so far at once rather than at the frame's end: for an input whose result must be stored before
/// its views are built. False when the commit failed; the frame's own commit tries again.
bool CommitNow();

/// "2_" on the development backend, where every account of a device shares one save; otherwise "_" + user id.
std::string SaveKeySuffix();

/// The second of the last write of either document; 0 when the stored save cannot be used (a document missing,
/// empty or not a JSON object) or has lost progress (a figure of the player's or the board's cells missing or of
/// another kind), so that a cloud copy is preferred to it.
int64_t GetSaveT();

/// Empties both documents (the backend login does it before it picks the local or the cloud copy).
void ClearDocuments();
/// Loads the stored documents. A damaged save is reported, kept under keys of its own, and replaced by a new one;
/// one that has only lost progress is played on, with the lost figures from the new-player templates.
void GetSaveData();
/// Reports a stored save whose documents are both there but unusable or short of progress, and keeps their texts under
/// keys of their own
/// ("Broken" + the key) before anything overwrites them. True when it was damaged. `GetSaveData` calls it; a login
/// that takes the cloud copy over a damaged save calls it too, so that the report is never skipped.
bool ReportBrokenSave();
/// Takes the documents of a cloud copy; false, changing nothing, unless both are JSON objects and the player's holds
/// a game.
bool TakeCloudCopy(const Json& playerData, const Json& chessBoard);
/// Both documents from the new-player templates (nothing is stored yet).
void GetNewSaveData();
/// Whether the player document holds a game (one that was emptied or never loaded holds none).
bool HasSave();

// ---- The change log ----

/// Appends {"key": key, "value": a copy of the player document's node}.
void PushDataList(std::string_view key);
void PushDataList(std::string_view key, const Json& value);
/// Removes the first `count` records, once they have been sent; records added since stay.
void DropSentRecords(int count);

}  // namespace GameData
