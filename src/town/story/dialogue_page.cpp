/*
 * Shows a plot's dialogue one entry at a time and hands control back to the plot player at its
 * end. Init fills the shared Page state, and StartDialogue resets it and clicks nextBtn itself, so
 * the first entry takes the same path as a tap. PlayNextDialogue shows the entry at dialogIndex
 * and restarts the glide towards it. Continue and Skip both end in PlotManager::CheckPlot.
 */
#include "town/story/dialogue_page.h"

#include "core/audio/audio_manager.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/ease.h"
#include "engine/motion/routine.h"
#include "engine/motion/skeleton.h"
#include "engine/motion/tween.h"
#include "engine/scene/widgets.h"
#include "online/backend/qv_interface.h"
#include "town/map/map_manager.h"
#include "ui/window_registry.h"

namespace DialoguePage {
namespace {

using Type = PlotManager::PlotType;

constexpr float kPopSeconds = 0.3f;
// Each frame takes off a fifth of the distance left: from 1 to 0.8, then 0.64, and under
// kGlideDone after 21 frames.
constexpr float kGlideShare = 0.2f;
constexpr float kGlideDone = 0.01f;
/// The speaker who faces the other way: the heroine stands on the left.
constexpr const char* kUnmirroredSpeaker = "Mira";

struct Page {
  engine::Node dialoguePage;
  engine::Button nextBtn;
  engine::Button skipBtn;
  engine::Button continueBtn;
  engine::Node dialoguePanel;
  engine::ScrollView dialogueScroll;
  engine::Image picture;
  engine::Template dialogBubble;
  // The entry to show next. It equals the count only within the tap that shows the last entry,
  // then moves one past it, so the continue button pops once.
  int dialogIndex = 0;
  bool dialogClick = false;
};

Page& State() { return engine::RunState<Page>(); }

// Read anew on each call, so the entries follow operaId as the plot moves on.
Json Entries() {
  const Json plot = PlotManager::GetPlot();
  return plot[PlotManager::operaId()]["operation"]["dialog"];
}

engine::Routine Glide() {
  Page& page = State();
  while (page.dialogClick && page.dialogueScroll) {
    // A bubble that was just added changes the column's height, so the layout must be settled
    // before the position is read.
    page.dialogueScroll.ForceLayout();
    const Vec2 at = page.dialogueScroll.NormalizedPosition();
    // Position 0 is the newest entry's end of the column; a range of 0 means that the column fits
    // its view and has nowhere to glide.
    if (at.y < kGlideDone || page.dialogueScroll.Range().y <= 0) {
      page.dialogClick = false;
      break;
    }
    page.dialogueScroll.SetNormalizedPosition({at.x, at.y * (1 - kGlideShare)});
    co_await engine::NextFrame();
  }
}

// The parameters are taken by value because the routine runs on after the caller's temporary key
// is gone.
engine::Routine LoadPicture(engine::Image picture, std::string key) {
  picture.SetSprite("");
  LoadingPage::ShowLoading(true);
  co_await engine::NextFrame();
  LoadingPage::ShowLoading(false);
  // A picture that is not there leaves the slot empty; the dialogue goes on.
  if (engine::HasPicture(key)) picture.SetSprite(key);
}

void Continue() {
  if (GameData::PlayerData()["Guide"].Int() == 0) QVInterface::PushEvent("Step", 2, -1);
  PlotManager::CheckPlot();
}

void Skip() {
  AudioManager::PlaySound("SfxButtonClick");
  const Json player = GameData::PlayerData();
  const int day = player["Day"].Int();
  // The event value holds day and task: day 3, task 4 gives 30005, while the opening of day 3
  // gives 30000. The added 1 keeps task 0 apart from the day's opening.
  if (PlotManager::plotType() == Type::NORMAL)
    QVInterface::PushEvent("PlotSkip", day * 10000 + player["Task"].Int() + 1, -1);
  if (PlotManager::plotType() == Type::NEWDAY) QVInterface::PushEvent("PlotSkip", day * 10000, -1);
  if (player["Guide"].Int() == 0) QVInterface::PushEvent("Step", 2, -1);
  PlotManager::CheckPlot();
}

}  // namespace

void Init(const engine::Node& root) {
  Page& page = State();
  page.dialoguePage = root;
  page.nextBtn = root.Find("nextBtn");
  page.skipBtn = root.Find("skipBtn");
  page.continueBtn = root.Find("continueBtn");
  page.dialogueScroll = root.Find("dialogueScroll");
  page.dialoguePanel = page.dialogueScroll.Content();
  page.picture = root.Find("picture");
  page.dialogBubble = root.Find("dialogBubble");
  page.nextBtn.OnClick(PlayNextDialogue);
  page.continueBtn.OnClick(Continue);
  page.skipBtn.OnClick(Skip);
  root.SetActive(false);
}

void StartDialogue() {
  Page& page = State();
  if (!page.dialoguePage) return;
  MapManager::SetMouseEnable(false);
  // A pop still running from the last dialogue would go on scaling the picture after the reset
  // below.
  engine::KillTweens(page.picture);
  page.picture.SetScale(0);
  page.picture.SetActive(false);
  page.continueBtn.SetScale(0);
  page.continueBtn.SetActive(false);
  page.skipBtn.SetActive(true);
  page.dialogIndex = 0;
  page.dialoguePage.SetActive(true);
  page.dialoguePage.Parent().MoveToLast();
  // Must come last: the click shows entry 0 at once and relies on the index and nodes reset above.
  page.nextBtn.Click();
}

void PlayNextDialogue() {
  Page& page = State();
  if (!page.dialoguePage) return;
  page.dialogClick = true;
  const Json entries = Entries();
  const int count = entries.Size();
  // With three entries, the third tap shows entry 2 and also the continue button, leaving the
  // index at 4, which matches neither test on later taps. An empty dialogue shows the button on
  // the first call.
  if (page.dialogIndex < count) {
    const Json entry = entries[page.dialogIndex];
    const std::string who = entry["character"].String();
    if (who == "Picture") {
      AudioManager::PlaySound("sfxDialoguePop");
      engine::Start(page.picture, LoadPicture(page.picture, entry["url"].String()));
      page.picture.SetActive(true);
      // The entry's number is its place in the column. There is a single picture node, so a second
      // picture entry moves it instead of adding another.
      page.picture.SetSiblingIndex(page.dialogIndex);
      engine::KillTweens(page.picture);
      engine::ScaleTo(page.picture, 1, kPopSeconds).Eased(engine::Ease::kOutBack);
    } else {
      engine::Node bubble;
      // Reuses a bubble that HideAllDialogue switched off and spawns one only when none is free.
      // The name test keeps the hidden picture from being taken for a bubble.
      for (const engine::Node& child : page.dialoguePanel.Children()) {
        if (!child.Active() && child.Name() == "bubble") {
          bubble = child;
          break;
        }
      }
      if (!bubble) bubble = page.dialogBubble.Spawn(page.dialoguePanel);
      bubble.SetActive(true);
      bubble.SetSiblingIndex(page.dialogIndex);
      RefreshBubble(bubble, PlotManager::FindChar(who), entry["dialogue"].String(), entry.Has("think"));
    }
    page.dialogIndex += 1;
  }
  if (page.dialogIndex == count) {
    page.continueBtn.SetActive(true);
    engine::ScaleTo(page.continueBtn, 1, kPopSeconds).Eased(engine::Ease::kOutBack);
    page.dialogIndex += 1;
    page.skipBtn.SetActive(false);
  }
  // Two glides at once would each shorten the distance in the same frame, so the old one is
  // stopped first.
  engine::StopRoutines(page.dialogueScroll);
  engine::Start(page.dialogueScroll, Glide());
}

// Bubbles left active would not be reused and would still stand in the column when the next
// dialogue starts.
void HideAllDialogue() {
  Page& page = State();
  if (!page.dialoguePage) return;
  for (const engine::Node& child : page.dialoguePanel.Children()) {
    if (child.Name() == "bubble") child.SetActive(false);
  }
  page.dialoguePage.SetActive(false);
}

void RefreshBubble(const engine::Node& bubble, const PlotManager::StoryChar* storyChar, const std::string& dialog,
                   bool think) {
  AudioManager::PlaySound("sfxDialoguePop");
  const engine::Image head = bubble.Find("head");
  const engine::Label nameText = bubble.Find("nameText");
  if (storyChar) {
    head.SetSprite(storyChar->sprite);
    for (const char* part : {"dialogBox", "nameBox", "headBox"})
      engine::Image(bubble.Find(part)).SetTint(storyChar->color);
    nameText.SetText(storyChar->name);
  } else {
    nameText.SetText("");
  }
  // Both texts are filled below, but only the box chosen here shows, so a reused bubble can change
  // between thought and speech.
  bubble.Find("dialogThink").SetActive(think);
  bubble.Find("dialogTalk").SetActive(!think);
  engine::Label(bubble.Find("dialogTalkText")).SetPlainText(dialog);
  engine::Label(bubble.Find("dialogThinkText")).SetPlainText(dialog);
  // The layout mirrors the row, not the letters: the heroine's face stays on the left, everyone else's on the right.
  bubble.SetFlag("mirrored", !(storyChar && storyChar->id == kUnmirroredSpeaker));
  engine::PlayClip(bubble, "pop");
}

}  // namespace DialoguePage
