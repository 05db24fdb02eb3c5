// The windows that are mostly text: the announcement, the force-update window and the two legal documents.
#pragma once

#include "ui/base_window.h"

namespace ui {

/// The announcement, from the remote switches "noticeTitle" and "noticeContent" as they were when it was first
/// shown; opening it marks it read.
class NoticePage final : public BaseWindow {
 public:
  explicit NoticePage(engine::Node root);
  void ActionWhenOpenWindow(const WindowArgs& args) override;

 private:
  engine::Label noticeTitle = Find("noticeTitle");
  engine::Label noticeContent = Find("noticeContent");
};

/// A newer version is required: its button opens the store page.
class UpdateWindow final : public BaseWindow {
 public:
  explicit UpdateWindow(engine::Node root);

 private:
  engine::Button updateBtn = Find("updateBtn");
};

/// The privacy policy and the user agreement, whose texts are in their layouts.
class PrivacyWindow final : public BaseWindow {
 public:
  using BaseWindow::BaseWindow;
};

class UserWindow final : public BaseWindow {
 public:
  using BaseWindow::BaseWindow;
};

}  // namespace ui
