#include "ui/profile/avatar_lists.h"

#include "core/config/game_config.h"
#include "engine/base/run_state.h"

namespace ui {
namespace {

struct Lists {
  std::vector<AvatarFrame> frames;
  std::vector<engine::Sprite> avatars;

  Lists() {
    const Json table = GameConfig::ReadTable("AvatarFrame");
    for (const Json& frame : table["frames"].Items()) {
      frames.push_back({frame["name"].String(), frame["id"].String(), frame["sprite"].String(), frame["source"].String()});
    }
    for (const Json& avatar : table["avatars"].Items()) avatars.push_back(avatar.String());
    if (frames.empty()) frames.push_back({"无", "none", "", ""});
    if (avatars.empty()) avatars.push_back("Icon/avatar");
  }
};

Lists& Table() { return engine::RunState<Lists>(); }

}  // namespace

const std::vector<AvatarFrame>& AvatarFrames() { return Table().frames; }
std::vector<engine::Sprite>& Avatars() { return Table().avatars; }

const engine::Sprite& AvatarAt(int index) {
  const std::vector<engine::Sprite>& avatars = Avatars();
  return index >= 0 && index < static_cast<int>(avatars.size()) ? avatars[index] : avatars.front();
}

const AvatarFrame& FrameAt(int index) {
  const std::vector<AvatarFrame>& frames = AvatarFrames();
  return index >= 0 && index < static_cast<int>(frames.size()) ? frames[index] : frames.front();
}

}  // namespace ui
