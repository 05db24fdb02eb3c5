// Waiting for a payment to be reported, and telling the backend that its goods were delivered.
#pragma once

#include <string>

#include "engine/motion/routine.h"

namespace QVInterface {

/// Asks the backend up to 15 times whether the order is paid (a second apart, the last five two seconds apart) and
/// delivers it once it is. Only `orderId` is read; the others are there for the callers.
engine::Routine PayNotify(std::string orderId, int goodId, int payType, int price);
/// Tells the backend that the order's goods are in the save. Sent once; the outcome is recorded, never retried.
engine::Routine SavePayNotfiyPush(std::string transId);

}  // namespace QVInterface
