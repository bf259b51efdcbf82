#pragma once
#include <cstdint>
#include <vector>

// The picture behind the 3D view: clouds over a gradient that ends in the sky colour,
// "sky.bmp" by day and "skydark.bmp" by night, drawn from the view's top and repeated
// sideways; it turns with the camera, a whole turn across the picture's width.
class SkyBackdrop {
public:
  // Reads the day or night picture; false (and no picture) when it cannot be read.
  bool Load(int32_t night);
  // Reads the other picture when the world's night flag no longer matches the one shown.
  void FollowDayNight();
  // Draws into a view of width x height pixels at `pixels`, rows `pitch` apart: the
  // picture's rows from the top, shifted by heading x width / 3600 (heading in tenths of a
  // degree clockwise from north). `halfSize` takes every second texel both ways, for the
  // half-size render buffer. Nothing without a picture.
  void Draw(uint8_t* pixels, int32_t pitch, int32_t width, int32_t height, int32_t heading, bool halfSize) const;

  // How many rows from the view's top Draw covers in a view `height` rows high.
  int32_t RowsDrawn(int32_t height, bool halfSize) const;
  bool HasPicture() const { return mWidth > 0; }
  int32_t Night() const { return mNight; }

private:
  std::vector<uint8_t> mPixels;  // rows top-down, mWidth bytes each
  int32_t mWidth = 0;
  int32_t mHeight = 0;
  int32_t mNight = 0;
};

// The sky pictures' names.
inline constexpr const char* kDaySkyFile = "sky.bmp";
inline constexpr const char* kNightSkyFile = "skydark.bmp";
