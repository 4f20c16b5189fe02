// Image files to textures and back.
#include "framework/utils/Texture2DUtils.h"

#include <fstream>
#include <iterator>

#include "engine/core/Exception.h"
#include "framework/utils/ConstSettings.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

std::shared_ptr<engine::Texture2D> Texture2DUtils::Create(std::span<const uint8_t> data) {
  // The 2 by 2 size is just a start; LoadImage fills the texture from the decoded image.
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  if (!texture->LoadImage(data)) return nullptr;
  texture->filterMode = engine::FilterMode::Trilinear;
  return texture;
}

bool Texture2DUtils::TryLoad(const std::string& path, std::shared_ptr<engine::Texture2D>& texture) {
  // Cleared first, so a texture the caller passed in never outlives a failed load.
  texture = nullptr;
  try {
    std::ifstream in(path, std::ios::binary);
    // Each failure is thrown and not returned, so that the single handler below logs them all
    // alike.
    if (!in) throw engine::Exception("Cannot open " + path);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
    // Reaching the end of the file does not set bad(); a real read error does. An empty file
    // passes this test and is left to Create to refuse.
    if (in.bad()) throw engine::Exception("Cannot read " + path);
    texture = Create(bytes);
    if (!texture) throw engine::Exception("The file " + path + " holds no PNG or JPEG image");
    return true;
  } catch (...) {
    Utils::LogCurrentException("Read texture");
    texture = nullptr;
    return false;
  }
}

std::vector<uint8_t> Texture2DUtils::EncodeToPNG(const engine::Texture2D& texture) {
  return texture.EncodeToPNG();
}

void Texture2DUtils::CacheLikeIconFor(std::string_view alias, const engine::Texture2D& icon) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  // GetStorageIconPath has already logged why there is no path.
  if (!path || path->empty()) return;
  try {
    // Encoded before the file is opened, because opening truncates it; a failed encoding thus
    // leaves an earlier icon intact.
    const std::vector<uint8_t> bytes = EncodeToPNG(icon);
    if (bytes.empty())
      throw engine::Exception("The icon for " + std::string(alias) + " could not be encoded");
    std::ofstream out(*path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show only now. The test comes after it and
    // also catches a failed open or write.
    out.close();
    if (!out) throw engine::Exception("Cannot write " + *path);
  } catch (...) {
    Utils::LogCurrentException("Save Icon.");
  }
}

}  // namespace Kelvo
