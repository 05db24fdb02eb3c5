// The houseboat race's tutorial, on its page: the start notice's open button, then the rules. Offered once. The page
// has an open button of its own as well, so the first step names the notice's by its path.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(houseboat, {
                                      .startsInTown = false,
                                      .steps = {guide::OnPage("HouseBoatPage", "houseBoatNotice/btn_open"),
                                                guide::OnPage("HouseBoatPage", "btn_rule")},
                                      .sideGuideBit = 11,
                                  });
