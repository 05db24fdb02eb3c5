// The profile window: id, level, story day, avatar and frame, the community's progress, and the sub-page that lists
// the avatars and the frames to choose from.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/base_window.h"

namespace ui {

class PersonalPage;

/// The chooser of avatars (tab 1) and frames (tab 0).
class PersonalAvatarPage final : public engine::Component {
 public:
  PersonalAvatarPage(engine::Node root, PersonalPage& page);

  void ShowPage(bool isAvatar);
  /// An entry was chosen: kind 1 an avatar, kind 0 a frame (with whether it is locked).
  void OnUpdateBottomEvent(int kind, int index, bool isLock);
  void OnUseClick();
  void OnCloseClick();

 protected:
  void OnShown() override;
  /// However the chooser goes, the window's mask goes with it and its pictures follow the save.
  void OnHidden() override;

 private:
  struct AvatarItem {
    engine::Toggle toggle;
    engine::Image icon;
    engine::Node select;
    int id = 0;
  };
  struct FrameItem {
    engine::Toggle toggle;
    engine::Image icon;
    engine::Node check;
    engine::Node locked;
    int index = 0;
    bool isLock = false;
  };

  void InitAvatarView();
  void InitAvatarFrameView();
  void Preview(int avatar, int frame);

  PersonalPage& page;
  engine::Template avatarEntryTemplate = Find("avatarEntryTemplate");
  engine::Template frameEntryTemplate = Find("frameEntryTemplate");
  engine::Toggle frameTab = Find("frameTab");
  engine::Toggle avatarTab = Find("avatarTab");
  engine::Node go_avatar = Find("go_avatar");
  engine::Node go_avatarFrame = Find("go_avatarFrame");
  engine::Node toggleGroup_frameContent = engine::ScrollView(Find("toggleGroup_frameContent")).Content();
  engine::Node toggleGroup_avatarContent = engine::ScrollView(Find("toggleGroup_avatarContent")).Content();
  engine::Image img_avatar = Find("preview/img_avatar");
  engine::Image img_avatarFrame = Find("preview/img_avatarFrame");
  engine::Node go_ownTip = Find("go_ownTip");
  engine::Node go_unlock = Find("go_unlock");
  engine::Label tmp_unlockTip = Find("tmp_unlockTip");
  engine::Button btn_use = Find("btn_use");
  engine::Button btn_close = Find("btn_close");
  std::vector<FrameItem> frameItems;
  std::vector<AvatarItem> avatarItems;
  int useIndex = -1;
  bool isAvatar = false;
};

class PersonalPage final : public BaseWindow {
 public:
  explicit PersonalPage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;
  void ActionWhenCloseWindow() override;

  void RefreshContent();
  /// The community's card: the levels of all residents against their most.
  void DealGift();
  /// The card album's two cards; the window does not call it.
  void DealCard();
  void OnChangeClick();
  /// The dark mask behind the chooser; hiding it shows the pictures as now saved.
  void ChangeMaskState(bool show, bool dark = true);

 private:
  struct CardItem {
    engine::Slider slider;
    engine::Label tmp_progress;
  };
  void ShowCard(size_t card, int done, int all);

  engine::Button btn_change = Find("btn_change");
  engine::Button btn_copy = Find("btn_copy");
  engine::Label tmp_id = Find("tmp_id");
  engine::Label tmp_level = Find("tmp_level");
  engine::Label tmp_task = Find("tmp_task");
  engine::Image img_avatar = Find("panel/img_avatar");
  engine::Image img_avatarFrame = Find("panel/img_avatarFrame");
  engine::Node go_avatarPage = Find("go_avatarPage");
  engine::Node img_mask = Find("img_mask");
  engine::Node tran_cardContent = Find("tran_cardContent");
  std::vector<CardItem> cardItems;
};

}  // namespace ui
