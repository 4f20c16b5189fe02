// The common base of preload items and its wrapper of a plain timed step.
#include "framework/scenes/LoadableObject.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/services/CoroutineHandler.h"
#include "framework/utils/Utils.h"

namespace Kelvo {

namespace {
using SceneManagement::SceneLoaderBase;

// Shares ownership of each item while it loads in the background. LoadAsync adds an entry; the end
// of Run or AbortLoad takes it out.
std::list<std::shared_ptr<LoadableObject>> async_objects;
// A background step abandoned with its Player still holds its item, and the item its handle.
engine::ProcessState::Entry reset([] {
  // The qualified call skips a subclass's own Dispose: only the done mark is set and the handle
  // dropped, which breaks the circle of references.
  for (const auto& item : async_objects) item->LoadableObject::Dispose();
  async_objects.clear();
});

// Searched from the last entry.
std::list<std::shared_ptr<LoadableObject>>::iterator FindAsync(const std::string& identifier) {
  for (auto it = async_objects.end(); it != async_objects.begin();)
    if ((*--it)->identifier() == identifier) return it;
  return async_objects.end();
}

// Rounded to two decimals with halves to even, in the shortest form ("1.5", "3").
std::string TwoDecimals(double value) {
  // Halves go to the even neighbour: 0.125 becomes 12.5, then 12, and gives "0.12", while 0.375
  // gives "0.38".
  return fmt::format("{}", std::nearbyint(value * 100) / 100);
}

bool IsUriCharacter(char c) {
  // strchr also finds the terminating zero of its string, so a zero character has to be ruled out
  // first.
  return std::isalnum(static_cast<unsigned char>(c)) ||
         (c != '\0' && std::strchr("-._~:/?#[]@!$&'()*+,;=", c));
}

// An absolute https address whose every character may stand in an address as written.
bool IsWellFormedHttps(std::string_view text) {
  constexpr std::string_view scheme = "https://";
  // The scheme alone is refused, and its letters may be in either case.
  if (text.size() <= scheme.size() ||
      !std::ranges::equal(text.substr(0, scheme.size()), scheme, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
      }))
    return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      if (!IsUriCharacter(text[i])) return false;
      continue;
    }
    // A percent sign needs two hex digits after it, so "%4" at the very end is refused. The step
    // of 2 below, with the loop's own, moves past all three characters.
    if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
        !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
      return false;
    i += 2;
  }
  std::string_view authority = text.substr(scheme.size());
  authority = authority.substr(0, authority.find_first_of("/?#"));
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
    authority.remove_prefix(at + 1);
  std::string_view host = authority;
  // The last colon starts a port only if no ']' follows it. In "[::1]" it belongs to the address;
  // in "[::1]:443" the port is "443" and the host "[::1]".
  if (const size_t colon = authority.rfind(':');
      colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    // An empty port passes, since all_of holds for no characters.
    if (port.size() > 5 ||
        !std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); }))
      return false;
    host = authority.substr(0, colon);
  }
  if (host.empty()) return false;
  if (host.front() == '[') return host.size() > 2 && host.back() == ']';
  return std::ranges::all_of(
      host, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_'; });
}
}  // namespace

std::list<std::shared_ptr<LoadableObject>>& LoadableObject::async_load_objects() {
  return async_objects;
}

LoadableObject::LoadableObject(std::string identifier) : identifier_(std::move(identifier)) {}

std::string LoadableObject::identifier() { return identifier_; }

bool LoadableObject::isDone() { return isDone_; }

std::string LoadableObject::GetProgressBytesString() {
  // No size is known, so there is no text. With a length of 3072 and progress 0.5, current is 1536
  // and the text is "1.5/3 Kb".
  if (content_length == 0) return "";
  const auto current = static_cast<int64_t>(static_cast<float>(content_length) * progress());
  return BytesToString(current, content_length);
}

// Hands the routine a share in the item, so the item outlives its other owners while it runs.
// shared_from_this throws std::bad_weak_ptr if no shared_ptr owns the item.
engine::Routine LoadableObject::GetEnumerator() { return Run(shared_from_this()); }

engine::Routine LoadableObject::Run(std::shared_ptr<LoadableObject> self) {
  // loadPrepared is never set back, so the work has one runner in the item's life. Runners that
  // come after the end leave at once.
  if (self->loadPrepared) {
    while (!self->isDone_) co_yield engine::NextFrame();
    co_return;
  }
  self->isDone_ = false;
  self->loadPrepared = true;
  // Driven here rather than nested on the host, so that a failing work is caught: the item is
  // still marked done, and no other runner waits for it forever.
  std::vector<std::shared_ptr<engine::IEnumerator>> stack;
  try {
    // With no instruction the stack stays empty, and the item is marked done without any work.
    if (auto instruction = self->GetInstruction()) stack.push_back(std::move(instruction));
  } catch (...) {
    Utils::LogCurrentException("Loadable");
  }
  while (!stack.empty()) {
    bool more = false;
    try {
      more = stack.back()->MoveNext();
    } catch (...) {
      Utils::LogCurrentException("Loadable");
      // A failure at any depth gives up the whole stack, the outer steps included, and goes on to
      // the closing lines below.
      break;
    }
    if (!more) {
      stack.pop_back();
      // A finished nested step hands back to the one that started it within the same frame.
      continue;
    }
    engine::Yield wait = stack.back()->Current();
    // A nested step is pushed without yielding, so it begins in this frame; other waits are passed
    // on to whoever drives this routine.
    if (wait.kind() == engine::Yield::Kind::Nested)
      stack.push_back(wait.nested());
    else
      co_yield std::move(wait);
  }
  self->isDone_ = true;
  self->async_load_step = {};
  // Does nothing for an item that was not started by LoadAsync, as it has no entry. The self
  // parameter keeps the item alive through the removal.
  async_objects.remove(self);
}

void LoadableObject::Dispose() {
  isDone_ = true;
  async_load_step = {};
}

bool LoadableObject::IsEmpty() { return false; }

// A done item becomes invalid, which lets the registry drop it. The set must be present but may be
// empty, which stands for any scene.
bool LoadableObject::IsValid() { return !isDone_ && dependent_scenes.has_value(); }

int LoadableObject::priority() { return 40; }

OfferReply LoadableObject::TryShow(const std::string& current_scene,
                                   const std::string& target_scene) {
  const std::set<std::string> scenes = ScenesList();
  // Reloading the same scene lists nothing. The reply is Skipped either way: the item joins the
  // preload and never takes over the switch.
  if (current_scene != target_scene && (scenes.empty() || scenes.contains(target_scene)))
    SceneLoaderBase::AddLoadable(shared_from_this());
  return OfferReply::Skipped;
}

std::set<std::string> LoadableObject::ScenesList() {
  return dependent_scenes.value_or(std::set<std::string>{});
}

std::optional<std::string> LoadableObject::OfferScene() { return std::nullopt; }

LoadableObject& LoadableObject::LoadForNextScene() {
  if (isDone_ || loadPrepared)
    engine::Log::Error("LoadableObject already loaded, but you try call LoadForNextScene().");
  else
    SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::LoadAsync() {
  // A second object with the identifier of one now loading is not started either, and no error is
  // logged.
  if (isDone_ || loadPrepared || FindAsync(identifier_) != async_objects.end()) return *this;
  // Listed before it is started, so that Run finds the entry to remove however soon the work ends.
  async_objects.push_back(shared_from_this());
  async_load_step = CoroutineHandler::Start(GetEnumerator(), false);
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  // Must come before LoadAsync: an item already started would be refused here with an error and
  // not listed.
  LoadForNextScene();
  // In the first scene the coming splash switch runs it.
  if (engine::SceneManager::GetActiveScene()->buildIndex() != 0) LoadAsync();
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryAll() { return LoadForNextScene(); }

LoadableObject& LoadableObject::SetNecessaryFor(std::set<std::string> scenes) {
  if (isDone_) return *this;
  const std::string target = SceneLoaderBase::GetTargetSceneName();
  // Equal target and current names count as no pending switch. While leaving "Menu" for "Level",
  // scenes {"Level"} or an empty set lists the item now, and {"Shop"} takes the branch for later
  // switches.
  if (target == SceneLoaderBase::GetCurrentSceneName() ||
      (!scenes.empty() && !scenes.contains(target))) {
    // Not needed by the pending switch: later switches into its scenes list it.
    if (!dependent_scenes) SceneLoaderBase::AddOffer(shared_from_this());
  } else {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (dependent_scenes) SceneLoaderBase::RemoveOffer(shared_from_this());
  }
  // Replaced last, because both branches above test the previous value.
  dependent_scenes = std::move(scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (isDone_) return *this;
  // Both removals are made, since the item may wait in the registry or already be on the preload
  // list.
  SceneLoaderBase::RemoveOffer(shared_from_this());
  SceneLoaderBase::RemoveLoadable(shared_from_this());
  dependent_scenes.reset();
  return *this;
}

void LoadableObject::AbortLoad(const std::string& identifier) {
  if (identifier.empty()) return;
  if (auto found = FindAsync(identifier); found != async_objects.end()) {
    // Keeps the item alive after its entry is erased. Stop has to come before Dispose, which drops
    // the handle; the stopped routine never reaches its closing lines, so the done mark and the
    // removal are made here.
    const std::shared_ptr<LoadableObject> item = *found;
    CoroutineHandler::Stop(item->async_load_step);
    item->Dispose();
    async_objects.erase(found);
  }
  SceneLoaderBase::RemoveLoadable(identifier);
}

std::string LoadableObject::BytesToString(int64_t current, int64_t total) {
  static constexpr const char* kUnits[] = {"b", "Kb", "Mb", "Gb"};
  // The unit comes from total alone: 3072 gives about 1.16, rounded down to 1, so Kb. A total of 0
  // gives minus infinity and stays in bytes through the test below.
  const double exponent = std::floor(std::log(static_cast<double>(total)) / std::log(1024.0));
  // Beyond gigabytes there is no unit, so those sizes stay in gigabytes.
  const int p = exponent > 0 ? std::min(static_cast<int>(exponent), 3) : 0;
  const double scale = std::pow(1024.0, p);
  return TwoDecimals(current / scale) + "/" + TwoDecimals(total / scale) + " " + kUnits[p];
}

// Meant for items whose identifier is their download address; other identifiers simply give false.
bool LoadableObject::IsValidURL() { return IsWellFormedHttps(identifier_); }

LoadableObject::LoadableEnumerator::LoadableEnumerator(
    std::shared_ptr<engine::IEnumerator> instruction, std::string identifier)
    : LoadableObject(std::move(identifier)), instruction(std::move(instruction)) {}

std::shared_ptr<engine::IEnumerator> LoadableObject::LoadableEnumerator::GetInstruction() {
  // The same step object is returned at each call, and Run asks for it only once.
  return instruction;
}

float LoadableObject::LoadableEnumerator::progress() {
  return std::fmod(engine::Time::time() * 0.3f, 1.0f);
}

}  // namespace Kelvo
