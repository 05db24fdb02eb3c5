/*
 * Keeps the action given at the opening and empties the field before running it, so closing again
 * from within the action cannot run it twice.
 */
#include "online/shop/offer_window.h"

#include <utility>

void OfferWindow::ActionWhenOpenWindow(const ui::WindowArgs& args) {
  if (!args.empty()) closeEvent = ui::Arg<engine::Action>(args, 0);
}

void OfferWindow::ActionWhenCloseWindow() {
  if (engine::Action run = std::exchange(closeEvent, {})) run();
}
