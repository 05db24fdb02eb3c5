// The lottery week event's tutorial: its button, shown first, then the rules of its page; begun wherever the player
// is.
#include "ui/main_screen/side_entries.h"
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(lotteryActivity, {
                                            .startsInTown = false,
                                            .steps = {guide::SideEntry("lotteryActivityBtn"),
                                                      guide::OnPage("LotteryActivityPage", "lotteryActivityRulesBtn")},
                                            .beforeStep =
                                                [](int step, const engine::Node&) {
                                                  if (step == 0)
                                                    ui::SideEntryButton("lotteryActivityBtn").SetActive(true);
                                                },
                                        });
