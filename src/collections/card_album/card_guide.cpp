// The card album's tutorial: its button on the main screen, then the rules of its page.
#include "ui/tutorial/feature_guide.h"

SHELLBAY_FEATURE_GUIDE(card, {.steps = {guide::OnMainScreen("cardBtn"), guide::OnPage("CardPage", "cardRulesBtn")}});
