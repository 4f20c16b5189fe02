/*
 * Turns the plain name of a level file into a path inside one folder and reads the file's text.
 * Read goes through File, and File checks each name against the folder that Path gives at that
 * moment. A folder set by Use therefore applies from the next call on.
 */
#include "game/levels/LevelsFolder.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {

// The folder named for the running Player; empty for the default.
std::string chosen;
engine::ProcessState::Entry resetChosen([] { chosen.clear(); });

}  // namespace

std::filesystem::path LevelsFolder::Path() {
  if (!chosen.empty()) return chosen;
  return std::filesystem::path(engine::Application::persistentDataPath()) / "Resources" / "Levels";
}

void LevelsFolder::Use(const std::string& folder) { chosen = folder; }

std::optional<std::filesystem::path> LevelsFolder::File(const std::string& name) {
  const std::filesystem::path plain(name);
  // "a/b.json" fails the filename comparison, but "." and ".." equal their own filename and need
  // their own tests.
  if (name.empty() || plain.filename() != plain || name == "." || name == "..") {
    engine::Log::Error("LevelsFolder: '" + name + "' is not a plain file name");
    return std::nullopt;
  }
  std::error_code ec;
  // Both sides are resolved, so the parent comparison below is like for like; weakly_canonical
  // also accepts a file that does not exist yet.
  const std::filesystem::path folder = std::filesystem::weakly_canonical(Path(), ec);
  const std::filesystem::path file =
      ec ? std::filesystem::path() : std::filesystem::weakly_canonical(folder / plain, ec);
  if (ec || file.parent_path() != folder) {
    engine::Log::Error("LevelsFolder: " + (Path() / plain).string() +
                       " leads out of the levels folder");
    return std::nullopt;
  }
  return file;
}

std::optional<std::string> LevelsFolder::Read(const std::string& name) {
  const std::optional<std::filesystem::path> file = File(name);
  std::error_code ec;
  if (!file || !std::filesystem::is_regular_file(*file, ec)) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
