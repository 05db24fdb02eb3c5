// The parts of the dig's page: a sand cell that takes the tap that digs it, a buried treat's picture, and the crown
// bar's slot with the outline of one treat of the level.
#pragma once

#include <string>

#include "engine/motion/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/widgets.h"
#include "events/dig/gewl_controller.h"

class GewlPage;

namespace dig {

/// One sand cell of the field; it takes the tap that digs it.
class GewlBrickItem final : public engine::Component {
 public:
  using Component::Component;

  void Init(int index, int value, GewlPage* page, float size);
  void Hide();
  void OnPointerDown();
  engine::Image SandIcon() const { return img_sandIcon; }

 private:
  engine::Button img_icon = Root();
  engine::Image img_sandIcon = Find("icon");
  GewlPage* gewlPage = nullptr;
  int index = 0;
};

/// The picture of one buried treat, under the sand over its box.
class GewlItem final : public engine::Component {
 public:
  using Component::Component;

  void Init(const GewlController::BrickItem& brick, const std::string& picture, Vec2 position, float cellSize);
  void Hide() { Root().SetActive(false); }

 private:
  engine::Node tran_parent = Find("parent");
  engine::Image img_icon = Find("parent/icon");
};

/// One outline of the crown bar, in its layout's colour, place, turn and scale; it shows the treat's picture once
/// the treat is found.
class GewlBorder final : public engine::Component {
 public:
  using Component::Component;

  void Init(int index, const GewlController::BorderShapeItem& shape, const std::string& picture);
  void UpdateState(bool found);
  void HideBorder() { img_border.SetActive(false); }
  engine::Image GetIcon() const { return img_icon; }

 private:
  engine::Image img_border = Find("border");
  engine::Image img_ghost = Find("border/ghost");
  engine::Image img_icon = Find("icon");
};

/// One slot of the crown bar, for one treat of the level.
class GewlCrown final : public engine::Component {
 public:
  using Component::Component;

  /// Takes the treat's outline; `treat` is null in a preview.
  void Init(int index, const GewlBrickData* treat, const GewlController::BrickItem& brick,
            const GewlController::BorderShapeItem& shape);
  void UpdateState();
  /// Gives the outline back to the pool.
  void ClearLastCrown();
  /// The treat's picture flies from `first` to the middle of `target`, and then into its outline.
  engine::Routine PlayGainAnim(engine::Node first, engine::Node target);
  GewlBorder* Border() const { return gewlBorder; }

 private:
  GewlBorder* gewlBorder = nullptr;
  const GewlBrickData* brickData = nullptr;
  int index = 0;
  int generation = 0;
};

}  // namespace dig
