// The parts of the community window that repeat: a resident's card, a step of favour and a slot of the gift shop.
#include <fmt/format.h>

#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/save/game_data.h"
#include "town/community/community.h"
#include "town/community/community_page.h"
#include "town/story/plot_manager.h"

namespace {

Json Community() { return GameData::PlayerData()["Community"]; }

// An id outside the catalogue gives an empty sprite instead of a lookup for a piece that is not
// there.
engine::Sprite PieceSprite(int id) {
  const auto& catalogue = GameConfig::Database().groupDatabase;
  return catalogue.Has(id) ? catalogue.GetInfo(id).sprite : engine::Sprite();
}

// The first resident, whose favour opens the others.
constexpr const char* kFirstResident = "苏晴";

}  // namespace

// ---- A resident's card ----

CommunityItem::CommunityItem(engine::Node card)
    : detailBtn(card),
      lockedLook(card.Find("_lock")),
      unlockedLook(card.Find("unlcok")),
      lockPart(card.Find("lockPart")),
      unlockPart(card.Find("unlockPart")),
      arrow(card.Find("arrow")),
      gift(card.Find("gift")),
      headBox(card.Find("headBox")),
      head(card.Find("head")) {}

// The level label doubles as the flag that the look has been spawned. Building it on first need
// means that a card that stays locked does not carry the open look; its labels are unset until
// then.
void CommunityItem::EnsureUnlocked() {
  if (level) return;
  const engine::Node look = unlockPart.Spawn(unlockedLook);
  level = look.Find("level");
  introduction = look.Find("introduction");
  habby = look.Find("habby");
  nameBox = look.Find("nameBox");
  nameText = look.Find("nameText");
  favourBar = look.Find("favourBar");
  favourText = look.Find("favourText");
}

// The filled list of rows marks the look as built, so repeated refreshes do not spawn it again.
// Row order matters: Lock takes the first for the player's level and the second for favour.
void CommunityItem::EnsureLocked() {
  if (!conditions.empty()) return;
  const engine::Node look = lockPart.Spawn(lockedLook);
  for (const engine::Node& row : look.FindAll("conditions")) {
    conditions.push_back({row, row.Find("lockMark"), row.Find("unlockMark"), row.Find("conditionText")});
  }
}

// Runs at every redraw of the window, so it sets the visibility of both looks and a card can
// change from locked to open in place. `index` is stored first because Lock reads it.
void CommunityItem::Refresh(int residentIndex) {
  index = residentIndex;
  const Json resident = community::Table()[index];
  if (!community::IsUnlocked(index)) return Lock();
  EnsureUnlocked();
  const PlotManager::StoryChar* person = PlotManager::FindChar(resident["character"].String());
  head.SetSprite(person ? person->sprite : std::string());
  if (person) {
    headBox.SetTint(person->color);
    nameBox.SetTint(person->color);
  }
  const Json progress = Community()["progress"][index];
  const Json levels = resident["level"];
  const int reached = progress["level"].Int(), point = progress["point"].Int();
  level.SetText(std::to_string(reached));
  // The level counts finished steps, so it also indexes the next one. With 30 points of 40 the bar
  // stands at 0.75 and reads 30/40; a cost of 0 shows a full bar instead of dividing by zero.
  if (reached < levels.Size()) {
    const int need = levels[reached]["point"].Int();
    favourBar.SetValue(need > 0 ? static_cast<float>(point) / need : 1);
    favourText.SetText(fmt::format("{}/{}", point, need));
  } else {
    favourBar.SetValue(1);
    favourText.SetText("MAX");
  }
  nameText.SetText(person ? person->name : resident["character"].String());
  detailBtn.SetInteractable(true);
  lockedLook.SetActive(false);
  unlockedLook.SetActive(true);
  introduction.SetText(resident["introduction"].String());
  habby.SetSprite(PieceSprite(resident["habby"].Int()));
}

void CommunityItem::Lock() {
  const Json resident = community::Table()[index];
  const Json unlock = resident["UnlockConditions"];
  const PlotManager::StoryChar* person = PlotManager::FindChar(resident["character"].String());
  EnsureLocked();
  // The name label exists only if this card has been drawn open before.
  if (nameText) nameText.SetText("？？？");
  detailBtn.SetInteractable(false);
  lockedLook.SetActive(true);
  unlockedLook.SetActive(false);
  head.SetSprite(person ? person->spriteLock : std::string());
  headBox.SetTint(engine::Color::Grey(0.85f));
  // Rows 0 and 1 are read by index below, so a look with fewer stops here; the head and the button
  // are already set.
  if (conditions.size() < 2) return;
  Conditions& byLevel = conditions[0];
  Conditions& byFavour = conditions[1];
  byLevel.item.SetActive(true);
  // No conditions means that the resident is not available yet: one locked row carries the notice
  // and the other is hidden.
  if (!unlock.IsObject() || unlock.Empty()) {
    byLevel.conditions.SetText("即将推出！");
    byLevel.lock.SetActive(true);
    byLevel.unlock.SetActive(false);
    byFavour.item.SetActive(false);
    return;
  }
  // Shows the second row again in case an earlier refresh hid it.
  byFavour.item.SetActive(true);
  const auto mark = [](Conditions& row, bool met) {
    row.lock.SetActive(!met);
    row.unlock.SetActive(met);
  };
  if (unlock.Has("level")) {
    const int need = unlock["level"].Int();
    byLevel.conditions.SetText(fmt::format("达到<color=#41AE44>{}</color>级", need));
    mark(byLevel, GameData::PlayerData()["Level"].Int() >= need);
  }
  if (unlock.Has("favor")) {
    // The name in the text is fixed while the test reads resident 0, so the two have to stay the
    // same character.
    const int need = unlock["favor"].Int();
    byFavour.conditions.SetText(fmt::format("{}的好感度达到<color=#41AE44>{}</color>级", kFirstResident, need));
    mark(byFavour, Community()["progress"][0]["level"].Int() >= need);
  }
}

// ---- A step of favour ----

CommunityProgressItem::CommunityProgressItem(engine::Node step)
    : root(step),
      levelTxt(step.Find("levelTxt")),
      icon(step.Find("icon")),
      num(step.Find("num")),
      receiveBtn(step.Find("receiveBtn")),
      storyReceiveBtn(step.Find("storyReceiveBtn")),
      mask(step.Find("mask")),
      preview(step.Find("preview")),
      videoBg(step.Find("videoBg")),
      videoIcon(step.Find("videoIcon")),
      type(step.Find("type")),
      title(step.Find("title")),
      frame(step.Find("frame")),
      heart(step.Find("heart")) {}

// Steps come from a pool and may last have shown the other kind of reward, so both branches set
// the icon, the texts and the preview explicitly.
void CommunityProgressItem::Refresh(int index, int stepLevel) {
  resident = index;
  level = stepLevel;
  const Json reward = community::Table()[index]["level"][stepLevel]["reward"];
  levelTxt.SetText(std::to_string(stepLevel + 1));
  num.SetActive(false);
  story = community::IsStoryReward(reward);
  if (!story) {
    type.SetText("");
    title.SetText("");
    icon.SetActive(true);
    icon.SetSprite(PieceSprite(reward["id"].Int()));
    num.SetText("x" + std::to_string(reward["count"].Int()));
    num.SetActive(true);
    videoBg.SetActive(false);
    preview.SetActive(false);
  } else {
    type.SetText("对白");
    title.SetText(reward["title"].String());
    icon.SetActive(false);
    preview.SetActive(false);
    // A building scene has a picture, named by numbers from 1: resident 0, step 2 loads
    // Community_1_3.
    if (community::SceneBuilds(reward["plot"])) {
      type.SetText("建造");
      preview.SetActive(true);
      preview.SetSprite(fmt::format("Community/Community_{}_{}", index + 1, stepLevel + 1));
    }
    videoBg.SetActive(true);
  }
  // Both buttons run the step's action; the rules test again whether it may run.
  // A step holds only handles, so the action keeps a copy of its own: the list of steps is rebuilt at every opening.
  const auto action = [self = *this] {
    // The rules answer false when the step is not reached or its piece was already taken, and then
    // the look stays as it is.
    const bool done = self.story ? community::PlayLevelScene(self.resident, self.level)
                                 : community::CollectLevelReward(self.resident, self.level);
    if (done) self.StepCompleted(true);
  };
  receiveBtn.SetOnClick(action);
  storyReceiveBtn.SetOnClick(action);
  // A reached step takes its look from the received bit. The lines below draw an unreached one,
  // whose story button shows but cannot be pressed.
  if (community::LevelReached(index, stepLevel)) {
    StepCompleted(community::LevelReceived(index, stepLevel));
    return;
  }
  receiveBtn.SetActive(false);
  mask.SetActive(false);
  storyReceiveBtn.SetActive(story);
  storyReceiveBtn.SetInteractable(false);
  frame.SetSprite("Community/frameLock");
  heart.SetSprite("Community/heartLock");
  videoIcon.SetSprite("Community/videoLock");
}

// A piece swaps its button for the mask once collected. A story keeps an active button whatever
// `received` says, since its scene may be replayed. The page calls this with false when a level is
// gained.
void CommunityProgressItem::StepCompleted(bool received) const {
  receiveBtn.SetActive(!received && !story);
  storyReceiveBtn.SetActive(story);
  storyReceiveBtn.SetInteractable(story);
  mask.SetActive(received && !story);
  videoIcon.SetSprite("Community/videoUnlock");
  frame.SetSprite("Community/frameUnlock");
  heart.SetSprite("Community/heartUnlock");
}

// ---- A slot of the gift shop ----

void CommunityPage::Goods::Refresh(int index) const {
  const Json entry = Community()["shop"][index];
  const int left = entry["count"].Int();
  count.SetText(fmt::format("剩余：{}", left));
  icon.SetSprite(PieceSprite(entry["id"].Int()));
  // A sold-out slot still shows its icon and count, but returns before the price, which is left as
  // it was.
  if (left < 1) {
    buyBtn.SetActive(false);
    empty.SetActive(true);
    return;
  }
  buyBtn.SetActive(true);
  empty.SetActive(false);
  // The free gift is claimed, the others bought.
  buyBtn.SetString("tone", community::SlotCurrency(index) == community::Currency::kFree ? "orange" : "green");
  switch (community::SlotCurrency(index)) {
    case community::Currency::kFree:
      currency.SetActive(false);
      price.SetText("免费");
      break;
    case community::Currency::kCoin:
      currency.SetActive(true);
      currency.SetSprite("Icon/coin");
      price.SetText(std::to_string(community::SlotPrice(index)));
      break;
    case community::Currency::kGem:
      currency.SetActive(true);
      currency.SetSprite("Icon/gem");
      price.SetText(std::to_string(community::SlotPrice(index)));
      break;
  }
}

void CommunityPage::Goods::BuyGoods(int index) const {
  // A refused purchase changes nothing in the slot, so a redraw is needed only on success. The
  // button's position places the tip for missing coins.
  if (!community::BuyGoods(index, buyBtn.WorldPosition())) return;
  Refresh(index);
}
