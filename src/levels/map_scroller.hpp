#pragma once
// Scrolls a column of map cells by drag, wheel and keys, and fades out the cells that leave
// the view, so they draw nothing and take no touch while scripted input still reaches them.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/widgets/widgets.hpp"

namespace hx {

class MapScroller : public Component {
 public:
  // The column that moves; its cells are its direct children.
  ObjectRef content;
  // Canvas y of the view's top and bottom edges.
  float viewTop = 560.0f;
  float viewBottom = -720.0f;
  // How far the column reaches below its origin; scrolling stops at its ends.
  float contentHeight = 0.0f;
  float offset = 0.0f;
  // A hidden track keeps its buttons for scripted input but shows and takes nothing.
  bool shown = true;

  void onStart() override;
  void tick() override;
  void show(bool on);
  // Brings a cell's y (in the column) into the middle of the view.
  void centreOn(float cellY);
  [[nodiscard]] float maxOffset() const noexcept;

 private:
  struct Cell {
    ObjectRef root;
    float halfHeight = 0.0f;
    std::vector<Widget*> widgets;
  };
  void apply();
  std::vector<Cell> cells_;
};

}  // namespace hx
