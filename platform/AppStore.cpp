/*
 * Keeps one address for the whole process, which starts as the public store, can be replaced, and
 * is put back by the ProcessState entry.
 */
#include "platform/AppStore.h"

#include <utility>

#include "engine/core/ProcessState.h"

namespace platform {

namespace {
constexpr const char* kPublicStore = "https://play.google.com";
std::string address = kPublicStore;
engine::ProcessState::Entry reset([] { address = kPublicStore; });
}  // namespace

// The reference is to the shared string itself, so a caller that keeps it sees later changes.
const std::string& AppStore::WebPagesAddress() { return address; }

void AppStore::SetWebPagesAddress(std::string value) { address = std::move(value); }

}  // namespace platform
