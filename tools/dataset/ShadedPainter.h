#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "imagefiles/PixelCanvas.h"

// Painting in the palette's colour ramps with light and texture: a colour is a ramp and a
// level from 0 (its darkest shade) to 1 (its lightest); a grain roughens the level and an
// ordered dither spreads its fraction between two shades, so a gradient reads smooth and a
// surface reads as a material. The scene's light at the pixel then dims or brightens the
// shade into the palette's nearest entry of its own ramp (or, dimmer, of the greys).

// Where light falls in a scene: a level everywhere, and pools of lamp light added to it.
class SceneLight {
public:
  // A lamp's pool: its centre and its reach across and down, where it adds half its strength.
  struct Pool {
    double x, y;
    double reachX, reachY;
    double strength;
  };

  explicit SceneLight(double ambient, std::vector<Pool> pools = {}) : mAmbient(ambient), mPools(std::move(pools)) {}
  // The light at a point: 1 is full daylight; lamp pools may lift it above that.
  double At(double x, double y) const;

private:
  double mAmbient;
  std::vector<Pool> mPools;
};

// How a surface is painted: its ramp (the index of its first shade), the strength of its
// grain (0 smooth, 1 up to half a shade either way) and whether it gives light itself (lamps,
// the sky through a door), which the scene's light does not darken.
struct Paint {
  uint8_t ramp = 0;
  double grain = 0.0;
  bool glows = false;
};

// A point of the picture, in fractions of a pixel.
struct PointF {
  double x = 0;
  double y = 0;
};

// The level of a surface at a point of the picture.
using Shading = std::function<double(double x, double y)>;

// A shading that is the same everywhere.
Shading Even(double level);
// A shading from one level at the top to another at the bottom of a band of rows.
Shading Vertical(double top, double bottom, double topRow, double bottomRow);
// A shading from one level at the left to another at the right of a band of columns.
Shading Horizontal(double left, double right, double leftColumn, double rightColumn);
// A round tube or drum lit from the upper left, across a band of columns: dark at its
// edges, lightest a third of the way in.
Shading Rounded(double level, double leftColumn, double rightColumn);

class ShadedPainter {
public:
  ShadedPainter(PixelCanvas& canvas, const SceneLight& light) : mCanvas(canvas), mLight(light) {}

  // One pixel at a level of the paint's ramp.
  void Pixel(int32_t x, int32_t y, const Paint& paint, double level);
  // Left and top inside, right and bottom outside.
  void Rect(int32_t left, int32_t top, int32_t right, int32_t bottom, const Paint& paint, const Shading& shading);
  // A polygon, its edges joined from the last point back to the first.
  void Polygon(const std::vector<PointF>& points, const Paint& paint, const Shading& shading);
  // The pixels whose centres lie inside the ellipse.
  void Ellipse(double centreX, double centreY, double radiusX, double radiusY, const Paint& paint,
               const Shading& shading);
  // The pixels between two ellipses of one centre.
  void EllipseRing(double centreX, double centreY, double radiusX, double radiusY, double width, const Paint& paint,
                   const Shading& shading);
  // A line one pixel wide.
  void Line(double x0, double y0, double x1, double y1, const Paint& paint, double level);
  // Every pixel for which inside says yes, within the bounds (left and top inside, right and
  // bottom outside).
  void Mask(int32_t left, int32_t top, int32_t right, int32_t bottom, const std::function<bool(int32_t, int32_t)>& inside,
            const Paint& paint, const Shading& shading);

private:
  PixelCanvas& mCanvas;
  const SceneLight& mLight;
};
