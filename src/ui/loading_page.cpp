// The loading overlay and the touch block: one layout kept above everything else, the login screen included.
#include "engine/base/run_state.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "ui/window_registry.h"

namespace LoadingPage {
namespace {

class Overlay final : public engine::Component {
 public:
  // The base takes the root first, because the fields' initialisers search under it.
  explicit Overlay(engine::Node root) : Component(std::move(root)) {}

  engine::Node loadingPage = Find("loadingPage");
  engine::Node loadingCircle = Find("loadingCircle");
  /// Degrees a frame.
  float speed = 6;
  engine::Node blockPage = Find("blockPage");

 protected:
  // The step is per frame, not per second: at 6 degrees a full turn takes 60 frames, and the
  // circle rests while its page is hidden.
  void OnFrame() override {
    if (loadingPage.Active()) loadingCircle.SetRotation(loadingCircle.Rotation() + speed);
  }
};

struct Holder {
  engine::Ref<Overlay> overlay;
};

// Builds the layout on first use and again if the reference has gone empty; null when it cannot be
// built, which callers must check.
Overlay* Find() {
  Holder& holder = engine::RunState<Holder>();
  if (!holder.overlay) {
    const engine::Node root = engine::Instantiate("LoadingPage", engine::SceneRoot());
    if (!root) return nullptr;
    holder.overlay = &root.Add<Overlay>();
  }
  return holder.overlay.Get();
}

void Show(engine::Node Overlay::*part, bool isShow) {
  Overlay* overlay = Find();
  if (!overlay) return;
  // Both parts share this root, so showing either raises both; hiding leaves the order alone.
  if (isShow) overlay->Root().MoveToLast();
  (overlay->*part).SetActive(isShow);
}

bool Shown(engine::Node Overlay::*part) {
  // Reads the holder directly instead of calling Find, so that asking never builds the overlay;
  // unbuilt counts as hidden.
  const Overlay* overlay = engine::RunState<Holder>().overlay.Get();
  return overlay && (overlay->*part).Active();
}

}  // namespace

void ShowLoading(bool isShow) { Show(&Overlay::loadingPage, isShow); }
void ShowBlock(bool isShow) { Show(&Overlay::blockPage, isShow); }
bool IsLoadingShown() { return Shown(&Overlay::loadingPage); }
bool IsBlockShown() { return Shown(&Overlay::blockPage); }

void LiftAboveBlock(const engine::Node& control) {
  if (Overlay* overlay = Find(); overlay && control) control.LiftInto(overlay->Root());
}

}  // namespace LoadingPage
