// A horizontal pager over a scroll list: one page a screen, a drag past a part of the width turns it, and an
// optional turn by itself every few seconds. The rules panel of the card season turns its pages with it.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/widgets.h"

namespace collections {

/// The page a drag lands on, pages from 1: one further when the drag went past `limit` of a page's width.
int PageAfterDrag(int selectPage, int totalPage, float offset, float width, float limit);

class PageView final : public engine::Component {
 public:
  explicit PageView(engine::Node root);

  bool interactable() const { return _interactable; }
  void SetInteractable(bool value);
  /// The next page; with `loop` the first after the last.
  void MoveLeft(bool loop);
  /// The previous page; with `loop` the last before the first.
  void MoveRight(bool loop);
  void Reset();
  /// Replaces the action that hears the page number.
  void AddUpdateEvent(std::function<void(int page)> action) { updatePageEvent = std::move(action); }
  void InitializationPage();
  /// Lands on `selectPage`, within 1 to the number of pages, and tells the page action.
  void Compute();

  int SelectPage() const { return selectPage; }
  int TotalPage() const { return totalPage; }
  void SetSelectPage(int page) { selectPage = page; }

  bool autoPlay = false;
  float autoPlaySeconds = 5;

 protected:
  void OnFrame() override;

 private:
  void OnDragEnd();
  float ContentX() const;

  bool _interactable = true;
  float smooting = 5;
  float limit = 0.3f;
  engine::ScrollView m_ScrollRect;
  int totalPage = 0;
  int selectPage = 0;
  bool isDrag = false;
  float targetHorizontalPosition = 0;
  Vec2 rectSize;
  std::function<void(int)> updatePageEvent;
  float count = 0;
};

}  // namespace collections
