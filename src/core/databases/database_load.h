// Reads the three authored catalogues from their files below assets/tables: the piece catalogue (one file a chain in
// GroupDatabase/, named by its chain number), CardGroupDatabase.json and PopWindowDatabase.json.
#pragma once

#include <string>

#include "core/databases/databases.h"
#include "engine/json/json.h"

namespace GameConfig {

/// Fills `Database()`. Throws `engine::AssetError` at the first file that is missing or holds a value of the wrong
/// kind; the message names the file, the entry and the key.
void LoadDatabases();

// ---- One file each; `where` names the file in messages ----

ItemDatabase ReadItemDatabase(const Json& node, int chain, const std::string& where);
CardGroupDatabase ReadCardGroupDatabase(const Json& node, const std::string& where);
PopWindowDatabase ReadPopWindowDatabase(const Json& node, const std::string& where);

/// The picture of a piece.
std::string PiecePicture(int id);

}  // namespace GameConfig
