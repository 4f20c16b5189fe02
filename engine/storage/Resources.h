// The resource folder packed with the game: text assets, JSON records and the templates
// ("prefabs") registered in code by resource path.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class Transform;

class Resources {
 public:
  // A text asset by path without extension ("Levels/3", "ProjectSettings"); the first of
  // .json, .txt, .xml, .bytes or no extension that exists. None when there is no such file.
  static std::optional<std::string> LoadText(const std::string& path);
  // A JSON record; none (and an error line naming the file) when missing parse fails.
  static std::optional<nlohmann::json> LoadJson(const std::string& path);

  // The template's builder fills the new root object (named after the path's last part)
  // with its components and children; Awake runs once the whole object is built.
  using TemplateBuilder = std::function<void(GameObject& root)>;
  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);
  // A new instance of the template under `parent` (a UI element when the parent is one);
  // null when no template has that path.
  static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);

  // The folder that holds the resources ("<assets>/Resources").
  static std::string root();
};

}  // namespace engine
