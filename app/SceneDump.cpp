/*
 * Walks the current Player's scenes and writes each one as a heading line followed by its objects,
 * a parent before its children.
 */
#include "app/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/player/Player.h"

namespace {

// __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter. When it fails, the
// raw typeid name is returned.
std::string TypeName(const engine::Component& c) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : typeid(c).name();
}

void DumpObject(std::ostream& out, const engine::GameObject& go, int depth) {
  // Roots at depth 0 get 2 spaces, a grandchild at depth 2 gets 6.
  out << std::string(2 * depth + 2, ' ') << go.name();
  if (!go.activeSelf()) out << " (inactive)";
  out << " [";
  // A flag, not an index, because the skipped transform may come first.
  bool first = true;
  for (auto& c : go.components()) {
    if (c.get() == static_cast<engine::Component*>(go.transform())) continue;
    out << (first ? "" : ", ") << TypeName(*c);
    first = false;
  }
  out << "]\n";
  for (engine::GameObject* child : go.ChildObjects()) DumpObject(out, *child, depth + 1);
}

}  // namespace

void DumpScenes(std::ostream& out) {
  for (engine::Scene* scene : engine::Player::Current().scenes().AllScenes()) {
    out << "scene " << (scene->name().empty() ? "(untitled)" : scene->name()) << "\n";
    for (engine::GameObject* root : scene->GetRootGameObjects()) DumpObject(out, *root, 0);
  }
}
