// Scene members turned into the scene names a loadable is needed for.
#include "framework/scenes/ScenesUsageExtension.h"

#include <set>
#include <string>
#include <utility>

#include "framework/utils/EnumNames.h"

namespace Kelvo {

LoadableObject& ScenesUsageExtension::SetNecessaryFor(LoadableObject& loadable,
                                                      const std::vector<Scenes>& scenes) {
  std::set<std::string> names;
  for (Scenes scene : scenes) names.insert(EnumName(scene));
  return loadable.SetNecessaryFor(std::move(names));
}

}  // namespace Kelvo
