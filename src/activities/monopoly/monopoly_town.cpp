/*
 * Puts the dice board's decorations into the town in two ways: a story scene builds the one just
 * redeemed, and a preview shows all slots together. Both derive the picture from folder, slot and
 * edition code and the place from the same table, so a previewed decoration matches the built one.
 * They differ in the piece's name, which carries a prefix only when built.
 */
#include "activities/monopoly/monopoly_town.h"

#include <optional>

#include "activities/monopoly/monopoly_page.h"
#include "activities/monopoly/monopoly_schedule.h"
#include "core/config/game_config.h"
#include "town/map/map_manager.h"
#include "town/map/town_pieces.h"
#include "town/story/plot_kinds.h"
#include "ui/pop_manager.h"

namespace {

/// The decorations' pictures, their places in the town's table, and the panel that they stand in.
constexpr const char* kArtFolder = "Monopoly";
constexpr const char* kPlaces = "diceSlots";
constexpr const char* kPanel = "weekActivityPanel";
constexpr int kDecorations = 3;
/// Where the overview looks from.
constexpr Vec3 kOverviewCamera{110.6f, 0, -542};

// Slot 2 with code 5 gives "2_5".
std::string PieceName(int slot, int code) { return std::to_string(slot) + "_" + std::to_string(code); }

}  // namespace

SHELLBAY_PLOT_KIND(DiceBoardScene,
                   {
                       .type = DiceBoard::kDecorationScene,
                       .plot = [] { return GameConfig::FeatureTable("Monopoly")["Plot"][MonopolyPage::index()]; },
                       // The name keeps the piece apart from the weekly slot of the same number.
                       .builds = []() -> std::optional<town::BuiltPiece> {
                         // The slot is read when the scene asks for its piece, so the page's index
                         // must still name the redeemed decoration then.
                         const int slot = MonopolyPage::index(), code = DiceBoard::Window().code;
                         return town::BuiltPiece{kPanel, "Monopoly_" + PieceName(slot, code),
                                                 town::DecorationKey(kArtFolder, slot, code),
                                                 town::ListedPlace(kPlaces, slot)};
                       },
                   });

namespace DiceBoard {

void ShowAllDecorations(const std::string& caption) {
  MapManager::SlotsPreview preview{.caption = caption, .hiddenPanel = kPanel, .camera = kOverviewCamera, .reopen = [] {
                                     PopManager::PopWindow("MonopolyPage");
                                   }};
  const int code = Window().code;
  // Slots count from 0 to 2 whatever has been redeemed; the panel with the real pieces is hidden
  // meanwhile, so the two sets do not overlap.
  for (int slot = 0; slot < kDecorations; ++slot) {
    preview.pieces.push_back(
        {town::DecorationKey(kArtFolder, slot, code), PieceName(slot, code), town::ListedPlace(kPlaces, slot)});
  }
  MapManager::ShowSlotsPreview(preview);
}

}  // namespace DiceBoard
