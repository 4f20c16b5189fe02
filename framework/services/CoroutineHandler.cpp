// The hosts of timed steps and the waits they run.
#include "framework/services/CoroutineHandler.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {
// Reads as none once the host is gone, also when a new Player starts.
engine::Ref<CoroutineHandler::ForThisScene> sceneHost;

bool SceneHostAlive() { return sceneHost && !sceneHost->gameObject()->IsDestroyPending(); }

engine::Component* Host(bool bindOnScene) {
  if (!bindOnScene) {
    CoroutineHandler::CheckAgent();
    return CoroutineHandler::agent();
  }
  if (!SceneHostAlive()) {
    auto* host = engine::GameObject::Create("CoroutineOnScene");
    // Made during an additive build it would land in the scene being built.
    engine::SceneManager::MoveGameObjectToScene(host, engine::SceneManager::GetActiveScene());
    sceneHost = host->AddComponent<CoroutineHandler::ForThisScene>();
  }
  return sceneHost.get();
}

// The hosts that exist now, persistent first.
std::vector<engine::Component*> LiveHosts() {
  std::vector<engine::Component*> hosts;
  if (CoroutineHandler::agent()) hosts.push_back(CoroutineHandler::agent());
  if (SceneHostAlive()) hosts.push_back(sceneHost.get());
  return hosts;
}
}  // namespace

engine::Coroutine CoroutineHandler::Start(std::shared_ptr<engine::IEnumerator> routine,
                                          bool bindOnScene) {
  return Host(bindOnScene)->StartCoroutine(std::move(routine));
}

engine::Coroutine CoroutineHandler::Start(engine::Routine routine, bool bindOnScene) {
  return Start(std::make_shared<engine::Routine>(std::move(routine)), bindOnScene);
}

engine::Coroutine CoroutineHandler::Start(engine::Yield instruction, Listener<> callback,
                                          bool bindOnScene, bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating),
               bindOnScene);
}

engine::Coroutine CoroutineHandler::StartOnScene(std::shared_ptr<engine::IEnumerator> routine) {
  return Start(std::move(routine), false);
}

void CoroutineHandler::Stop(const engine::Coroutine& handle) {
  if (!handle) return;
  for (engine::Component* host : LiveHosts()) host->StopCoroutine(handle);
}

void CoroutineHandler::Stop(const std::shared_ptr<engine::IEnumerator>& routine) {
  if (!routine) return;
  for (engine::Component* host : LiveHosts()) host->StopCoroutine(routine.get());
}

void CoroutineHandler::StopAllOnScene() {
  if (SceneHostAlive()) sceneHost->StopAllCoroutines();
}

std::shared_ptr<CoroutineHandler::Wait> CoroutineHandler::InstructionCallback(
    engine::Yield instruction, Listener<> callback, bool repeating) {
  return std::make_shared<Wait>(std::move(instruction), std::move(callback), repeating);
}

void CoroutineHandler::ForThisScene::OnDestroy() {
  if (sceneHost == this) sceneHost.reset();
}

CoroutineHandler::Wait::Wait(engine::Yield instruction, Listener<> callback, bool repeating)
    : instruction(std::move(instruction)), callback(std::move(callback)), repeating(repeating) {}

CoroutineHandler::Wait::Wait(float delay, Listener<> callback, bool repeating, bool realtime)
    : Wait(realtime ? engine::Yield(std::make_shared<WaitRealtime>(delay))
                    : engine::Yield(engine::WaitForSeconds(delay)),
           std::move(callback), repeating) {}

// Advanced once when started, then each time the instruction has finished.
bool CoroutineHandler::Wait::MoveNext() {
  if (callAction) {
    if (callback) {
      try {
        callback();
      } catch (...) {
        Utils::LogCurrentException("CoroutineHandler");
      }
    }
    if (!repeating) return false;
    ResetInstruction();
  }
  callAction = true;
  return true;
}

void CoroutineHandler::Wait::Reset() {
  ResetInstruction();
  callAction = false;
}

// The engine's timed waits start afresh when yielded again; a nested routine needs its reset.
void CoroutineHandler::Wait::ResetInstruction() {
  if (instruction.kind() != engine::Yield::Kind::Nested) return;
  try {
    instruction.nested()->Reset();
  } catch (...) {
    // A routine that cannot be reset is yielded as it is.
  }
}

CoroutineHandler::WaitRealtime::WaitRealtime(float time)
    : waitTime(engine::Time::realtimeAsDouble() + time), delay(time) {}

bool CoroutineHandler::WaitRealtime::MoveNext() {
  return engine::Time::realtimeAsDouble() < waitTime;
}

void CoroutineHandler::WaitRealtime::Reset() {
  waitTime = engine::Time::realtimeAsDouble() + delay;
}

}  // namespace Kelvo
