// The SDK stand-ins' line to the platform behind the local backend ("/platform/..."). Private to local_services.
#pragma once

#include <string>

#include "engine/json/json.h"

namespace local_services {

/// POSTs `body` (GET when it is missing) to `path` below `base`; the envelope's "data" on code 200, else a missing
/// value. Blocks for at most a few seconds.
engine::Json AskPlatform(const std::string& base, const std::string& path, const engine::Json& body = {});

}  // namespace local_services
