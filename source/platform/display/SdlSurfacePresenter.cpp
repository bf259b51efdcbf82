#include "platform/display/PictureConversion.h"
#include "platform/display/PictureMapping.h"
#include "platform/display/SdlPresenter.h"

namespace platform {
namespace {

// Whether 0xAARRGGBB pixels can be written into the surface as they are.
bool TakesArgbPixels(const SDL_Surface& surface) {
  const SDL_PixelFormat& format = *surface.format;
  return format.BytesPerPixel == 4 && format.Rmask == 0x00FF0000u && format.Gmask == 0x0000FF00u &&
         format.Bmask == 0x000000FFu;
}

// Paints the letterbox around the picture's place black.
void FillLetterbox(SDL_Surface& surface, const PictureFit& fit) {
  const uint32_t black = SDL_MapRGB(surface.format, 0, 0, 0);
  const SDL_Rect bars[] = {
      {0, 0, surface.w, fit.top},
      {0, fit.top + fit.height, surface.w, surface.h - fit.top - fit.height},
      {0, fit.top, fit.left, fit.height},
      {fit.left + fit.width, fit.top, surface.w - fit.left - fit.width, fit.height},
  };
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(&surface, &bar, black);
  }
}

// Straight into the window's own surface, which SDL then copies to the display: no texture
// and no GL driver between. The picture is converted into its place, scaled there as it
// converts when it is shown larger (full screen), each of the window's pixels written once; a
// surface of another pixel layout takes a picture-sized copy that SDL converts and scales.
class SurfacePresenter : public SdlPresenter {
public:
  explicit SurfacePresenter(SDL_Window* window) : mWindow(window) { mPacer = PacerFor(window, false); }
  ~SurfacePresenter() override {
    if (mCopy) SDL_FreeSurface(mCopy);
  }

  void Present(const WindowPicture& picture) override {
    mPicture = &picture;
    if (!Draw()) return;
    WaitForRefresh();
    SDL_UpdateWindowSurface(mWindow);
  }

  void Redisplay() override {
    if (Draw()) SDL_UpdateWindowSurface(mWindow);
  }

private:
  // The last picture (black alone before the first) into the window's surface.
  bool Draw() {
    SDL_Surface* surface = SDL_GetWindowSurface(mWindow);
    if (!surface) return false;
    const Point size = mPicture ? mPicture->size : Point{};
    if (size.x <= 0 || size.y <= 0) {
      SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
      return true;
    }
    const PictureFit fit = FitPicture({surface->w, surface->h}, size);
    FillLetterbox(*surface, fit);
    return TakesArgbPixels(*surface) ? DrawInPlace(*surface, fit) : DrawThroughSdl(*surface, fit);
  }

  bool DrawInPlace(SDL_Surface& surface, const PictureFit& fit) {
    if (SDL_LockSurface(&surface) != 0) return false;
    auto* corner = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface.pixels) + fit.top * surface.pitch +
                                               fit.left * 4);
    const Point size = mPicture->size;
    const uint8_t* pixels = mPicture->pixels.data();
    if (fit.width == size.x && fit.height == size.y)
      ConvertPicture(pixels, size.x, size.x, size.y, ToArgb(mPicture->colours), corner, surface.pitch);
    else
      ConvertPictureScaled(pixels, size.x, size.x, size.y, ToArgb(mPicture->colours), corner, surface.pitch,
                           fit.width, fit.height);
    SDL_UnlockSurface(&surface);
    return true;
  }

  bool DrawThroughSdl(SDL_Surface& surface, const PictureFit& fit) {
    const Point size = mPicture->size;
    if (!mCopy || mCopy->w != size.x || mCopy->h != size.y) {
      if (mCopy) SDL_FreeSurface(mCopy);
      mCopy = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!mCopy) return false;
    }
    ConvertPicture(mPicture->pixels.data(), size.x, size.x, size.y, ToArgb(mPicture->colours),
                   static_cast<uint32_t*>(mCopy->pixels), mCopy->pitch);
    SDL_Rect place{fit.left, fit.top, fit.width, fit.height};
    return SDL_BlitScaled(mCopy, nullptr, &surface, &place) == 0;
  }

  SDL_Window* mWindow;
  // The last picture presented, shown again from where its owner keeps it rather than
  // copied each frame; none before the first.
  const WindowPicture* mPicture = nullptr;
  SDL_Surface* mCopy = nullptr;
};

}  // namespace

std::unique_ptr<SdlPresenter> CreateSurfacePresenter(SDL_Window* window) {
  // SDL would otherwise back the surface with a texture of its OpenGL renderer, the very
  // cost this path avoids.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!SDL_GetWindowSurface(window)) return nullptr;
  return std::make_unique<SurfacePresenter>(window);
}

}  // namespace platform
