/*
 * Keeps one websocket in the run state and turns its messages into game actions. Init builds the
 * address, hooks up the handlers and opens the socket; a step on each update then pings or reopens
 * it. Incoming text goes to ParseWebSokectData, which chooses the action by the message's "type".
 * The member id and token must be in the run data before Init, because the address is built once
 * and reused for every reopening.
 */
#include "online/backend/web_socket_controller.h"

#include "core/clock/timer_manager.h"
#include "core/save/game_data.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/base/run_state.h"
#include "engine/codec/codec.h"
#include "engine/motion/clock.h"
#include "engine/net/websocket.h"
#include "engine/platform/system.h"
#include "online/backend/mail_notice.h"
#include "online/backend/qv_interface.h"

namespace WebSocketController {
namespace {

constexpr float kKeepAliveSeconds = 10;

struct Channel : engine::Owner {
  // Null until Init; both Init and KeepAlive use this to tell whether the channel exists.
  std::unique_ptr<engine::WebSocket> socket;
  std::string address;
  float sinceLast = 0;
};

Channel& TheChannel() { return engine::RunState<Channel>(); }

void KeepAlive() {
  Channel& channel = TheChannel();
  if (!channel.socket) return;
  channel.sinceLast += engine::DeltaSeconds();
  if (channel.sinceLast < kKeepAliveSeconds) return;
  // Starts again from zero in every state, so a closed connection is retried once per interval and
  // not on every frame.
  channel.sinceLast = 0;
  switch (channel.socket->GetState()) {
    case engine::WebSocket::State::kOpen:
      channel.socket->Send(Json::Object({{"type", "ping"}, {"member_id", GameData::Run().mId}}).Dump());
      break;
    case engine::WebSocket::State::kClosed:
      channel.socket->Open(channel.address);
      break;
    default:
      // Any other state is left alone until the next interval.
      break;
  }
}

// With the time scale at 0, `sinceLast` stops growing, so KeepAlive neither pings nor reopens
// after the backend has ended the login.
void Freeze() {
  engine::SetTimeScale(0);
  engine::SetAudioPaused(true);
}

}  // namespace

void Init() {
  Channel& channel = TheChannel();
  // A second call must stop here, or the update and quit handlers would be added twice.
  if (channel.socket) return;
  // The member id comes from the backend's reply; encoded, it can only ever name one path segment. The login token
  // follows as the address's query, so that the channel opens only to the member itself; the websocket never logs a
  // query.
  channel.address = QVInterface::SocketBase() + engine::UrlEncode(GameData::Run().mId) +
                    "?token=" + engine::UrlEncode(GameData::Run().token);
  channel.socket = std::make_unique<engine::WebSocket>();
  channel.socket->message.Add(&channel, [](const std::string& text) { ParseWebSokectData(text); });
  channel.socket->failed.Add(&channel,
                             [](const std::string& why) { engine::LogWarning("the push channel failed: {}", why); });
  engine::On(engine::Phase::kUpdate).Add(&channel, [] { KeepAlive(); });
  engine::Quitting().Add(&channel, [] {
    Channel& open = TheChannel();
    if (open.socket && open.socket->GetState() != engine::WebSocket::State::kClosed) open.socket->Close();
  });
  channel.socket->Open(channel.address);
}

void ParseWebSokectData(const std::string& text) {
  const Json message = Json::TryParse(text);
  if (!message.IsObject()) {
    engine::LogWarning("the push channel sent something that is no message");
    return;
  }
  const std::string type = message["type"].String();
  if (type == "order_push") {
    // "data" is itself a string of JSON, so it needs a second parse before the order id can be
    // read.
    const Json order = Json::TryParse(message["data"].String());
    if (!order.IsObject() || order["order_id"].String().empty()) {
      engine::LogWarning("an order push without its order");
      return;
    }
    // Goods come through the pay notification and the compensation; the push is only noted.
    engine::Start(TimerManager::Scope(),
                  QVInterface::SendRecord2("订单发货", "正常发货", order["order_id"].String(), ""));
  } else if (type == "login_out" || type == "logged_in_another_device") {
    engine::LogWarning("the push channel ended this login ({})", type);
    Freeze();
  } else if (type == "email") {
    MailNotice::ShowRedPoint();
  }
}

}  // namespace WebSocketController
