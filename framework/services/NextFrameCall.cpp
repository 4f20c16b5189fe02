// The next-frame queue.
#include "framework/services/NextFrameCall.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/player/Player.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {
using Action = NextFrameCall::Action;

// Both queues keep their room frame after frame: the step swaps them instead of making new ones.
constexpr size_t kInitialCapacity = 16;

std::vector<Action> EmptyQueue() {
  std::vector<Action> q;
  q.reserve(kInitialCapacity);
  return q;
}

// One re-entrant lock over both queues and the swap: actions that post during the drain take it
// again on the same thread; other threads wait for the drain to end.
std::recursive_mutex mutex;
std::vector<Action> queue = EmptyQueue();
std::vector<Action> secondQueue = EmptyQueue();

std::atomic<bool> agentAlive{false};

engine::ProcessState::Entry reset([] {
  std::lock_guard lock(mutex);
  queue = EmptyQueue();
  secondQueue = EmptyQueue();
  agentAlive = false;
});

void EnsureAgent() {
  if (engine::Player::IsMainThread()) {
    NextFrameCall::CheckAgent();
    return;
  }
  assert(agentAlive && "NextFrameCall: a post from another thread needs the agent to exist");
}

bool Queued(const Action& action) {
  return std::find(queue.begin(), queue.end(), action) != queue.end();
}
}  // namespace

void NextFrameCall::Add(Action action) {
  EnsureAgent();
  std::lock_guard lock(mutex);
  queue.push_back(std::move(action));
}

void NextFrameCall::AddOneTimeCall(Action action) {
  std::lock_guard lock(mutex);
  if (Queued(action)) return;
  EnsureAgent();
  queue.push_back(std::move(action));
}

void NextFrameCall::SavePrefs() { AddOneTimeCall(&engine::PlayerPrefs::Save); }

bool NextFrameCall::Contains(const Action& action) {
  std::lock_guard lock(mutex);
  return Queued(action);
}

bool NextFrameCall::HandleEditor(const Action&) { return false; }

void NextFrameCall::Update() {
  std::lock_guard lock(mutex);
  if (queue.empty()) return;
  std::swap(queue, secondQueue);
  for (const Action& action : secondQueue) {
    try {
      action();
    } catch (...) {
      Utils::LogCurrentException("NextFramecall");
    }
  }
  secondQueue.clear();
}

void NextFrameCall::AgentAwake() { agentAlive = true; }

void NextFrameCall::AgentDestroy() { agentAlive = false; }

}  // namespace Kelvo
