// Arbitrary bytes through the image decoder: it must refuse or accept them without a crash, leak
// or hang, and never take pixel memory beyond the size limit; a refusal leaves the texture as it
// was, and accepted pixels must encode and decode back to themselves.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "engine/render/Texture2D.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::Texture2D texture(2, 2);
  if (!texture.LoadImage(std::span(data, size))) {
    if (texture.width() != 2 || texture.height() != 2 ||
        texture.pixels() != std::vector<uint8_t>(16, 0))
      std::abort();
    return 0;
  }
  const int width = texture.width();
  const int height = texture.height();
  if (width < 1 || height < 1 || width > engine::Texture2D::kMaxSide ||
      height > engine::Texture2D::kMaxSide ||
      texture.pixels().size() != size_t(width) * size_t(height) * 4)
    std::abort();
  engine::Texture2D again(2, 2);
  if (!again.LoadImage(texture.EncodeToPNG()) || again.width() != width ||
      again.pixels() != texture.pixels())
    std::abort();
  return 0;
}
