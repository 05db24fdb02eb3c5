// The purchase entry.
#pragma once

#include "engine/motion/routine.h"

namespace VorskInterface {

/// A routine of the main load that sends nothing.
engine::Routine PushLoginEvent();
/// Buys goods `id`; its goods action runs after a delivery, nothing after a failure.
engine::Routine GenerateOrder(int id);
/// The customer-service entry, which does nothing here.
void CustomerService();

}  // namespace VorskInterface
