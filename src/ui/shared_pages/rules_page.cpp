/*
 * Fills three panels with pictures, then runs one timed sequence that reveals the second and third
 * panels and finally the close button. The constructor records where the arrows rest, and each
 * opening kills running tweens, resets to that state and builds the sequence anew. The first panel
 * is visible from the start.
 */
#include "ui/shared_pages/rules_page.h"

#include "engine/art/picture.h"
#include "engine/motion/tween.h"

namespace ui {
namespace {

constexpr float kPause = 0.5f;
constexpr float kStep = 0.5f;
/// How far an arrow slides down as it appears.
constexpr float kArrowDrop = 40;

}  // namespace

RulesPage::RulesPage(engine::Node root) : BaseWindow(std::move(root)) {
  arrow1Pos = arrow1.Position();
  arrow2Pos = arrow2.Position();
}

void RulesPage::ActionWhenOpenWindow(const WindowArgs& args) {
  if (const auto action = Arg<engine::Action>(args, 1)) action();
  const auto pictures = Arg<std::vector<engine::Sprite>>(args, 0);
  const engine::Image panels[] = {top, mid, bottom};
  for (size_t i = 0; i < 3 && i < pictures.size(); ++i) panels[i].SetSprite(pictures[i]);

  engine::KillTweens(this);
  for (const engine::Node& node : {arrow1, arrow2, engine::Node(closeBtn)}) {
    if (node) engine::KillTweens(node);
  }
  // MoveBy is relative, so without this reset a second opening would start the arrows 40 lower and
  // a third 80 lower. The tweens are killed first, or a running one would go on moving them.
  arrow1.SetPosition(arrow1Pos);
  arrow2.SetPosition(arrow2Pos);
  arrow1.SetOpacity(0);
  arrow2.SetOpacity(0);
  mid.SetActive(false);
  bottom.SetActive(false);
  if (closeBtn) closeBtn.SetScale(0);

  const engine::Node shownMid = mid;
  const engine::Node shownBottom = bottom;
  const engine::Node close = closeBtn;
  // Three pauses and three steps of 0.5 add up to the 3 seconds of kRevealSeconds, so change them
  // together.
  const engine::Sequence reveal = engine::Sequence(this)
                                      .Wait(kPause)
                                      .Then(engine::MoveBy(arrow1, {0, -kArrowDrop}, kStep))
                                      .With(engine::FadeTo(arrow1, 1, kStep))
                                      .Call([shownMid] { shownMid.SetActive(true); })
                                      .Wait(kPause)
                                      .Then(engine::MoveBy(arrow2, {0, -kArrowDrop}, kStep))
                                      .With(engine::FadeTo(arrow2, 1, kStep))
                                      .Call([shownBottom] { shownBottom.SetActive(true); })
                                      .Wait(kPause);
  if (close) reveal.Then(engine::ScaleTo(close, 1, kStep).Eased(engine::Ease::kOutBack));
}

SHELLBAY_WINDOW_NAMED(RulesPage, "SeasonRulesPage");

}  // namespace ui
