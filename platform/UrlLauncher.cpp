// The link launcher stand-in: a record of the links asked for.
#include "platform/UrlLauncher.h"

#include "engine/core/ProcessState.h"

namespace platform {

namespace {
std::vector<std::string> links;

engine::ProcessState::Entry reset([] { links.clear(); });
}  // namespace

void UrlLauncher::Open(const std::string& url) { links.push_back(url); }

const std::vector<std::string>& UrlLauncher::opened() { return links; }

}  // namespace platform
