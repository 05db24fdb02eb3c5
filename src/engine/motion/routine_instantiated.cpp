// The routines' wait for a layout, apart from the rest so that routines link without the scene.
#include <memory>
#include <string>

#include "engine/motion/routine.h"
#include "engine/scene/scene.h"

namespace engine {

struct Instantiated::Result {
  bool done = false;
  Node node;
};

// The load belongs to the run, not to the routine: a routine that is stopped meanwhile leaves only the result behind.
Instantiated::Instantiated(std::string key, Node parent)
    : result(std::make_shared<Result>()), wait([result = result] { return result->done; }) {
  InstantiateLater(RunScope(), std::move(key), std::move(parent), [result = result](Node node) {
    result->node = std::move(node);
    result->done = true;
  });
}

void Instantiated::await_suspend(Routine::Handle caller) { wait.await_suspend(caller); }

Node Instantiated::await_resume() const { return result->node; }

}  // namespace engine
