#include "collections/season_pass/season_pass_calls.h"

namespace SeasonPage {

void BuySeasonPack(int) {
  // TODO(unbuilt)
}

}  // namespace SeasonPage

namespace UIManager {

void CheckSeasonRedPoint() {
  // TODO(unbuilt)
}

void CheckSeasonActive() {
  // TODO(unbuilt)
}

}  // namespace UIManager

namespace GameData {

void GetSeasonPoint(int, bool) {
  // TODO(unbuilt)
}

}  // namespace GameData

namespace ChessBoard {}  // namespace ChessBoard
