// The live-event calendar's answer, handed out: each entry to the holder or controller that its code names, the
// decoration and week events into the calendar's slots, then the season pass, the decoration events and the week
// event are looked at again, paid orders are delivered, modules load, the houseboat race settles and the profile
// starts.
#pragma once

#include "engine/json/json.h"

namespace EventCalendar {

/// The whole reply {code, data: [{id, code, startTime, endTime, noticeTime}]}. A refused reply or one without its
/// list changes no event and still runs the steps after the entries; an entry that cannot be read is left out.
void OnEventList(const Json& reply);

}  // namespace EventCalendar
