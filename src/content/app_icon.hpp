#pragma once
// The program's own icon: the game's rings round the centre and a hero on its orbit, drawn from
// shapes like every other picture of the game. Used for the desktop entry and the web app.
namespace hx {

class Painter;

enum class IconShape {
  Tile,      // a rounded tile on a clear background
  Maskable,  // the background to every edge, the art inside the middle 80% circle that any mask keeps
};

// Draws the icon filling a square of side `size` centred on the painter's origin.
void drawAppIcon(Painter& p, float size, IconShape shape);

}  // namespace hx
