// The houseboat race's tutorial, on its page: the open button, then the rules. Offered once.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(houseboat, {
                                      .startsInTown = false,
                                      .steps = {guide::OnPage("HouseBoatPage", "btn_open"),
                                                guide::OnPage("HouseBoatPage", "btn_rule")},
                                      .sideGuideBit = 11,
                                  });
