// The pictures of the resource folder's Sprites tree, found by file stem (the sprite name), with
// the size each is drawn at when nothing scales it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace presentation {

struct Picture {
  std::string name;
  // Empty for a name without a picture: it is drawn as a labelled rectangle.
  std::string path;
  bool svg = false;
  // Picture pixels; 100 make one world unit at scale 1.
  float width = 100;
  float height = 100;

  bool exists() const { return !path.empty(); }
};

class PictureCatalog {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // Indexes every .svg and .png file under `folder`, at any depth. A missing folder is logged
  // and leaves every name without a picture.
  explicit PictureCatalog(const std::string& folder);

  // The picture of that name. A name without one gets a stand-in of the default size, and the
  // first ask for it writes one log line.
  const Picture& Find(std::string_view name);
  // The picture of that name, or none; nothing is added or logged.
  const Picture* Lookup(std::string_view name) const;
  size_t size() const { return pictures_.size(); }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  // Node-based, so the pictures handed out stay where they are as names are added.
  std::unordered_map<std::string, Picture, Hash, std::equal_to<>> pictures_;
};

}  // namespace presentation
