// The live-event calendar's answer, handed out over the feature registry: each announced or running entry to the
// first rule that claims its code (else the week slot), every entry to the rules that take their windows always;
// then every feature's step after the entries, the week switch, the delivery of paid orders, the module loader, the
// features' steps after it, and the profile.
#pragma once

#include "engine/json/json.h"

namespace EventCalendar {

/// The whole reply {code, data: [{id, code, startTime, endTime, noticeTime}]}. A refused reply or one without its
/// list changes no event and still runs the steps from the delivery of paid orders on; an entry that cannot be read
/// is left out.
void OnEventList(const Json& reply);

}  // namespace EventCalendar
