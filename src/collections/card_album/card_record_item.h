// One row of the gift records: the card, whose season and group it belongs to, the friend on the other side, and for a
// card given, whether the friend took it (or a button to offer it again); for a card received, the day it came.
#pragma once

#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace CardAlbum {

class CardRecordItem final : public engine::Component {
 public:
  explicit CardRecordItem(engine::Node root) : Component(std::move(root)) {}

  /// Whether the backend's record names a card of the album; a row is shown only for one that does.
  static bool Shows(const Json& data);
  void Refresh(const Json& data, bool isGive);

 private:
  engine::Image cardFront = Find("cardFront");
  engine::Image icon = Find("icon");
  engine::Label title = Find("title");
  engine::Node check = Find("check");
  engine::Node receive = Find("receive");
  engine::Label receiveTime = Find("receiveTime");
  engine::Label season = Find("season");
  engine::Label group = Find("group");
  engine::Label user = Find("user");
  engine::Label username = Find("username");
  engine::Label createTime = Find("createTime");
  engine::Button presentBtn = Find("presentBtn");
};

}  // namespace CardAlbum
