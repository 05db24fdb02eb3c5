/*
 * Snaps a horizontal scroll view to whole pages. A drag, a move call or autoplay changes
 * selectPage, Compute turns it into a target position and reports the page, and OnFrame eases the
 * content there. Pages count from 1, with 0 for an empty view. InitializationPage must have found
 * a nonzero size before Compute has any effect.
 */
#include "collections/card_season/card_season_pager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace collections {
namespace {

// A fixed step: easing and autoplay advance by frames, not by measured time.
constexpr float kFrameSeconds = 1.f / 60.f;

}  // namespace

// One drag turns at most one page. With a width of 600 and a limit of 0.2, an offset of 150 passes
// 120 and moves page 2 to 3; on the last page the clamp holds it.
int PageAfterDrag(int selectPage, int totalPage, float offset, float width, float limit) {
  if (std::fabs(offset) > width * limit) selectPage += offset > 0 ? 1 : -1;
  return std::clamp(selectPage, totalPage < 1 ? 0 : 1, std::max(totalPage, 0));
}

PageView::PageView(engine::Node root) : Component(std::move(root)), m_ScrollRect(Root()) {
  if (!m_ScrollRect.Content()) {
    engine::LogWarning("PageView Component Need Activity ScrollRect !");
    return;
  }
  m_ScrollRect.SetScrollable(_interactable);
  m_ScrollRect.OnDragBegin([this] { isDrag = true; });
  m_ScrollRect.OnDragEnd([this] { OnDragEnd(); });
}

void PageView::SetInteractable(bool value) {
  _interactable = value;
  if (m_ScrollRect) m_ScrollRect.SetScrollable(value);
}

float PageView::ContentX() const {
  const float range = m_ScrollRect.Range().x;
  return -m_ScrollRect.NormalizedPosition().x * range;
}

void PageView::InitializationPage() {
  rectSize = Root().Size();
  // Leaves totalPage unset while there is no size, so OnFrame tries again.
  if (rectSize.x == 0 || rectSize.y == 0) return;
  const std::vector<engine::Node> pages = m_ScrollRect.Content().Children();
  for (const engine::Node& page : pages) {
    page.SetActive(true);
    page.SetSize(rectSize);
  }
  totalPage = static_cast<int>(pages.size());
  Compute();
}

void PageView::Compute() {
  if (rectSize.x == 0 || rectSize.y == 0) return;
  const int page = totalPage < 1 ? 0 : std::clamp(selectPage, 1, totalPage);
  targetHorizontalPosition = rectSize.x * static_cast<float>(1 - page);
  selectPage = page;
  if (updatePageEvent) updatePageEvent(page);
}

void PageView::OnFrame() {
  if (!m_ScrollRect) return;
  if (totalPage != m_ScrollRect.Content().ChildCount()) InitializationPage();
  if (!isDrag && totalPage > 0) {
    const float range = m_ScrollRect.Range().x;
    // Each frame covers a fixed share of the remaining distance.
    const float x =
        ContentX() + (targetHorizontalPosition - ContentX()) * std::clamp(kFrameSeconds * smooting, 0.f, 1.f);
    if (range > 0) m_ScrollRect.SetNormalizedPosition({std::clamp(-x / range, 0.f, 1.f), 0});
  }
  if (autoPlay && totalPage > 0) {
    if (isDrag) {
      count = 0;
    } else if ((count += kFrameSeconds) >= autoPlaySeconds) {
      count = 0;
      // Past the last page the selection becomes 0, which Compute raises to 1.
      selectPage = selectPage + 1 > totalPage ? 0 : selectPage + 1;
      Compute();
    }
  }
}

void PageView::OnDragEnd() {
  isDrag = false;
  if (rectSize.x == 0 || rectSize.y == 0) return;
  const float offset = rectSize.x * static_cast<float>(1 - selectPage) - ContentX();
  selectPage = PageAfterDrag(selectPage, totalPage, offset, rectSize.x, limit);
  Compute();
}

void PageView::MoveLeft(bool loop) {
  selectPage = selectPage + 1 > totalPage ? (loop ? 1 : totalPage) : selectPage + 1;
  Compute();
}

void PageView::MoveRight(bool loop) {
  selectPage = selectPage - 1 < 1 ? (loop ? totalPage : 1) : selectPage - 1;
  Compute();
}

void PageView::Reset() {
  selectPage = 0;
  Compute();
}

}  // namespace collections
