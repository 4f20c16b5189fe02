// A skeleton's description from the resource folder ("Skeletons/<name>"): its animations with
// their durations and named events, and its skin names.
//   {"animations": {"idle": {"duration": 1.0, "events": [{"name": "dig", "time": 0.4}]}},
//    "skins": ["default", "pirate"]}
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
  std::string name;
  float time = 0;
};

struct AnimationData {
  std::string name;
  float duration = 0;
  std::vector<AnimationEvent> events;  // in time order
};

class SkeletonData {
 public:
  // None, with an error line, when the file is missing or malformed.
  static std::optional<SkeletonData> Load(const std::string& name);

  const std::string& name() const { return name_; }
  const AnimationData* FindAnimation(const std::string& animation) const;
  bool HasSkin(const std::string& skin) const;

 private:
  std::string name_;
  std::map<std::string, AnimationData> animations_;
  std::vector<std::string> skins_;
};

}  // namespace engine
