#include "platform/display/PictureConversion.h"
#include "platform/display/PictureMapping.h"
#include "platform/display/SdlPresenter.h"

namespace platform {
namespace {

// Through an SDL renderer (OpenGL or software): the picture goes into a streaming texture
// that the renderer draws scaled into the window.
class RendererPresenter : public SdlPresenter {
public:
  RendererPresenter(SDL_Window* window, SDL_Renderer* renderer) : mRenderer(renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(mRenderer, &info);
    // SDL's software renderer may claim vertical sync, but its presents never wait.
    const bool software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    mPacer = PacerFor(window, !software && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0);
  }
  ~RendererPresenter() override {
    if (mTexture) SDL_DestroyTexture(mTexture);
    SDL_DestroyRenderer(mRenderer);
  }

  void Present(const WindowPicture& picture) override {
    if (!MakeTexture(picture.size)) return;
    void* texels = nullptr;
    int texturePitch = 0;
    if (SDL_LockTexture(mTexture, nullptr, &texels, &texturePitch) != 0) return;
    ConvertPicture(picture.pixels.data(), picture.size.x, picture.size.x, picture.size.y, ToArgb(picture.colours),
                   static_cast<uint32_t*>(texels), texturePitch);
    SDL_UnlockTexture(mTexture);
    WaitForRefresh();
    Redisplay();
  }

  void Redisplay() override {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(mRenderer, &width, &height);
    const PictureFit fit = mTexture ? FitPicture({width, height}, mTextureSize) : PictureFit{};
    // A picture that fills the window leaves no letterbox to paint black.
    if (fit.width < width || fit.height < height) {
      SDL_SetRenderDrawColor(mRenderer, 0, 0, 0, 255);
      SDL_RenderClear(mRenderer);
    }
    if (mTexture) {
      const SDL_Rect place{fit.left, fit.top, fit.width, fit.height};
      SDL_RenderCopy(mRenderer, mTexture, nullptr, &place);
    }
    SDL_RenderPresent(mRenderer);
  }

private:
  bool MakeTexture(Point size) {
    if (mTexture && size == mTextureSize) return true;
    if (mTexture) SDL_DestroyTexture(mTexture);
    mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y);
    mTextureSize = size;
    return mTexture != nullptr;
  }

  SDL_Renderer* mRenderer;
  SDL_Texture* mTexture = nullptr;
  Point mTextureSize;
};

}  // namespace

std::unique_ptr<SdlPresenter> CreateRendererPresenter(SDL_Window* window, SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  return std::make_unique<RendererPresenter>(window, renderer);
}

}  // namespace platform
