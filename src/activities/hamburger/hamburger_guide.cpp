// The hamburger week event's tutorial: its button, then the rules of its window.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(hamburger, {
                                      .steps = {guide::SideEntry("hamburgBtn"),
                                                guide::OnPage("HamburgerWindow", "hamburgRulesBtn")},
                                  });
