// The push channel: a websocket to the backend, opened once after the main load and kept open for the run. It pings
// every 10 s of game time and reopens a closed connection at the same pace, so a frozen game falls silent.
#pragma once

#include <string>

namespace WebSocketController {

/// Opens the channel to the socket address followed by the member id.
void Init();
/// One message of the backend: an order delivered, a logout, a login elsewhere, new mail.
void ParseWebSokectData(const std::string& text);

}  // namespace WebSocketController
