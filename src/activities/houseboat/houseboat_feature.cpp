// The houseboat race pays out a finished race once the calendar's modules have loaded; its card on the order bar
// answers the bar beside the customers' cards.
#include <algorithm>

#include "activities/houseboat/houseboat_controller.h"
#include "board/orders/order_bar_slots.h"
#include "board/orders/order_controller.h"
#include "board/orders/special_order.h"
#include "core/features/feature_registry.h"

/// Where the feature stands among the others (the bands are in core/features/feature_registry.h).
constexpr int kRankHouseboat = 3000;

SHELLBAY_FEATURE(Houseboat, {
                                .rank = kRankHouseboat,
                                .afterModules = HouseBoatController::FirstCheckSettle,
                            });

SHELLBAY_ORDER_CARD(Houseboat, {
                                   .place = OrderBarSlots::kHouseboatPlace,
                                   .recheck =
                                       [] {
                                         if (SpecialOrder* race = OrderController::HouseboatCard()) {
                                           race->OnOrderStateChange(race->CheckOrderComplete(), false);
                                         }
                                       },
                                   .wants = HouseBoatController::CheckChessExistOrderList,
                                   .ready =
                                       [] {
                                         const SpecialOrder* race = OrderController::HouseboatCard();
                                         return race && race->completed;
                                       },
                                   // A race that has ended hides its card, which can be served no more.
                                   .readyWith =
                                       [](int id) {
                                         const SpecialOrder* race = OrderController::HouseboatCard();
                                         if (!race || !race->Root().Active() || !race->completed) return false;
                                         return std::find(race->orderGoods.begin(), race->orderGoods.end(), id) !=
                                                race->orderGoods.end();
                                       },
                                   .checkInShop =
                                       [] {
                                         if (SpecialOrder* race = OrderController::HouseboatCard()) {
                                           race->CheckOrderInShop();
                                         }
                                       },
                               });
