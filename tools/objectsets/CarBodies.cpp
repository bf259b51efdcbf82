#include "objectsets/CarBodies.h"

#include "objectsets/BodyShape.h"
#include "objectsets/ObjectSetIds.h"

namespace {

// A face of type 11 recolours what lies under it a shade lighter through the remap rows.
constexpr uint8_t kGlowFaceType = 11;
constexpr uint32_t kSwitchedOff = 0x80000000;
constexpr uint32_t kGlass = 176 + 13;
constexpr uint32_t kTyre = 16 + 1;
constexpr uint32_t kLamp = 96 + 14;
constexpr uint32_t kTailLamp = 112 + 10;

// The shape of one model, whole units.
struct CarShape {
  uint32_t id;
  uint32_t paintBase;  // the ramp the game repaints
  double halfLength;
  double halfWidth;
  double bodyTop;
  double cabinBack;
  double cabinFront;
  double cabinTop;
};

constexpr CarShape kCars[] = {
    {122, 128, 6.5, 3.5, 3.0, -4.0, 2.0, 5.5},  // a small hatchback
    {125, 80, 8.0, 4.0, 3.2, -3.5, 3.0, 5.8},   // a saloon
    {126, 160, 8.0, 4.0, 3.5, -7.5, 4.5, 7.5},  // a van
    {298, 128, 8.0, 4.0, 3.4, -1.0, 3.5, 6.2},  // a pick-up
    {299, 48, 7.5, 3.8, 3.0, -4.0, 2.5, 5.6},   // a coupe
    {300, 80, 8.0, 4.0, 3.2, -7.0, 3.0, 5.8},   // an estate
    {286, 32, 8.5, 4.0, 3.2, -4.0, 3.5, 5.6},   // the getaway car, a dark saloon the game never repaints
    {284, 96, 11.0, 4.5, 4.0, 4.0, 10.0, 8.0},  // the fire truck, red, its cab in front
    {285, 80, 8.5, 4.0, 3.2, -4.0, 3.5, 5.6},   // the police car
    {287, 16, 10.0, 4.5, 4.0, -9.0, 9.0, 8.0},  // the ambulance, a white box
};

constexpr uint8_t kBlinking = 25;
// The light bar's lamps: the blue and the red, white and amber of the blinking colours.
constexpr uint32_t kLightBarColours[] = {246, 249, 250, 251, 252};

bool IsServiceVehicle(uint32_t id) { return id == 284 || id == 285 || id == 287; }

void Wheels(BodyShape& shape, const CarShape& car) {
  for (double x : {-car.halfWidth, car.halfWidth - 0.8}) {
    for (double z : {-car.halfLength + 1.5, car.halfLength - 3.5}) {
      shape.Box({x, 0.0, z}, {x + 0.8, 1.6, z + 2.0}, kTyre, -1);
    }
  }
}

void Windows(BodyShape& shape, const CarShape& car) {
  const double w = car.halfWidth - 0.4, low = car.bodyTop + 0.4, high = car.cabinTop - 0.4;
  const double front = car.cabinFront + 0.05, back = car.cabinBack - 0.05;
  shape.Flat({{-w, low, front}, {w, low, front}, {w, high, front}, {-w, high, front}}, {0, 0, 1}, kGlass);
  shape.Flat({{-w, low, back}, {w, low, back}, {w, high, back}, {-w, high, back}}, {0, 0, -1}, kGlass);
  for (double side : {-1.0, 1.0}) {
    const double x = side * (car.halfWidth - 0.45);
    shape.Flat({{x, low, car.cabinBack + 0.5}, {x, low, car.cabinFront - 0.5}, {x, high, car.cabinFront - 0.5},
                {x, high, car.cabinBack + 0.5}},
               {side, 0, 0}, kGlass);
  }
}

void Lamps(BodyShape& shape, const CarShape& car) {
  const double front = car.halfLength + 0.05, back = -car.halfLength - 0.05;
  for (double side : {-1.0, 1.0}) {
    const double inner = side * (car.halfWidth - 2.0), outer = side * (car.halfWidth - 0.5);
    shape.Flat({{inner, 1.8, front}, {outer, 1.8, front}, {outer, 2.6, front}, {inner, 2.6, front}}, {0, 0, 1}, kLamp);
    shape.Flat({{inner, 1.8, back}, {outer, 1.8, back}, {outer, 2.6, back}, {inner, 2.6, back}}, {0, 0, -1}, kTailLamp);
  }
}

// The pool of light the headlamps throw on the road, kept within the body's radius.
void Glow(BodyShape& shape, const CarShape& car) {
  const double near = car.halfLength + 0.2, far = 11.0, half = car.halfWidth - 0.8;
  const std::vector<Point> pool{{-half, 0.15, near}, {half, 0.15, near}, {half, 0.15, far}, {-half, 0.15, far}};
  Texturing remap{kRemapBitmap, std::vector<std::array<double, 2>>(pool.size(), {0.0, 0.0})};
  shape.Textured(pool, {0, 1, 0}, kLamp, kGlowFaceType, remap, kSwitchedOff);
}

void LightBar(BodyShape& shape, const CarShape& car) {
  const double y = car.cabinTop + 0.6, half = car.halfWidth - 1.0, z = (car.cabinBack + car.cabinFront) / 2;
  constexpr size_t kLamps = sizeof(kLightBarColours) / sizeof(kLightBarColours[0]);
  for (size_t i = 0; i < kLamps; ++i) {
    const double x = -half + 2 * half * static_cast<double>(i) / (kLamps - 1);
    shape.PointFace({x, y, z}, kLightBarColours[i], kBlinking, kSwitchedOff);
  }
}

BodyDescription Car(const CarShape& car) {
  BodyShape shape(car.id);
  const uint32_t side = car.paintBase + 9, top = car.paintBase + 12;
  shape.Box({-car.halfWidth, 1.0, -car.halfLength}, {car.halfWidth, car.bodyTop, car.halfLength}, side,
            static_cast<int32_t>(top));
  shape.Box({-car.halfWidth + 0.5, car.bodyTop, car.cabinBack}, {car.halfWidth - 0.5, car.cabinTop, car.cabinFront},
            side, static_cast<int32_t>(top));
  Windows(shape, car);
  Wheels(shape, car);
  Lamps(shape, car);
  Glow(shape, car);
  if (IsServiceVehicle(car.id)) LightBar(shape, car);
  return shape.Finish();
}

// An icon: a bold sign on a post, two-sided so it shows as it spins.
struct IconShape {
  uint32_t id;
  uint32_t board;
  uint32_t sign;
};

constexpr IconShape kIcons[] = {
    {289, 16 + 14, 96 + 12},  // a red cross on white
    {290, 80 + 8, 16 + 14},   // a white cross on blue
    {291, 96 + 10, 64 + 14},  // a yellow cross on red
};

void Bar(BodyShape& shape, double x0, double y0, double x1, double y1, uint32_t colour, double z) {
  for (double side : {-1.0, 1.0}) {
    const double at = side * z;
    shape.Flat({{x0, y0, at}, {x1, y0, at}, {x1, y1, at}, {x0, y1, at}}, {0, 0, side}, colour);
  }
}

BodyDescription Icon(const IconShape& icon) {
  BodyShape shape(icon.id);
  Bar(shape, -0.5, 0.0, 0.5, 12.0, 16 + 4, 0.2);
  Bar(shape, -6.0, 12.0, 6.0, 24.0, icon.board, 0.3);
  Bar(shape, -1.5, 13.5, 1.5, 22.5, icon.sign, 0.4);
  Bar(shape, -4.5, 16.5, 4.5, 19.5, icon.sign, 0.4);
  return shape.Finish();
}

}  // namespace

std::vector<BodyDescription> CarBodies() {
  std::vector<BodyDescription> bodies;
  for (const CarShape& car : kCars) bodies.push_back(Car(car));
  for (const IconShape& icon : kIcons) bodies.push_back(Icon(icon));
  return bodies;
}
