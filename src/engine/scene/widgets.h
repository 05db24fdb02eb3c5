// Typed handles to the kit's controls. Each converts from the node that `Find` returns. Handlers last as long as their
// control.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/art/picture.h"
#include "engine/scene/node.h"

namespace engine {

/// A `Picture`, or any part with a `key` property.
class Image : public Node {
 public:
  Image(Node node = {}) : Node(std::move(node)) {}

  Sprite GetSprite() const { return GetString("key"); }
  void SetSprite(std::string_view key) const { SetString("key", key); }
  /// Multiplies the picture's colours.
  Color Tint() const;
  void SetTint(Color tint) const;
  /// Drains the colours, for what is locked or used up.
  void SetGrey(bool grey) const { SetFlag("grey", grey); }
  /// The share that is drawn, 0 to 1, in the layout's `fillMode`.
  float Fill() const { return static_cast<float>(GetNumber("fill")); }
  void SetFill(float fill) const { SetNumber("fill", fill); }
  /// Off: the picture is not drawn, but its children still are.
  void SetDrawn(bool drawn) const { SetFlag("drawn", drawn); }
  void SetNativeSize() const { SetSize(PictureSize(GetSprite())); }
};

/// A `Label`, or any part with a `text` property (a button's caption, a chip).
class Label : public Node {
 public:
  Label(Node node = {}) : Node(std::move(node)) {}

  /// Understands <color=#rrggbb>, <size=n>, <u> and <sprite=n> (0 gem, 1 event token, 2 energy, 3 video, 4 coin), and
  /// <sprite=Icon/star> for any picture.
  void SetText(std::string_view text) const { SetString("text", text); }
  void SetText(int64_t number) const { SetText(std::to_string(number)); }
  /// For text from outside: shown as it stands.
  void SetPlainText(std::string_view text) const;
  void SetColor(Color color) const;
  void SetFontSize(int size) const { SetNumber("fontSize", size); }
};

/// A `TapArea` or any button built on it.
class Button : public Node {
 public:
  Button(Node node = {}) : Node(std::move(node)) {}

  /// Adds a listener.
  void OnClick(Action listener) const;
  /// Replaces all listeners.
  void SetOnClick(Action listener) const;
  void RemoveListeners() const;
  /// Runs the listeners, also when the button is hidden or not interactable.
  void Click() const;
  void OnPress(Action listener) const;
  /// Wherever the pointer is by then.
  void OnRelease(Action listener) const;

  // A press that moves a little way becomes a drag, once the button has any drag listener. Positions are in the world.
  // On the release the click listeners run as well, wherever the pointer is, and then those of the drag's end.
  void OnDragBegin(std::function<void(Vec2 position)> listener) const;
  /// Each move: where the pointer is now, and how far it went since the last one.
  void OnDrag(std::function<void(Vec2 position, Vec2 delta)> listener) const;
  void OnDragEnd(std::function<void(Vec2 position)> listener) const;

  /// Off: greyed, and swallows taps without effect.
  bool Interactable() const { return GetFlag("interactable"); }
  void SetInteractable(bool interactable) const { SetFlag("interactable", interactable); }
  /// The caption of a kit button.
  void SetText(std::string_view text) const { SetString("text", text); }
};

/// A `TapArea` with `checkable` set: a `Switch`, a `Tab`. Toggles with the same `group` item exclude each other, and a
/// tap cannot switch the chosen one off.
class Toggle : public Button {
 public:
  Toggle(Node node = {}) : Button(std::move(node)) {}

  bool IsOn() const { return GetFlag("checked"); }
  /// Tells the listeners when the state changes; in a group, those of the toggle that goes off first.
  void SetOn(bool on) const;
  void SetOnSilently(bool on) const;
  void OnChange(std::function<void(bool on)> listener) const;
  /// Tells the listeners the present state.
  void Notify() const;
};

/// A `ProgressBar`, or any part with a `value` from 0 to 1.
class Slider : public Node {
 public:
  Slider(Node node = {}) : Node(std::move(node)) {}

  float Value() const { return static_cast<float>(GetNumber("value")); }
  /// Clamped to 0..1.
  void SetValue(float value) const;
  /// The caption on a kit bar.
  void SetText(std::string_view text) const { SetString("text", text); }
};

class InputField : public Node {
 public:
  InputField(Node node = {}) : Node(std::move(node)) {}

  std::string Text() const { return GetString("text"); }
  void SetText(std::string_view text) const { SetString("text", text); }
};

/// A `ScrollList`, or any `Flickable`.
class ScrollView : public Node {
 public:
  ScrollView(Node node = {}) : Node(std::move(node)) {}

  /// The group that holds a `ScrollList`'s rows.
  Node Content() const { return Find("content"); }
  /// How far the view can scroll on each axis; 0 where the content fits.
  Vec2 Range() const;
  /// x: 0 left, 1 right. y: 1 top, 0 bottom. An axis whose content fits is left unchanged.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position) const;
  void ScrollToStart() const { SetNormalizedPosition({0, 1}); }
  /// The normalised position that brings `row` nearest to the view's centre.
  Vec2 PositionCentering(const Node& row) const;
  void SetScrollable(bool scrollable) const { SetFlag("interactive", scrollable); }
  /// When the player starts dragging the content, and when they let go (it may glide on).
  void OnDragBegin(Action listener) const;
  void OnDragEnd(Action listener) const;
};

/// A `Grid`: lays its children out in rows of `columns`, in sibling order, so that child i stands in column
/// i % columns and row i / columns.
class GridLayout : public Node {
 public:
  GridLayout(Node node = {}) : Node(std::move(node)) {}

  int Columns() const { return static_cast<int>(GetNumber("columns")); }
  /// Lays the children out anew before the next drawing, or at once with `ForceLayout`.
  void SetColumns(int columns) const { SetNumber("columns", columns); }
};

/// A `Template { Row { ... } }` in a layout: a part that is built on demand.
class Template : public Node {
 public:
  Template(Node node = {}) : Node(std::move(node)) {}

  /// A new copy, as the last child of `parent`.
  Node Spawn(const Node& parent) const;
  /// Shows exactly `count` children of `parent`, which holds nothing but copies: spawns the missing, hides the spare.
  std::vector<Node> Fill(const Node& parent, int count) const;
};

}  // namespace engine
