// The bingo activity's tutorial: its button, then the rules of its page.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(bingo, {.steps = {guide::SideEntry("bingoBtn"), guide::OnPage("BingoPage", "bingoRulesBtn")}});
