// The event calendar that rolls with the date: each rule yields at most one entry at a time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "local_services/config.h"

namespace local_services {

/// [{"id", "code", "startTime", "endTime", "noticeTime"}] for the rules whose feature is built. Per rule: the running
/// window; else the next one once its notice has begun; else, for `keepEnded`, the last one that ended.
engine::Json CalendarEntries(const std::vector<CalendarRule>& rules, const std::vector<std::string>& built,
                             int64_t now);

/// "yyyy-MM-dd HH:mm:ss+08:00" in this machine's zone, as the backend writes times.
std::string WireTime(int64_t time);

}  // namespace local_services
