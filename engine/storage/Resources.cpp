/*
 * Reads text and JSON assets from the Resources folder below the current run's assets directory,
 * and builds objects from templates kept in a map by path. Each text lookup goes to disk, as
 * nothing is cached here. A failed load comes back as an empty optional and an unknown template as
 * null, so callers must test the result.
 */
#include "engine/storage/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/RunContext.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The map is built on first use, so a registration made during static initialisation finds it
// alive.
std::map<std::string, Resources::TemplateBuilder>& Templates() {
  static std::map<std::string, Resources::TemplateBuilder> templates;
  return templates;
}
ProcessState::Entry reset([] { Templates().clear(); });

// The error_code overload turns a failed lookup into false instead of an exception. An empty file
// gives an empty string, not nullopt.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

std::string Resources::root() { return RunContext::Current().assetsDir() + "/Resources"; }

std::optional<std::string> Resources::LoadText(const std::string& path) {
  const std::filesystem::path base = std::filesystem::path(root()) / path;
  for (const char* ext : {".json", ".txt", ".xml", ".bytes", ""}) {
    // The extension is appended, not replaced, so "Levels/1.2" is tried as "Levels/1.2.json".
    auto file = base;
    file += ext;
    if (auto text = ReadFile(file)) return text;
  }
  return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
  auto text = LoadText(path);
  if (!text) return std::nullopt;
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    Log::Error("Resources: " + path + " is not valid JSON (" + e.what() + "); it is ignored");
    return std::nullopt;
  }
}

void Resources::RegisterTemplate(const std::string& path, TemplateBuilder builder) {
  Templates()[path] = std::move(builder);
}

bool Resources::HasTemplate(const std::string& path) { return Templates().count(path) > 0; }

GameObject* Resources::Instantiate(const std::string& path, Transform* parent) {
  auto it = Templates().find(path);
  if (it == Templates().end()) return nullptr;
  // "UI/Popup" names the object "Popup"; a path without a slash is used whole.
  auto slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  GameObject* root = nullptr;
  {
    RunContext::ConstructionScope building(RunContext::Current());
    // Under a UI rectangle the template is a UI element itself.
    root = dynamic_cast<RectTransform*>(parent) ? GameObject::CreateUI(name, parent)
                                                : GameObject::Create(name, parent);
    it->second(*root);
  }
  return root;
}

}  // namespace engine
