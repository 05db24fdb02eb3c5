// Stand-ins for what the board asks of the tutorial and the story player, until they are built. Delete this file when
// the real ones land.
#include "town/story/plot_manager.h"
#include "town/tutorial/guide_page.h"

bool GuidePage::isGuiding() {
  // TODO(unbuilt)
  return false;
}
bool GuidePage::sideGuiding() {
  // TODO(unbuilt)
  return false;
}
void GuidePage::RefreshGuidePage(bool) {
  // TODO(unbuilt)
}
void GuidePage::CheckShowGuide(bool, int) {
  // TODO(unbuilt)
}
void GuidePage::CheckInventoryGuide(int) {
  // TODO(unbuilt)
}
void GuidePage::CheckShopGuide(int) {
  // TODO(unbuilt)
}
void GuidePage::CheckIllustratGuide(int) {
  // TODO(unbuilt)
}
void GuidePage::CheckMemoirGuide(int) {
  // TODO(unbuilt)
}
void GuidePage::CheckCommunityGuide() {
  // TODO(unbuilt)
}
int GuidePage::guideProductId() {
  // TODO(unbuilt)
  return -1;
}
int GuidePage::allowClickCount() {
  // TODO(unbuilt)
  return 0;
}
void GuidePage::SetAllowClickCount(int) {
  // TODO(unbuilt)
}
int GuidePage::allowClickSlot() {
  // TODO(unbuilt)
  return -99;
}
int GuidePage::allowDragStartSlot() {
  // TODO(unbuilt)
  return -99;
}
int GuidePage::allowDragEndSlot() {
  // TODO(unbuilt)
  return -99;
}
void GuidePage::CheckBubbleGuide(const Slot*, int) {
  // TODO(unbuilt)
}
void GuidePage::CheckCoffeeGuide(const Slot*, int) {
  // TODO(unbuilt)
}
void GuidePage::CheckToolGuide(const Slot*, int) {
  // TODO(unbuilt)
}
void GuidePage::CheckEnergyGuide(int) {
  // TODO(unbuilt)
}
void GuidePage::RefreshClickPointer(const engine::Node&) {
  // TODO(unbuilt)
}
void GuidePage::PointAt(Vec2) {
  // TODO(unbuilt)
}

void PlotManager::CookInit() {
  // TODO(unbuilt)
}
