// Arbitrary bytes through the level reader: it must refuse or accept them without a crash,
// leak or hang; an accepted record must write and read back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/levels/JsonLvl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto lvl = JsonLvl::ParseLevel(text, "fuzz")) {
    if (JsonLvl::ParseLevel(JsonLvl::ToJson(*lvl), "fuzz") != lvl) std::abort();
  }
  return 0;
}
