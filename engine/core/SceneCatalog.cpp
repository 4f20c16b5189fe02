/*
 * Keeps pairs of scene name and builder in one process-wide vector, where a pair's position is its
 * build index. Lookups are linear searches over it.
 */
#include "engine/core/SceneCatalog.h"

#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {

namespace {
// A function-local static is built on first use, so registrations made during static
// initialisation work in whatever order they run.
std::vector<std::pair<std::string, SceneCatalog::Builder>>& Entries() {
  static std::vector<std::pair<std::string, SceneCatalog::Builder>> entries;
  return entries;
}
ProcessState::Entry reset([] { Entries().clear(); });
}  // namespace

void SceneCatalog::Register(const std::string& name, Builder builder) {
  for (auto& [n, b] : Entries()) {
    if (n == name) {
      b = std::move(builder);
      return;
    }
  }
  Entries().emplace_back(name, std::move(builder));
}

// The pointer refers into the vector: registering a new name may reallocate it and leave the
// pointer dangling.
const SceneCatalog::Builder* SceneCatalog::Find(const std::string& name) {
  for (auto& [n, b] : Entries())
    if (n == name) return &b;
  return nullptr;
}

int SceneCatalog::IndexOf(const std::string& name) {
  auto& entries = Entries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (entries[i].first == name) return static_cast<int>(i);
  return -1;
}

std::string SceneCatalog::NameAt(int index) {
  auto& entries = Entries();
  if (index < 0 || index >= static_cast<int>(entries.size())) return {};
  return entries[index].first;
}

int SceneCatalog::count() { return static_cast<int>(Entries().size()); }

}  // namespace engine
