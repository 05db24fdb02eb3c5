// A websocket client. Its events are raised on the game's thread, at the start of a frame. Reusable after a close.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/scope.h"

namespace engine {

class WebSocket : public Owner {
 public:
  enum class State { kConnecting, kOpen, kClosing, kClosed };

  WebSocket();
  ~WebSocket();

  /// wss is verified; plain ws only to a loopback host, otherwise `failed` is raised on the next frame. What is logged
  /// or raised names the address without its query, which may carry a token.
  void Open(const std::string& url);
  /// False unless open.
  bool Send(const std::string& text);
  void Close();
  State GetState() const;

  Event<> opened;
  Event<const std::string&> message;
  Event<> closed;
  Event<const std::string&> failed;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
