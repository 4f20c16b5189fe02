/*
 * Turns a resource folder into a map of clips by name and answers lookups from it. The first
 * request for a folder scans its WAV files, then its manifest, and caches the result even when it
 * is empty; later requests read the cache. The order of the two passes matters, since the manifest
 * pass leaves names alone that are already filled. Bad files and entries are logged and skipped,
 * so the rest of the folder still loads.
 */
#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/audio/WavFormat.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {

using FolderClips = std::map<std::string, ClipHandle>;

// Each folder is read once per Player: packed resources do not change while it runs, and so
// one path always gives one clip object.
std::map<std::string, FolderClips>& Folders() {
  static std::map<std::string, FolderClips> folders;
  return folders;
}
ProcessState::Entry reset([] { Folders().clear(); });

void AddWavFiles(const std::string& folder, FolderClips& clips) {
  // With an error code the iterator does not throw on a missing folder: it starts at its end and
  // the loop runs zero times.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Resources::root() + "/" + folder, ec)) {
    const auto& file = entry.path();
    // The extension is compared exactly, so "Click.WAV" is passed over without a message.
    if (file.extension() != ".wav" || !entry.is_regular_file(ec)) continue;
    std::string error;
    auto format = ReadWavFormat(file, error);
    if (!format) {
      Log::Error("AudioClips: " + folder + "/" + file.filename().string() +
                 " is not a readable WAV file (" + error + "); it is skipped");
      continue;
    }
    const std::string name = file.stem().string();
    // Divides in double and narrows afterwards: 66150 frames at 44100 Hz give 1.5 s. ReadWavFormat
    // returns no format with a rate of 0 or less.
    const float length = static_cast<float>(double(format->frames) / format->frequency);
    clips[name] = std::make_shared<AudioClip>(name, length, format->channels, format->frequency,
                                              file.string());
  }
}

void AddManifest(const std::string& folder, FolderClips& clips) {
  const std::string manifest = folder.empty() ? "clips" : folder + "/clips";
  auto json = Resources::LoadJson(manifest);
  if (!json) return;
  if (!json->is_object() || !json->contains("clips") || !(*json)["clips"].is_array()) {
    Log::Error("AudioClips: " + manifest + " has no \"clips\" list; it is ignored");
    return;
  }
  // Separates a name repeated within the manifest, which warns, from one already supplied by a WAV
  // file, which is passed over silently.
  std::set<std::string> listed;
  int index = 0;
  for (const auto& entry : (*json)["clips"]) {
    ++index;
    // Each type check stands before the read it guards, because && stops at the first failure.
    const bool valid = entry.is_object() && entry.contains("name") && entry["name"].is_string() &&
                       !entry["name"].get<std::string>().empty() && entry.contains("length") &&
                       entry["length"].is_number() && entry["length"].get<double>() > 0 &&
                       (!entry.contains("channels") ||
                        (entry["channels"].is_number_integer() && entry["channels"].get<int>() > 0));
    if (!valid) {
      Log::Error("AudioClips: entry " + std::to_string(index) + " of " + manifest +
                 " needs a name, a positive length and a positive channel count; it is skipped");
      continue;
    }
    const std::string name = entry["name"];
    if (!listed.insert(name).second) {
      Log::Warning("AudioClips: " + manifest + " lists \"" + name + "\" twice; the first stays");
      continue;
    }
    // A WAV file of the same name is the real sound and stays.
    if (clips.count(name)) continue;
    clips[name] = std::make_shared<AudioClip>(name, entry["length"].get<float>(), entry.value("channels", 1));
  }
}

// Trailing slashes go first, so "Sounds/" and "Sounds" share one cache entry and the same clip
// objects. The returned reference survives later folder loads, as std::map does not move its
// elements; only the reset ends it.
const FolderClips& Folder(std::string folder) {
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  auto it = Folders().find(folder);
  if (it != Folders().end()) return it->second;
  FolderClips clips;
  AddWavFiles(folder, clips);
  AddManifest(folder, clips);
  return Folders().emplace(folder, std::move(clips)).first->second;
}

}  // namespace

// "Sounds/UI/Click" looks up "Click" in folder "Sounds/UI"; a path without a slash is looked up in
// the resource root.
ClipHandle AudioClips::Load(const std::string& path) {
  const auto slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const FolderClips& clips = Folder(folder);
  auto it = clips.find(name);
  return it == clips.end() ? nullptr : it->second;
}

std::vector<ClipHandle> AudioClips::LoadAll(const std::string& folder) {
  std::vector<ClipHandle> all;
  for (const auto& [name, clip] : Folder(folder)) all.push_back(clip);
  return all;
}

}  // namespace engine
