/*
 * Fills the profile window from the player document and the profile save, and runs the chooser
 * that opens over it. Picking an entry in the chooser only previews it and may remember its
 * position in useIndex; the use button then writes it to the save. When the chooser hides, it
 * drops the window's mask, and that step reloads the window's pictures from the save. Closing the
 * window refreshes the HUD and sends the avatar's number to the backend.
 */
#include "ui/profile/personal_page.h"

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/save/game_data.h"
#include "engine/motion/tween.h"
#include "ui/profile/avatar_lists.h"
#include "ui/profile/personl_controller.h"
#include "ui/profile/profile_cards.h"
#include "ui/ui_manager.h"

namespace ui {
namespace {

// The chooser appears at 65% of its size and grows to full size within kPopInSeconds.
constexpr float kPopInScale = 0.65f;
constexpr float kPopInSeconds = 0.35f;
/// A resident's favour has this many levels.
constexpr int kCommunityLevels = 30;
/// The chosen frame entry lifts its picture a little.
constexpr float kChosenLift = 10;
// The progress cards, in their order in the window.
constexpr size_t kCardsCollected = 0;
constexpr size_t kGroupsComplete = 1;
constexpr size_t kCommunityCard = 2;
constexpr std::string_view kNoAlbumYet = "尚未开启";
constexpr int kFrameKind = 0;
constexpr int kAvatarKind = 1;

}  // namespace

// ---- The chooser ----

PersonalAvatarPage::PersonalAvatarPage(engine::Node root, PersonalPage& page) : Component(std::move(root)), page(page) {
  btn_close.OnClick([this] { OnCloseClick(); });
  btn_use.OnClick([this] { OnUseClick(); });
  // A change to off is ignored here and below, so switching tabs builds one page, that of the tab
  // turned on.
  frameTab.OnChange([this](bool on) {
    if (on) ShowPage(false);
  });
  avatarTab.OnChange([this](bool on) {
    if (on) ShowPage(true);
  });
}

// The tabs are set silently so that their handlers stay quiet; the one explicit call then shows
// the frames, whichever tab was open before.
void PersonalAvatarPage::OnShown() {
  frameTab.SetOnSilently(true);
  avatarTab.SetOnSilently(false);
  ShowPage(false);
}

void PersonalAvatarPage::OnCloseClick() { Root().SetActive(false); }

void PersonalAvatarPage::OnHidden() { page.ChangeMaskState(false); }

void PersonalAvatarPage::ShowPage(bool avatars) {
  go_avatar.SetActive(avatars);
  go_avatarFrame.SetActive(!avatars);
  isAvatar = avatars;
  if (avatars) {
    InitAvatarView();
  } else {
    InitAvatarFrameView();
  }
}

void PersonalAvatarPage::InitAvatarView() {
  // The entries are spawned at the first showing and reused; the second loop brings their state in
  // line with the save every time.
  if (avatarItems.empty()) {
    const std::vector<engine::Sprite>& avatars = Avatars();
    for (int i = 0; i < static_cast<int>(avatars.size()); ++i) {
      const engine::Node entry = avatarEntryTemplate.Spawn(toggleGroup_avatarContent);
      AvatarItem item{entry, entry.Find("icon"), entry.Find("select"), i};
      item.icon.SetSprite(avatars[i]);
      // The button is optional in the entry's template. Where it exists, only entry 0 shows it,
      // since that entry stands for the account's own picture.
      if (const engine::Button refresh = entry.TryFind("btn_refresh")) {
        refresh.SetActive(i == 0);
        // Forgets the account's picture, unless it is being downloaded; the list keeps the one it shows.
        if (i == 0)
          refresh.OnClick([] {
            if (!PersonlController::IsLoadAvatar()) PersonlController::SetAvatarSprite({});
          });
      }
      item.toggle.OnChange([this, i](bool on) {
        if (on) OnUpdateBottomEvent(kAvatarKind, i, false);
      });
      avatarItems.push_back(item);
    }
  }
  const int chosen = PersonlController::SaveData().selectAvatar;
  for (const AvatarItem& item : avatarItems) {
    // Set again at each showing, because entry 0 may have received the downloaded picture since it
    // was spawned.
    item.icon.SetSprite(AvatarAt(item.id));
    item.toggle.SetOnSilently(item.id == chosen);
    item.select.SetActive(item.id == chosen);
  }
  // The saved avatar is passed, so the tip for the one in use appears and nothing is left for the
  // use button.
  OnUpdateBottomEvent(kAvatarKind, chosen, false);
}

void PersonalAvatarPage::InitAvatarFrameView() {
  if (frameItems.empty()) {
    const std::vector<AvatarFrame>& frames = AvatarFrames();
    for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
      const engine::Node entry = frameEntryTemplate.Spawn(toggleGroup_frameContent);
      FrameItem item{entry, entry.Find("icon"), entry.Find("check"), entry.Find("locked"), i};
      item.icon.SetSprite(frames[i].sprite);
      item.toggle.OnChange([this, i](bool on) {
        // Fetched by index when the toggle changes: isLock is worked out anew at each showing, and
        // a reference taken while the vector was still growing could dangle.
        FrameItem& chosen = frameItems[i];
        chosen.icon.SetOffset({0, on ? kChosenLift : 0});
        if (on) OnUpdateBottomEvent(kFrameKind, i, chosen.isLock);
      });
      frameItems.push_back(item);
    }
  }
  const PersonalSaveData& save = PersonlController::SaveData();
  const std::vector<AvatarFrame>& frames = AvatarFrames();
  for (FrameItem& item : frameItems) {
    const std::string& id = frames[item.index].id;
    const auto owned = save.borderDict.find(id);
    // Locked covers both a frame missing from the save and one stored as false.
    item.isLock = owned == save.borderDict.end() || !owned->second;
    item.locked.SetActive(item.isLock);
    const bool inUse = !item.isLock && save.selectBorder == id;
    item.check.SetActive(inUse);
    // The raised entry follows the saved position, while the check mark above follows the saved id
    // and needs the frame to be owned.
    item.toggle.SetOnSilently(item.index == save.selectBorderIndex);
    item.icon.SetOffset({0, item.index == save.selectBorderIndex ? kChosenLift : 0});
  }
  // The lock flag has no effect here: the saved position matches the frame in use before the lock
  // is looked at.
  OnUpdateBottomEvent(kFrameKind, save.selectBorderIndex, false);
}

void PersonalAvatarPage::Preview(int avatar, int frame) {
  img_avatar.SetSprite(AvatarAt(avatar));
  img_avatarFrame.SetSprite(FrameAt(frame).sprite);
}

void PersonalAvatarPage::OnUpdateBottomEvent(int kind, int index, bool isLock) {
  // Cleared first and set again only where the use button is shown, so OnUseClick can never act on
  // a locked entry or on the one in use.
  useIndex = -1;
  // The button and the label are converted to nodes because the braced list needs a single element
  // type.
  for (const engine::Node& part : {go_ownTip, go_unlock, engine::Node(btn_use), engine::Node(tmp_unlockTip)}) {
    part.SetActive(false);
  }
  const PersonalSaveData& save = PersonlController::SaveData();
  if (kind != kFrameKind) {
    if (index == save.selectAvatar) {
      go_ownTip.SetActive(true);
    } else {
      btn_use.SetActive(true);
      useIndex = index;
    }
    // The preview pairs the picked half with the saved other half: a new avatar is seen in the
    // current frame, and below a new frame around the current avatar.
    Preview(index, save.selectBorderIndex);
    return;
  }
  tmp_unlockTip.SetActive(true);
  tmp_unlockTip.SetPlainText(FrameAt(index).source);
  // The frame in use is tested before the lock. With position 2 saved, picking 2 shows the tip, a
  // locked 5 shows the unlock part, and an owned 5 shows the button and sets useIndex to 5.
  if (index == save.selectBorderIndex) {
    go_ownTip.SetActive(true);
  } else if (isLock) {
    go_unlock.SetActive(true);
  } else {
    btn_use.SetActive(true);
    useIndex = index;
  }
  Preview(save.selectAvatar, index);
}

void PersonalAvatarPage::OnUseClick() {
  if (useIndex < 0) return;
  go_ownTip.SetActive(true);
  btn_use.SetActive(false);
  PersonalSaveData& save = PersonlController::SaveData();
  if (isAvatar) {
    // The old mark has to be cleared before the save is overwritten, since only the save tells
    // which entry carries it. The size check covers a saved position beyond the entries spawned.
    if (save.selectAvatar < static_cast<int>(avatarItems.size()))
      avatarItems[save.selectAvatar].select.SetActive(false);
    save.selectAvatar = useIndex;
    if (useIndex < static_cast<int>(avatarItems.size())) avatarItems[useIndex].select.SetActive(true);
  } else {
    if (save.selectBorderIndex < static_cast<int>(frameItems.size())) {
      frameItems[save.selectBorderIndex].check.SetActive(false);
    }
    // Position and id must change together: the pictures are looked up by position, the check mark
    // by id.
    save.selectBorderIndex = useIndex;
    save.selectBorder = FrameAt(useIndex).id;
    if (useIndex < static_cast<int>(frameItems.size())) frameItems[useIndex].check.SetActive(true);
  }
  // The window behind keeps its former pictures until the chooser hides.
  save.SaveData();
}

// ---- The window ----

PersonalPage::PersonalPage(engine::Node root) : BaseWindow(std::move(root)) {
  btn_change.OnClick([this] { OnChangeClick(); });
  btn_copy.OnClick([] {});
  // Cards are known only by their order among the children, so the order in the window has to
  // match the card constants above.
  for (const engine::Node& card : tran_cardContent.Children()) {
    cardItems.push_back({card.Find("progress"), card.Find("progress/tmp_progress")});
  }
  // The chooser gets a reference to this window so that it can drop the mask when it hides.
  go_avatarPage.Add<PersonalAvatarPage>(*this);
}

void PersonalPage::ActionWhenOpenWindow(const WindowArgs&) {
  go_avatarPage.SetActive(false);
  img_mask.SetActive(false);
  RefreshContent();
}

void PersonalPage::RefreshContent() {
  const Json player = GameData::PlayerData();
  tmp_id.SetPlainText("ID:" + GameData::Run().uId);
  tmp_level.SetText(fmt::format("个人等级: {}级", player["Level"].Int()));
  tmp_task.SetText(fmt::format("主线任务: {}天", player["Day"].Int()));
  const PersonalSaveData& save = PersonlController::SaveData();
  img_avatar.SetSprite(AvatarAt(save.selectAvatar));
  img_avatarFrame.SetSprite(FrameAt(save.selectBorderIndex).sprite);
  DealGift();
  DealCard();
}

// A card that the window lacks is skipped, and a total of zero gives an empty bar instead of a
// division by zero. For 12 of 48 the bar stands at 0.25 and the text reads "12/48".
void PersonalPage::ShowCard(size_t card, int done, int all) {
  if (card >= cardItems.size()) return;
  cardItems[card].slider.SetValue(all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 0);
  cardItems[card].tmp_progress.SetText(fmt::format("{}/{}", done, all));
}

// The total grows with the number of residents: three of them at levels 10, 20 and 5 show 35/90.
void PersonalPage::DealGift() {
  const Json progress = GameData::PlayerData()["Community"]["progress"];
  int sum = 0;
  for (const Json& resident : progress.Items()) sum += resident["level"].Int();
  ShowCard(kCommunityCard, sum, kCommunityLevels * progress.Size());
}

void PersonalPage::DealCard() {
  // The card collection that runs counts first; the old album's save only when it holds a card, since every new save
  // carries that album empty and no calendar starts it.
  std::optional<CardProgress> progress = ReadRunningCards();
  if (!progress) {
    CardProgress album;
    for (const Json& pages : GameData::PlayerData()["Card"]["collect"].Items()) {
      for (const Json& group : pages.Items()) {
        ++album.groups;
        // A group is complete when none of its counts is zero, and duplicates add nothing. Counts
        // of 2, 0 and 1 add three cards, two of them held, and leave the group incomplete.
        bool all = true;
        for (const Json& count : group["count"].Items()) {
          ++album.cards;
          if (count.Int() > 0) {
            ++album.held;
          } else {
            all = false;
          }
        }
        if (all) ++album.complete;
      }
    }
    if (album.held > 0) progress = album;
  }
  if (!progress) {
    // A row of 0/0 reads as a fault: the rows say that the cards have not begun.
    for (const size_t card : {kCardsCollected, kGroupsComplete}) {
      if (card >= cardItems.size()) continue;
      cardItems[card].slider.SetValue(0);
      cardItems[card].tmp_progress.SetText(std::string(kNoAlbumYet));
    }
    return;
  }
  ShowCard(kCardsCollected, progress->held, progress->cards);
  ShowCard(kGroupsComplete, progress->complete, progress->groups);
}

void PersonalPage::OnChangeClick() {
  ChangeMaskState(true);
  go_avatarPage.SetActive(true);
  // A pop-in still running from an earlier click is stopped first, or two tweens would drive the
  // same scale.
  engine::KillTweens(go_avatarPage);
  go_avatarPage.SetScale(kPopInScale);
  engine::ScaleTo(go_avatarPage, 1, kPopInSeconds).Eased(engine::Ease::kOutBack);
}

// With `dark` false the mask is active but fully transparent. Showing it leaves the pictures
// alone; only hiding reloads them from the save.
void PersonalPage::ChangeMaskState(bool show, bool dark) {
  img_mask.SetActive(show);
  img_mask.SetOpacity(dark ? 1 : 0);
  if (show) return;
  const PersonalSaveData& save = PersonlController::SaveData();
  img_avatar.SetSprite(AvatarAt(save.selectAvatar));
  img_avatarFrame.SetSprite(FrameAt(save.selectBorderIndex).sprite);
}

// A choice made in the chooser is passed on to the HUD and the backend here, at the close, not at
// the use click.
void PersonalPage::ActionWhenCloseWindow() {
  UIManager::UpdateAvatar(true);
  PersonlController::SaveAppIcon();
}

SHELLBAY_WINDOW(PersonalPage);

}  // namespace ui
