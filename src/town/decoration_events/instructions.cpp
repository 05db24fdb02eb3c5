#include "town/decoration_events/instructions.h"

#include "engine/motion/tween.h"
#include "ui/window_registry.h"

namespace decoration_events {
namespace {

constexpr float kDelay = 0.5f, kStep = 0.5f;
/// How far a step rises as it fades in.
constexpr float kRise = 40;

}  // namespace

void ShowInstructions(const engine::Node& page) {
  if (!page) return;
  UIManager::ChangePage(page, true);
  const engine::Node step1 = page.Find("step1"), arrow1 = page.Find("arrow1");
  const engine::Node step2 = page.Find("step2"), arrow2 = page.Find("arrow2");
  const engine::Node step3 = page.Find("step3");
  // A reveal still under way ends first, so that the steps' places are their own again.
  engine::KillTweens(page, true);
  for (const engine::Node& part : {step1, arrow1, step2, arrow2, step3}) engine::KillTweens(part, true);
  const Vec2 at1 = step1.Position(), at2 = step2.Position();
  step1.SetPosition(at1 - Vec2{0, kRise});
  step2.SetPosition(at2 - Vec2{0, kRise});
  step1.SetOpacity(0);
  step2.SetOpacity(0);
  arrow1.SetActive(false);
  arrow2.SetActive(false);
  step3.SetScale(0);
  engine::Sequence(page)
      .Wait(kDelay)
      .Then(engine::MoveTo(step1, at1, kStep))
      .With(engine::FadeTo(step1, 1, kStep))
      .Call([arrow1] { arrow1.SetActive(true); })
      .Wait(kDelay)
      .Then(engine::MoveTo(step2, at2, kStep))
      .With(engine::FadeTo(step2, 1, kStep))
      .Call([arrow2] { arrow2.SetActive(true); })
      .Wait(kDelay)
      .Then(engine::ScaleTo(step3, 1, kStep).Eased(engine::Ease::kOutBack));
}

}  // namespace decoration_events
