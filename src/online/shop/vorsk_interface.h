// The purchase entry: every real-money purchase is one call with a goods id, and the publishing platform's hooks.
#pragma once

#include "engine/motion/routine.h"

namespace VorskInterface {

// ---- Buying. Start it on the clock's scope, so that it outlives its page ----

/// Buys goods `id`; its goods action runs after a delivery, nothing after a failure.
engine::Routine GenerateOrder(int id);

// ---- The platform's hooks, which send nothing here ----

/// A routine of the main load that sends nothing.
engine::Routine PushLoginEvent();
engine::Routine PushRegisterEvent();
engine::Routine SendUserInfo();
/// The customer-service entry, which does nothing here.
void CustomerService();

}  // namespace VorskInterface
