#pragma once
// Batched drawing of filled shapes, strokes and text onto an SDL renderer. Its parts, a file each:
// painter.cpp the frame and its batches; painter_shapes.cpp shapes as triangles; painter_rows.cpp
// shapes as rows for the software renderer; painter_atlas.cpp the atlas's places; painter_masks.cpp
// and painter_outlines.cpp round shapes from it; painter_icons.cpp icons; painter_text.cpp and
// painter_atlas_text.cpp texts.
#include <SDL.h>

#include <array>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/skyline_packer.hpp"
#include "engine/render/view.hpp"
#include "engine/widgets/icon.hpp"
#include "engine/widgets/widgets.hpp"

typedef struct _TTF_Font TTF_Font;

namespace hx {

class Painter {
 public:
  // The software renderer fills shapes as rows of pixels; `triangles` sends triangles to any renderer.
  // Without a font path the painter draws shapes only.
  Painter(SDL_Renderer* renderer, std::string fontPath, bool triangles = false);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  ~Painter();

  // Where the canvas lies on the renderer, which scales by the view's scale itself; the default
  // is a target the size of the canvas.
  void setView(const CanvasView& view);
  // The surface a renderer made for a surface draws into: rows of pixels then go straight into
  // its pixels. A window's software renderer finds its surface itself.
  void setSurface(SDL_Surface* surface) noexcept { surface_ = surface; }

  // All points are canvas space: pixels, origin at the centre, y up.
  void fillPolygon(const std::vector<Vec2>& points, Color c);
  void fillCircle(Vec2 center, float radius, Color c, int segments = 0);
  void fillRing(Vec2 center, float inner, float outer, Color c, float fromDeg = 0.0f, float toDeg = 360.0f);
  void fillRoundRect(Vec2 center, Vec2 half, float radius, Color c);
  void strokeRoundRect(Vec2 center, Vec2 half, float radius, float width, Color c);
  void strokePolygon(const std::vector<Vec2>& points, float width, Color c, bool closed = true, bool roundJoints = true);
  void line(Vec2 a, Vec2 b, float width, Color c);
  // A round outline drawn in layers, in order: a band `width` wide centred on the outline, or for
  // width 0 all that it encloses. Where it can, the painter composes the layers once into the
  // atlas and draws them as one: each pixel blended once, from a handful of quads.
  struct OutlineLayer {
    float width = 0.0f;
    Color color;
  };
  static constexpr std::size_t kMostLayers = 3;
  void outlinedRoundRect(Vec2 center, Vec2 half, float radius, std::span<const OutlineLayer> layers);
  void outlinedDisc(Vec2 center, float radius, std::span<const OutlineLayer> layers);
  // Draws with the program's icon art; nothing until it is set, or for no icon.
  using IconArt = void (*)(Painter&, IconId, Vec2 center, float size, Color c);
  void setIconArt(IconArt art) noexcept { iconArt_ = art; }
  void icon(IconId icon, Vec2 center, float size, Color c);
  // Text centred vertically on `anchor`; aligned horizontally by `align`. Returns the width drawn.
  float text(const std::string& s, Vec2 anchor, float pixelSize, Color c, Align align = Align::Center, bool bold = true);
  // A black copy of the letters `offset` pixels right and down, at `alpha` of their own alpha.
  struct TextShadow {
    int offset = 0;
    float alpha = 0.0f;
  };
  // Text over its drop shadow, made into the atlas and drawn as one: a large title blends its box
  // once instead of twice. Looks as the shadow drawn first and the text over it.
  float shadowedText(const std::string& s, Vec2 anchor, float pixelSize, Color c, TextShadow shadow,
                     Align align = Align::Center, bool bold = true);
  [[nodiscard]] float textWidth(const std::string& s, float pixelSize, bool bold = true);

  // While on, texts make their letters and nothing is drawn: a frame walked once this way before
  // it is drawn uploads its letters before any draw call uses the atlas, so the renderer never
  // has to finish the drawing queued so far to take them (tens of ms on a first frame).
  void setMeasuring(bool on) noexcept { measuring_ = on; }

  // Additive blending for glows until the next call with false.
  void setAdditive(bool on);
  // Texts drawn half a turn round their anchor (for a player across the table) until the next
  // call with false. Shapes are not turned.
  void setTurned(bool on) noexcept { turned_ = on; }
  void flush();
  void beginFrame();
  [[nodiscard]] bool hasFont() const noexcept { return fontOk_; }

  // What the last frames sent to the renderer, for benchmarks.
  struct Stats {
    long long vertices = 0;
    long long triangles = 0;
    long long rows = 0;
    long long batches = 0;
    long long texts = 0;
    // Times the letter atlas filled up and started over.
    long long atlasResets = 0;
    // Output pixels shaded, inside the target: written without blending, or read and blended.
    double blendedPixels = 0.0;
    double opaquePixels = 0.0;
    // Of those, pixels sampled from a texture (letters and masks), which cost more again.
    double texturedPixels = 0.0;
  };
  [[nodiscard]] const Stats& stats() const noexcept { return stats_; }
  // Bytes of letters kept between frames: what the last frame drew, plus at most the budget.
  static constexpr std::size_t kTextBudget = std::size_t{2} << 20;
  [[nodiscard]] std::size_t textBytes() const noexcept { return textBytes_ + atlasBytes_; }
  // The atlas: one texture for every text the renderer can draw from it, and for the masks of
  // round shapes. 768 rows hold the busiest screen's letters and masks with room to spare; each
  // row costs the driver 4 KB.
  static constexpr int kAtlasWidth = 1024;
  static constexpr int kAtlasHeight = 768;

 private:
  struct Glyphs {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    SDL_Rect inked{};  // the part that is not clear: only it is blended
    unsigned long lastUsed = 0;
  };
  TTF_Font* font(int px, bool bold);
  Glyphs* glyphs(const std::string& s, int px, bool bold, SDL_Color tint);
  // A text's letters in the atlas: only the part that is not clear, `offset` from its box's corner.
  struct AtlasText {
    PackedRect where;
    int offsetX = 0, offsetY = 0;
    int w = 0, h = 0;
  };
  const AtlasText* atlasText(const std::string& s, int px, bool bold, const TextShadow* shadow = nullptr);
  // The text's letters at `px`, or, while its size keeps changing, the letters it has at another
  // size and the `scale` that draws them at this one.
  const AtlasText* settledText(const std::string& s, int px, bool bold, float& scale,
                               const TextShadow* shadow = nullptr);
  float atlasTextAt(const std::string& s, Vec2 anchor, float pixelSize, SDL_Color col, Align align, bool bold,
                    const TextShadow* shadow, bool& drawn);
  void makeAtlas();
  void resetAtlas();
  // Round shapes from the atlas: a quarter disc or ring mask drawn four times, and straight parts
  // from a white texel, so a button is a dozen triangles instead of hundreds of slivers, which a
  // software rasteriser sets up one by one. Radii in output pixels, kept to 1/16 pixel.
  struct MaskKey {
    int inner = 0, outer = 0;
    bool operator==(const MaskKey&) const = default;
  };
  struct MaskKeyHash {
    std::size_t operator()(const MaskKey& k) const noexcept {
      return std::hash<long long>{}((static_cast<long long>(k.inner) << 32) ^ static_cast<long long>(k.outer));
    }
  };
  [[nodiscard]] const PackedRect* quarterMask(float inner, float outer);
  [[nodiscard]] bool whiteTexel();
  // The middle of the white texel's block, once whiteTexel() holds.
  [[nodiscard]] SDL_FPoint whiteUv() const noexcept {
    return {(static_cast<float>(white_->x) + 1.5f) / kAtlasWidth, (static_cast<float>(white_->y) + 1.5f) / kAtlasHeight};
  }
  void pushQuarter(float cx, float cy, const PackedRect& mask, float sx, float sy, float outer, SDL_Color col);
  // A whole quarter but for the clear middle inside `hollow`: five triangles around its corner.
  void pushQuarterHollow(float cx, float cy, const PackedRect& mask, float sx, float sy, float hollow);
  void pushQuarterBand(float cx, float cy, const PackedRect& mask, float sx, float sy, float inner, float outer,
                       SDL_Color col);
  void pushWhiteRect(float x0, float y0, float x1, float y1, SDL_Color col);
  bool maskedRing(Vec2 center, float inner, float outer, SDL_Color col);
  bool maskedRoundRect(Vec2 center, Vec2 half, float radius, float width, SDL_Color col);
  // A cell of the masks' half of the atlas for a quarter `size` texels square, its side in `cell`.
  [[nodiscard]] std::optional<PackedRect> maskCell(int size, int& cell);
  // Sends upload_, `cell` texels square, to that cell and counts it against the masks' half.
  [[nodiscard]] bool uploadCell(const PackedRect& place, int cell);
  // An icon drawn alike two frames running is drawn once on the processor into the atlas and
  // from then on comes from it as one quad: as shapes it is a few dozen triangles. Its size in
  // 1/16 pixel, its colour, and where its centre falls inside a pixel, in quarters.
  struct IconKey {
    int id = 0, size = 0;
    Uint32 rgba = 0;
    int fx = 0, fy = 0;
    bool operator==(const IconKey&) const = default;
  };
  struct IconKeyHash {
    std::size_t operator()(const IconKey& k) const noexcept;
  };
  struct AtlasIcon {
    PackedRect where;
    int offsetX = 0, offsetY = 0;  // the inked part's corner from the icon's centre pixel
  };
  struct IconRaster;
  [[nodiscard]] bool atlasIcon(IconId which, Vec2 center, float size, Color c);
  // Layers composed into one quarter: radius and widths in 1/16 output pixel, colours as drawn.
  struct ComposedKey {
    int radius = 0;
    std::size_t count = 0;
    std::array<int, kMostLayers> width{};
    std::array<Uint32, kMostLayers> rgba{};
    bool operator==(const ComposedKey&) const = default;
  };
  struct ComposedKeyHash {
    std::size_t operator()(const ComposedKey& k) const noexcept;
  };
  [[nodiscard]] const PackedRect* composedMask(const ComposedKey& key);
  bool composedOutline(Vec2 center, Vec2 half, float radius, std::span<const OutlineLayer> layers, bool disc);
  // A quad in output pixels sampling the atlas between texel coordinates (u0, v0) and (u1, v1).
  void pushAtlasQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, SDL_Color col);
  enum class Blend { None, Normal, Add };
  // Picks the batch's blending for a shape of this colour covering about `area` pixels.
  void shapeBlend(SDL_Color col, float area);
  // Joins the open batch if it is texts blended by `blend`, else starts one.
  void atlasBatch(Blend blend);
  // Adds shaded area, in the renderer's own pixels, to the stats.
  void countArea(double area, bool blended, bool textured);
  void pushTriangle(Vec2 a, Vec2 b, Vec2 c, SDL_Color col);
  void pushStrip(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, SDL_Color col, bool closed);
  void fillSpans(const std::vector<Vec2>& points, SDL_Color col);
  void beginSpans(SDL_Color col);
  void fillAnnulusSpans(Vec2 center, float inner, float outer, SDL_Color col);
  void flushSpans();
  void pushRow(int x0, int x1, int y);
  void pushSpan(int y, float xl, float xr);
  void strokeRoundRectRows(Vec2 center, Vec2 half, float radius, float width, SDL_Color col);
  void evictText();
  // Canvas point to the renderer's pixels.
  [[nodiscard]] Vec2 toPixels(Vec2 p) const noexcept { return {p.x + origin_.x, origin_.y - p.y}; }
  [[nodiscard]] SDL_FPoint px(Vec2 p) const noexcept { return {p.x + origin_.x, origin_.y - p.y}; }

  SDL_Renderer* renderer_;
  SDL_Surface* surface_ = nullptr;
  std::string fontPath_;
  bool fontOk_ = false;
  bool ttfHeld_ = false;
  bool additive_ = false;
  bool turned_ = false;
  bool measuring_ = false;
  bool software_ = false;
  Blend batchBlend_ = Blend::Normal;
  // Whether the open batch is texts from the atlas.
  bool batchTextured_ = false;
  SDL_Texture* atlas_ = nullptr;
  SkylinePacker packer_{kAtlasWidth, kAtlasHeight};
  std::unordered_map<std::string, AtlasText> atlasTexts_;
  std::unordered_map<std::string, int> textSizes_;  // by text: the size its letters were last made at
  std::unordered_set<std::string> textsDrawn_, textsDrawnBefore_;
  std::vector<Uint32> upload_;
  std::unordered_map<MaskKey, PackedRect, MaskKeyHash> masks_;
  // A mask is made for a shape drawn alike two frames running; one that changes each frame
  // (a growing ring) keeps its triangles instead of filling the atlas.
  std::unordered_set<MaskKey, MaskKeyHash> wanted_, wantedBefore_;
  std::unordered_map<ComposedKey, PackedRect, ComposedKeyHash> composed_;
  std::unordered_set<ComposedKey, ComposedKeyHash> composedWanted_, composedWantedBefore_;
  std::unordered_map<IconKey, AtlasIcon, IconKeyHash> icons_;
  std::unordered_set<IconKey, IconKeyHash> iconsWanted_, iconsWantedBefore_;
  std::unique_ptr<IconRaster> iconRaster_;
  std::optional<PackedRect> white_;
  std::size_t maskTexels_ = 0;
  SDL_FPoint solidUv_{0.0f, 0.0f};  // where untextured shapes sample: the white texel in a textured batch
  float scale_ = 1.0f;  // output pixels per painter pixel
  std::size_t atlasBytes_ = 0;
  std::vector<SDL_Vertex> vertices_;
  std::vector<SDL_Rect> spans_;
  SDL_Color spanColor_{0, 0, 0, 0};
  std::vector<Vec2> circle_;
  std::vector<Vec2> stripOuter_;
  std::vector<Vec2> stripInner_;
  std::vector<SDL_FPoint> pixels_;
  Vec2 origin_{kCanvasWidth * 0.5f, kCanvasHeight * 0.5f};
  int width_ = kCanvasWidth;
  int height_ = kCanvasHeight;
  std::vector<float> rowMin_ = std::vector<float>(kCanvasHeight);
  std::vector<float> rowMax_ = std::vector<float>(kCanvasHeight);
  std::unordered_map<int, TTF_Font*> fonts_;
  int fontPx_ = 32;                                // the size the one face is set to
  std::unordered_map<std::string, float> widths_;  // by size and text: measuring never re-sizes the face
  std::unordered_map<std::string, Glyphs> text_;
  std::size_t textBytes_ = 0;
  unsigned long frame_ = 0;
  Stats stats_;
  IconArt iconArt_ = nullptr;
};

}  // namespace hx
