/*
 * Turns a skeleton's JSON description into tables of animations and skins. Loading is all or
 * nothing: a field of the wrong type throws, and the partly filled object is dropped.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"

namespace engine {

std::optional<SkeletonData> SkeletonData::Load(const std::string& name) {
  auto json = Resources::LoadJson("Skeletons/" + name);
  if (!json) return std::nullopt;
  try {
    SkeletonData data;
    data.name_ = name;
    // Held in a local because items() only refers to the object it walks.
    const nlohmann::json animations = json->value("animations", nlohmann::json::object());
    for (auto& [animName, anim] : animations.items()) {
      AnimationData a{animName, anim.value("duration", 0.0f), {}};
      // An event without a name throws and fails the whole load; one without a time sits at 0.
      for (auto& e : anim.value("events", nlohmann::json::array()))
        a.events.push_back({e.at("name").get<std::string>(), e.value("time", 0.0f)});
      // Events that share a time keep the file's order, which is also the order they fire in.
      std::stable_sort(a.events.begin(), a.events.end(),
                       [](const AnimationEvent& x, const AnimationEvent& y) { return x.time < y.time; });
      data.animations_.emplace(animName, std::move(a));
    }
    data.skins_ = json->value("skins", std::vector<std::string>{"default"});
    return data;
  } catch (const nlohmann::json::exception& e) {
    Log::Error("SkeletonData: Skeletons/" + name + " is malformed: " + e.what());
    return std::nullopt;
  }
}

const AnimationData* SkeletonData::FindAnimation(const std::string& animation) const {
  auto it = animations_.find(animation);
  // The pointer leads into this object's map and must not outlive it.
  return it == animations_.end() ? nullptr : &it->second;
}

bool SkeletonData::HasSkin(const std::string& skin) const {
  return std::find(skins_.begin(), skins_.end(), skin) != skins_.end();
}

}  // namespace engine
