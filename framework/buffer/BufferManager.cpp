// The cross-scene value table's storage.
#include "framework/buffer/BufferManager.h"

namespace Kelvo {

std::optional<std::unordered_map<BufferManager::Key, std::any, BufferManager::KeyHash>>
    BufferManager::buffer;

engine::ProcessState::Entry BufferManager::reset([] { buffer.reset(); });

}  // namespace Kelvo
