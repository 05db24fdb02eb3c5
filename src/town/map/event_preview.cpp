// The decoration previews on the map: one decoration in its slot with its price before the player redeems it, and
// every decoration of an event (or of a feature that keeps slots of its own) at once from a fixed point.
#include <optional>
#include <string>
#include <utility>

#include "core/assets/asset_loading.h"
#include "core/audio/audio_manager.h"
#include "core/config/game_config.h"
#include "core/databases/databases.h"
#include "core/rewards/reward_ids.h"
#include "core/save/game_data.h"
#include "engine/base/run_state.h"
#include "engine/motion/routine.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"
#include "online/backend/qv_interface.h"
#include "town/map/event_decorations.h"
#include "town/map/map_manager.h"
#include "town/map/map_state.h"
#include "town/map/town_pieces.h"
#include "town/story/plot_manager.h"
#include "ui/pop_manager.h"
#include "ui/tutorial/guide_page.h"
#include "ui/ui_manager.h"
#include "ui/window_registry.h"

namespace {

constexpr float kPanelShown = 250, kPanelHidden = -185, kSlideSeconds = 0.3f;
constexpr int kEventSlots = 13;
// Packs slot and set into one reported number: slot 7 of set 2 gives 2 + 7 * 10000 = 70002. The
// two can be read apart only while set numbers stay below 10000.
constexpr int kRedeemEventSlotFactor = 10000;
const engine::Color kPriceShort = engine::Color::Hex(0xD53F4C);
const engine::Color kPriceHeld = engine::Color::Hex(0x58597E);

enum class Batch { kEvent, kSlots };

// The panel handles stay empty until Layer() builds the layer, so code that may run earlier has to
// test them first.
struct Preview {
  engine::Node layer;
  engine::Node eventPreviewPanel;
  engine::Label eventPreviewName;
  engine::Label eventPreviewPoint;
  engine::Image eventPreviewIcon;
  engine::Image eventPreviewCurrency;
  engine::Button eventPreviewCloseBtn;
  engine::Button eventPreviewConfirmBtn;
  engine::Node eventAllPreviewPage;
  engine::Button eventAllPreviewReturnBtn;
  engine::Label eventAllPreviewTxt;
  // The slot's standing decoration, hidden by ShowPreview while the previewed one takes its place,
  // and the piece that LoadInto added last.
  engine::Node originEventObj;
  engine::Node previewEventObj;
  // True from ShowPreview until a confirm or StopEventRedeemPreview. While it is true, the two
  // nodes above are this preview's to restore and destroy.
  bool singleOpen = false;
  Batch allBatch = Batch::kEvent;
  // Pieces of the event's batch loaded so far. LoadInto counts it up by reference, so it must be
  // zero before a batch starts, or the loading page would lift too early.
  int finishCount = 0;
  /// A feature's preview: its pieces loaded so far, its hidden panel and the window that it opens again.
  int slotsCount = 0;
  std::string slotsPanel;
  std::function<void()> reopenSlots;
};

Preview& P() { return engine::RunState<Preview>(); }

std::string Text(int number) { return std::to_string(number); }

const town::EventDecorations& Event() { return town::TheEventDecorations(); }

/// The number of the decoration set being previewed.
int CurrentCode() { return Event().currentSet ? Event().currentSet() : 0; }

engine::Node Panel(const char* name) {
  const town::MapState& map = town::State();
  return map.root ? map.root.Find(name) : engine::Node();
}

/// The redeem plot of slot `slot` in the current event's table.
Json RedeemPlot(int slot) { return Event().redeemPlot ? Event().redeemPlot(slot) : Json(); }

/// The event's window is opened again only while the event still runs; a settled one has nothing to show.
void ReopenEventWindow() {
  if (Event().reopenWindow) Event().reopenWindow();
}

void Guide(int step) {
  if (Event().guide) Event().guide(step);
}

// Ends a slide still under way before starting the next, so that a quick close does not compete
// with the opening movement for the panel's height.
void SlidePanel(float y) {
  const Preview& p = P();
  if (!p.eventPreviewPanel) return;
  engine::KillTweens(p.eventPreviewPanel);
  engine::MoveYTo(p.eventPreviewPanel, y, kSlideSeconds);
}

void OnClose();
void OnConfirm();

/// The preview's layer over the map, made on first use.
Preview& Layer() {
  Preview& p = P();
  const town::MapState& map = town::State();
  // Without a map root the result has an empty layer, which callers must check. Nothing is
  // remembered about a failure, so the next call tries again.
  if (p.layer || !map.root) return p;
  p.layer = engine::Instantiate("EventPreview", map.root);
  if (!p.layer) return p;
  p.eventPreviewPanel = p.layer.Find("eventPreviewPanel");
  p.eventPreviewName = p.layer.Find("eventPreviewName");
  p.eventPreviewPoint = p.layer.Find("eventPreviewPoint");
  p.eventPreviewIcon = p.layer.Find("eventPreviewIcon");
  p.eventPreviewCurrency = p.layer.Find("eventPreviewCurrency");
  p.eventPreviewCloseBtn = p.layer.Find("eventPreviewCloseBtn");
  p.eventPreviewConfirmBtn = p.layer.Find("eventPreviewConfirmBtn");
  p.eventAllPreviewPage = p.layer.Find("eventAllPreviewPage");
  p.eventAllPreviewReturnBtn = p.layer.Find("eventAllPreviewReturnBtn");
  p.eventAllPreviewTxt = p.layer.Find("eventAllPreviewTxt");
  // Placed out of view at once, so that the first SlidePanel has a hidden position to rise from.
  p.eventPreviewPanel.SetPosition({0, kPanelHidden});
  p.eventAllPreviewPage.SetActive(false);
  p.eventPreviewCloseBtn.OnClick(OnClose);
  p.eventPreviewConfirmBtn.OnClick(OnConfirm);
  p.eventAllPreviewReturnBtn.OnClick([] { MapManager::LeaveAllPreview(); });
  return p;
}

void OnClose() {
  AudioManager::PlaySound("SfxButtonClick");
  // MapCamera::Frame reads (0, 0) as no drag origin, so the press on the button does not become
  // the start of a pan.
  MapManager::SetLastPos({0, 0});
  SlidePanel(kPanelHidden);
  ReopenEventWindow();
  MapManager::StopEventRedeemPreview();
}

// Hands the slot over to the redeem plot: the old decoration shows again and the previewed one is
// hidden, not destroyed. Both handles stay set for OriginEventObj and PreviewEventObj, and
// clearing singleOpen keeps a later StopEventRedeemPreview from touching them.
void OnConfirm() {
  Preview& p = P();
  AudioManager::PlaySound("SfxButtonClick");
  MapManager::SetLastPos({0, 0});
  SlidePanel(kPanelHidden);
  if (p.originEventObj) p.originEventObj.SetActive(true);
  if (p.previewEventObj) p.previewEventObj.SetActive(false);
  p.singleOpen = false;
  const int slot = PlotSources::curEventPreId();
  QVInterface::PushEvent("EventRedeem", CurrentCode() + slot * kRedeemEventSlotFactor, -1);
  if (Event().redeemKind) PlotManager::ShowStoryMask(Event().redeemKind());
}

/// One decoration of a batch: loads it under `panel`, and once the whole batch is there, gives the map back.
void LoadInto(const engine::Node& panel, const std::string& key, const std::string& name, Vec3 at, int& counter,
              int count) {
  // The main UI is not brought back at the end of the batch. It stays hidden for as long as the
  // player looks, until StopEventRedeemPreview or LeaveAllPreview shows it.
  UIManager::ShowHideUI(false);
  LoadingPage::ShowLoading(true);
  MapManager::SetMouseEnable(false);
  // A decoration that cannot be drawn is left out and still counts, so the batch always ends.
  const engine::Node piece = town::AddPiece(panel, key, name, at);
  P().previewEventObj = piece;
  // The call that brings the counter to the batch's size unlocks the map: the first for a single
  // preview, the thirteenth for an event's full set. A count larger than the number of calls would
  // leave the loading page up and the mouse off.
  if (++counter >= count) {
    LoadingPage::ShowLoading(false);
    MapManager::SetMouseEnable(true);
  }
}

/// The container of an all-decorations preview, new for each.
engine::Node PreviewContainer() {
  const engine::World world = town::MapWorld();
  if (!world) return {};
  // A container left from an earlier preview goes first, so that two sets of pieces never stand in
  // the same slots.
  if (const engine::Node old = world.TryFind("PreviewPanel")) old.Destroy();
  // Right above the event's own slots, among the town's still parts.
  const engine::Node eventPanel = world.Find("eventPanel");
  // A sibling of eventPanel and not its child: the event's preview deactivates eventPanel, which
  // would hide the pieces along with it.
  const engine::Node container = engine::Instantiate("TownGroup", eventPanel.Parent());
  if (!container) return {};
  container.SetName("PreviewPanel");
  container.SetSiblingIndex(eventPanel.SiblingIndex() + 1);
  return container;
}

// Common opening of both all-decorations previews: shows the page, hides the panel named by
// `hidden`, moves the camera, and leaves `load` to run once CheckEventRenovateLoaded has finished
// waiting. LeaveAllPreview later recognises the hidden panel by its being inactive.
void ShowAllPreview(Batch batch, const std::string& content, const char* hidden, Vec3 camera,
                    std::function<void(const engine::Node&)> load) {
  Preview& p = Layer();
  if (!p.layer) return;
  p.allBatch = batch;
  p.eventAllPreviewTxt.SetText(content);
  p.eventAllPreviewPage.SetActive(true);
  if (const engine::Button task = MapManager::TaskBtn()) task.SetActive(false);
  Panel(hidden).SetActive(false);
  MapManager::SetCameraPos(camera, 0, false);
  // The loader is moved into the closure because the wait can outlast this call. The container is
  // made after the wait too, and without a map world nothing is loaded.
  auto requestAll = [load = std::move(load)] {
    if (const engine::Node container = PreviewContainer()) load(container);
  };
  engine::Start(engine::SceneRoot(), MapManager::CheckEventRenovateLoaded(requestAll));
  if (UIManager::InCookArea()) UIManager::ChangeArea(false);
}

}  // namespace

// The action is taken by value, so the coroutine keeps its own copy across the frames it waits; a
// reference could outlive the caller's local function object.
engine::Routine MapManager::CheckEventRenovateLoaded(std::function<void()> action) {
  LoadingPage::ShowLoading(true);
  while (!EventRenovateLoaded()) co_await engine::NextFrame();
  // Lifted before the action runs, because LoadInto raises the page again for its own batch and
  // lowers it with the last piece.
  LoadingPage::ShowLoading(false);
  if (action) action();
}

// Opens the single preview of slot `preId` at price `point`: fills the panel, hides what stands in
// the slot, aims the camera and loads the piece. OnConfirm or OnClose ends it.
void MapManager::ShowPreview(const std::string& name, int point, int preId) {
  Preview& p = Layer();
  if (!p.layer) return;
  if (UIManager::InCookArea()) UIManager::ChangeArea(false);
  // Kept beyond this call: OnConfirm reads the slot back from here.
  PlotSources::curEventPreId() = preId;
  p.eventPreviewName.SetPlainText(name);
  p.eventPreviewPoint.SetText(point);
  const int code = CurrentCode();
  const GroupDatabase& catalogue = GameConfig::Database().groupDatabase;
  // Each set has its own currency entry, at the first id plus the set's number. If the catalogue
  // lacks it, the icon keeps the sprite it had.
  if (catalogue.Has(RewardId::kEventPointsFirst + code))
    p.eventPreviewCurrency.SetSprite(catalogue.GetInfo(RewardId::kEventPointsFirst + code).sprite);
  // For folder "Kite", set 2 and slot 5 the path is "Kite/2/5_2": the set comes first as a folder,
  // then last in the name.
  engine::Start(p.layer, GameUtil::LoadPicture(p.eventPreviewIcon, Event().artFolder + "/" + Text(code) + "/" +
                                                                       Text(preId) + "_" + Text(code)));
  SlidePanel(kPanelShown);
  const Json node = Event().points ? Event().points() : Json();
  // Exactly the price is enough: 120 points pay for a price of 120. One fewer turns the price red
  // and takes the confirm button away.
  const bool enough = node["point"].Int() >= point;
  p.eventPreviewPoint.SetColor(enough ? kPriceHeld : kPriceShort);
  p.eventPreviewConfirmBtn.SetActive(enough);

  // Cleared first because the slot may be empty; otherwise closing would bring back the decoration
  // of a slot previewed earlier.
  p.originEventObj = {};
  const engine::Node eventPanel = Panel("eventPanel");
  const std::string prefix = Text(preId) + "_";
  // Must come before EventRedeemPreview below, which adds a piece with the same prefix to this
  // panel; searched afterwards, the preview itself would be hidden and taken for the original. The
  // underscore in the prefix keeps slot 1 from matching "10_2".
  for (const engine::Node& child : eventPanel.Children()) {
    if (!child.Name().starts_with(prefix)) continue;
    child.SetActive(false);
    p.originEventObj = child;
  }
  // The camera comes from the redeem plot: the second camera step of the operation just before its first build.
  const Json plot = RedeemPlot(preId);
  // The search ends at the first build, whether or not a camera step was found. A build at index 0
  // has no operation before it, and then the camera stays where it is.
  for (int i = 0; i < plot.Size(); ++i) {
    if (plot[i]["type"].String() != "build") continue;
    const Json step = i > 0 ? plot[i - 1]["operation"]["camera"][1] : Json();
    if (step.IsObject()) SetCameraPos(town::ToVec3(step["position"]), step["distance"].Int(), false);
    break;
  }
  p.singleOpen = true;
  p.finishCount = 0;
  EventRedeemPreview(preId, eventPanel, 1);
}

// Serves both the single preview, with the event panel and a count of 1, and the full one, with
// the separate container and all slots. Slot 5 of set 2 becomes the piece "5_2".
void MapManager::EventRedeemPreview(int id, const engine::Node& panel, int count) {
  const int code = CurrentCode();
  const std::string name = Text(id) + "_" + Text(code);
  LoadInto(panel, town::EventDecorationKey(id, code), name, town::EventSlotPlace(id), P().finishCount, count);
}

void MapManager::StopEventRedeemPreview() {
  Preview& p = P();
  // Done before the check below, so the UI returns even when a confirm has already closed the
  // single preview.
  UIManager::ShowHideUI(true);
  // After a confirm the two belong to the redeem's build, which has made the preview the slot's decoration.
  if (!std::exchange(p.singleOpen, false)) return;
  if (p.originEventObj) p.originEventObj.SetActive(true);
  if (p.previewEventObj) p.previewEventObj.Destroy();
  p.previewEventObj = {};
}

bool MapManager::IsSinglePreviewOpen() { return P().singleOpen; }

void MapManager::HidePreviewPanel() { SlidePanel(kPanelHidden); }

void MapManager::ShowEventAllPreview(const std::string& content) {
  // The counter is reset inside the callback, right before the batch, since the callback may run
  // frames after this call.
  ShowAllPreview(Batch::kEvent, content, "eventPanel", {144, 0, -386}, [](const engine::Node& container) {
    P().finishCount = 0;
    for (int s = 0; s < kEventSlots; ++s) EventRedeemPreview(s, container, kEventSlots);
  });
  if (GuidePage::isGuiding()) Guide(3);
}

void MapManager::ShowSlotsPreview(const SlotsPreview& preview) {
  Preview& p = P();
  // Stored for LeaveAllPreview, which needs the panel's name and the callback long after `preview`
  // has gone out of use here. The pieces are copied into the loader for the same reason.
  p.slotsPanel = preview.hiddenPanel;
  p.reopenSlots = preview.reopen;
  ShowAllPreview(Batch::kSlots, preview.caption, preview.hiddenPanel.c_str(), preview.camera,
                 [pieces = preview.pieces](const engine::Node& container) {
                   P().slotsCount = 0;
                   const int count = static_cast<int>(pieces.size());
                   for (const SlotsPreview::Piece& piece : pieces) {
                     LoadInto(container, piece.key, piece.name, piece.at, P().slotsCount, count);
                   }
                 });
}

bool MapManager::IsAllPreviewOpen() {
  const Preview& p = P();
  return p.eventAllPreviewPage && p.eventAllPreviewPage.Active();
}

// Finds out what to restore from which panel is inactive, asking eventPanel first and the
// feature's panel only if that one is showing. Does nothing when no full preview is open.
void MapManager::LeaveAllPreview() {
  Preview& p = P();
  if (!IsAllPreviewOpen()) return;
  MapManager::SetLastPos({0, 0});
  UIManager::ShowHideUI(true);
  p.eventAllPreviewPage.SetActive(false);
  const engine::Node eventPanel = Panel("eventPanel");
  const engine::Node slotsPanel = p.slotsPanel.empty() ? engine::Node() : Panel(p.slotsPanel.c_str());
  if (eventPanel && !eventPanel.Active()) {
    ReopenEventWindow();
    eventPanel.SetActive(true);
  } else if (slotsPanel && !slotsPanel.Active()) {
    if (p.reopenSlots) p.reopenSlots();
    slotsPanel.SetActive(true);
  }
  if (const engine::World world = town::MapWorld()) {
    // Destroying the container removes the whole batch, so its pieces need no handles of their
    // own.
    if (const engine::Node container = world.TryFind("PreviewPanel")) container.Destroy();
  }
  if (GuidePage::isGuiding() && p.allBatch == Batch::kEvent) Guide(4);
}

engine::Node MapManager::OriginEventObj() { return P().originEventObj; }
engine::Node MapManager::PreviewEventObj() { return P().previewEventObj; }

// Replaces whatever stands in the slot. Clearing every piece with the slot's prefix first keeps
// one decoration per slot, and the "slot_set" name lets ShowPreview find it later.
void MapManager::PutUpEventDecoration(int slot, int code) {
  const engine::Node eventPanel = Panel("eventPanel");
  if (!eventPanel) return;
  const std::string prefix = Text(slot) + "_";
  for (const engine::Node& child : eventPanel.Children()) {
    if (child.Name().starts_with(prefix)) child.Destroy();
  }
  town::AddPiece(eventPanel, town::EventDecorationKey(slot, code), prefix + Text(code), town::EventSlotPlace(slot));
}
