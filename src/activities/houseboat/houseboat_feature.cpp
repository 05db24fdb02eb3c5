// The houseboat race pays out a finished race once the calendar's modules have loaded and starts on an entry of the
// board; its card on the order bar answers the bar beside the customers' cards.
#include <algorithm>

#include "activities/houseboat/houseboat_card.h"
#include "activities/houseboat/houseboat_controller.h"
#include "board/board_hooks.h"
#include "board/orders/order_bar_slots.h"
#include "core/features/feature_registry.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankHouseboat = 3000;

SHELLBAY_FEATURE(Houseboat, {
                                .rank = kRankHouseboat,
                                .afterModules = HouseBoatController::FirstCheckSettle,
                            });

SHELLBAY_HOOK(BoardHooks::OnEnteredBoard(), BoardHooks::kRankLater,
              [](const BoardHooks::EnteredBoard&) { HouseBoatController::Init(); });

SHELLBAY_ORDER_CARD(Houseboat, {
                                   .place = HouseboatCard::kPlace,
                                   .recheck =
                                       [] {
                                         if (HouseboatCard* race = HouseboatCard::Running()) {
                                           race->OnOrderStateChange(race->CheckOrderComplete(), false);
                                         }
                                       },
                                   .wants = HouseBoatController::CheckChessExistOrderList,
                                   .ready =
                                       [] {
                                         const HouseboatCard* race = HouseboatCard::Running();
                                         return race && race->completed;
                                       },
                                   // A race that has ended hides its card, which can be served no more.
                                   .readyWith =
                                       [](int id) {
                                         const HouseboatCard* race = HouseboatCard::Running();
                                         if (!race || !race->Root().Active() || !race->completed) return false;
                                         return std::find(race->orderGoods.begin(), race->orderGoods.end(), id) !=
                                                race->orderGoods.end();
                                       },
                                   .checkInShop =
                                       [] {
                                         if (HouseboatCard* race = HouseboatCard::Running()) {
                                           race->CheckOrderInShop();
                                         }
                                       },
                               });
