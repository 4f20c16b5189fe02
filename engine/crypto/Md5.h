// The MD5 digest (RFC 1321) of a byte string, as the platform's crypto library computes it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class Md5 {
 public:
  using Digest = std::array<uint8_t, 16>;
  // Throws engine::Exception when the crypto library refuses (it logs nothing itself).
  static Digest Compute(std::string_view bytes);
};

}  // namespace engine
