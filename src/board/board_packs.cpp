/*
 * Forwards the board's requests about packs to a set of callbacks that is registered once. Before
 * registration, or where a callback is unset, the queries give false or -1 and the other calls do
 * nothing, so callers need no check of their own.
 */
#include "board/board_packs.h"

#include <stdexcept>

namespace board_packs {
namespace {

struct Registered {
  Packs packs;
  bool set = false;
};

Registered& Registry() {
  // Built on first use, so Register can run during static initialization.
  static Registered registered;
  return registered;
}

const Packs* Set() { return Registry().set ? &Registry().packs : nullptr; }

}  // namespace

bool Register(Packs packs) {
  Registered& registered = Registry();
  // A second registration throws instead of silently replacing the callbacks already in use.
  if (registered.set) throw std::logic_error("the board's packs are registered twice");
  registered.packs = std::move(packs);
  registered.set = true;
  return true;
}

bool Runs() {
  const Packs* packs = Set();
  return packs && packs->runs && packs->runs();
}

int DealFor(int price) {
  const Packs* packs = Set();
  return packs && packs->dealFor ? packs->dealFor(price) : -1;
}

void ShowPicture(const std::string& key, const engine::Image& image) {
  const Packs* packs = Set();
  if (packs && packs->showPicture) packs->showPicture(key, image);
}

void ShowDetail(int rare, Vec2 position) {
  const Packs* packs = Set();
  if (packs && packs->showDetail) packs->showDetail(rare, position);
}

int Waiting() {
  const Packs* packs = Set();
  return packs && packs->waiting ? packs->waiting() : -1;
}

int TopId() {
  const Packs* packs = Set();
  return packs && packs->topId ? packs->topId() : -1;
}

void OpenTop() {
  const Packs* packs = Set();
  if (packs && packs->openTop) packs->openTop();
}

}  // namespace board_packs
