/*
 * Remembers for the run that the unread-mail dot was lit, even when the scene has no such node;
 * nothing here clears that memory.
 */
#include "online/backend/mail_notice.h"

#include "engine/base/run_state.h"
#include "engine/scene/scene.h"
#include "ui/ui_manager.h"

namespace MailNotice {
namespace {

struct State {
  bool shown = false;
};

}  // namespace

void ShowRedPoint() {
  engine::RunState<State>().shown = true;
  if (const engine::Node dot = engine::SceneRoot().TryFind("mailBtn/redPoint")) dot.SetActive(true);
  UIManager::CheckRedPoint();
}

bool RedPointShown() { return engine::RunState<State>().shown; }

}  // namespace MailNotice
