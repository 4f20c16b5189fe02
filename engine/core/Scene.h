// A loaded scene: its name, build index and the objects it owns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex, int handle);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }  // -1 for scenes made at run time
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  // The same into `roots` (cleared first), so a caller that asks every frame reuses its buffer.
  void GetRootGameObjects(std::vector<GameObject*>& roots) const;

 private:
  friend class GameObject;
  friend class SceneSystem;
  friend class Player;
  friend class FrameCallbacks;
  // Slots stay in place during a frame (a moved or destroyed object leaves an empty slot),
  // so the frame loop can walk them by index while objects come and go.
  std::vector<std::unique_ptr<GameObject>> objects_;
  bool hasEmptySlots_ = false;
  // Its place among the scenes the frame loop walks.
  uint64_t walkOrder_ = 0;
  std::string name_;
  int buildIndex_;
  int handle_;
  bool loaded_ = true;
};

}  // namespace engine
