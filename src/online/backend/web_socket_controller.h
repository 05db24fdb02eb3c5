// The push channel.
#pragma once

namespace WebSocketController {

/// Opens the channel to the socket address followed by the member id.
void Init();

}  // namespace WebSocketController
