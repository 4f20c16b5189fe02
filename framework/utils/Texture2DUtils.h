// Loading and saving small images (the promotion icons): PNG or JPEG in, PNG out.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"

namespace Kelvo {

class Texture2DUtils {
 public:
  // A new RGBA32 texture, trilinear, decoded from PNG or JPEG bytes; none when they do not decode.
  static std::shared_ptr<engine::Texture2D> Create(std::span<const uint8_t> data);
  // Reads the file and decodes it into `texture`; false and none, logged under "Read texture",
  // when the file cannot be read or its bytes do not decode.
  static bool TryLoad(const std::string& path, std::shared_ptr<engine::Texture2D>& texture);
  static std::vector<uint8_t> EncodeToPNG(const engine::Texture2D& texture);
  // Writes the icon as PNG to the alias's cache file (ConstSettings::GetStorageIconPath); nothing
  // without a path; a write failure is logged under "Save Icon.".
  static void CacheLikeIconFor(std::string_view alias, const engine::Texture2D& icon);
};

}  // namespace Kelvo
