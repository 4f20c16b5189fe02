// The pictures of the resource folder's Sprites tree, found by file stem.
#include "presentation/PictureCatalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace presentation {

namespace {

namespace fs = std::filesystem;

struct Size {
  float width, height;
};

// The root element's header is all a size needs; a picture that puts it later is oddly made.
constexpr size_t kHeaderBytes = 4096;

// A file shorter than `bytes` gives what it has, and one that cannot be opened gives an empty
// string, because gcount is then 0. Both size readers take such a head as having no size.
std::string ReadHead(const fs::path& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<size_t>(in.gcount()));
  return head;
}

// A positive length with no unit or with "px": "128px" gives 128, while "50%" and "0" give none.
std::optional<float> Number(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == ',')) text.remove_prefix(1);
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Written as !(value > 0) so that a NaN, which from_chars can parse, is turned away along with
  // zero and negatives.
  if (error != std::errc() || !(value > 0)) return std::nullopt;
  // Lengths count in pixels; any other unit (%, em, mm) says nothing about the pixel size.
  std::string_view unit(end, static_cast<size_t>(text.data() + text.size() - end));
  if (!unit.empty() && unit != "px") return std::nullopt;
  return value;
}

// The value of `name="..."` (or single quotes) inside the tag.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  // Goes on past hits that are only part of a longer name: a search for "width" also finds the end
  // of "stroke-width", but the character before that one is '-', not white space.
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                             tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (!starts || eq + 1 >= tag.size() || tag[eq] != '=') continue;
    size_t open = eq + 1;
    while (open < tag.size() && tag[open] == ' ') ++open;
    if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
    // The closing quote has to be the same character as the opening one, so the other kind may
    // stand inside the value. A value that is never closed ends the search with none.
    size_t close = tag.find(tag[open], open + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return tag.substr(open + 1, close - open - 1);
  }
  return std::nullopt;
}

// width and height in pixels, else the view box's size.
std::optional<Size> SvgSize(const std::string& head) {
  size_t start = head.find("<svg");
  if (start == std::string::npos) return std::nullopt;
  // A tag cut off by the end of the head that was read has no '>' and counts as having no size.
  size_t end = head.find('>', start);
  if (end == std::string::npos) return std::nullopt;
  std::string_view tag(head.data() + start, end - start);
  auto width = Attribute(tag, "width");
  auto height = Attribute(tag, "height");
  if (width && height) {
    // Both lengths have to be usable. With width="100%" the pair is dropped and the view box
    // decides.
    auto w = Number(*width), h = Number(*height);
    if (w && h) return Size{*w, *h};
  }
  auto box = Attribute(tag, "viewBox");
  if (!box) return std::nullopt;
  std::array<float, 4> v{};
  std::string_view rest = *box;
  // The view box lists left, top, width and height, parted by spaces or commas: "0 0 64 32" gives
  // 64 by 32. The first two may be zero or negative; only the last two are checked for being
  // positive.
  for (float& value : v) {
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == ',')) rest.remove_prefix(1);
    auto [end2, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc()) return std::nullopt;
    rest.remove_prefix(static_cast<size_t>(end2 - rest.data()));
  }
  if (!(v[2] > 0 && v[3] > 0)) return std::nullopt;
  return Size{v[2], v[3]};
}

// The image header's width and height, after the signature and the header chunk's tag.
std::optional<Size> PngSize(const std::string& head) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // The two sizes end at byte 24: 8 bytes of signature, 4 of chunk length, 4 of tag, then width at
  // 16 and height at 20. The length test comes first, so the reads below stay inside the head.
  if (head.size() < 24 || head.compare(0, 8, kSignature) != 0 || head.compare(12, 4, "IHDR") != 0)
    return std::nullopt;
  // Four bytes, highest first: 0, 0, 1, 0 make 256. The cast to uint8_t keeps bytes above 127 from
  // being sign-extended where char is signed.
  auto word = [&](size_t at) {
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<uint8_t>(head[at + i]);
    return v;
  };
  uint32_t w = word(16), h = word(20);
  if (w == 0 || h == 0) return std::nullopt;
  return Size{static_cast<float>(w), static_cast<float>(h)};
}

}  // namespace

PictureCatalog::PictureCatalog(const std::string& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    engine::Log::Warning("Pictures: no sprite folder at " + folder +
                         "; every sprite is drawn as a labelled rectangle");
    return;
  }
  // Sorted, so that when two files share a stem the same one wins on every run.
  std::vector<fs::path> files;
  // An error while walking ends the loop; the files gathered up to then are still indexed.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const fs::path& path = it->path();
    if (it->is_regular_file(ec) && (path.extension() == ".svg" || path.extension() == ".png"))
      files.push_back(path);
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    std::string name = path.stem().string();
    // The path that sorts first keeps the name: of "a/x.png" and "b/x.svg", the picture x is the
    // first one.
    if (auto found = pictures_.find(name); found != pictures_.end()) {
      engine::Log::Warning("Pictures: " + path.string() + " has the same name as " +
                           found->second.path + "; the latter is drawn");
      continue;
    }
    Picture picture{.name = name, .path = path.string(), .svg = path.extension() == ".svg"};
    std::string head = ReadHead(path, kHeaderBytes);
    std::optional<Size> size = picture.svg ? SvgSize(head) : PngSize(head);
    // Without a size the picture keeps its default 100 by 100 pixels, which is the one world unit
    // the log line speaks of.
    if (size) {
      picture.width = size->width;
      picture.height = size->height;
    } else {
      engine::Log::Warning("Pictures: " + path.string() +
                           " gives no size in pixels; it is drawn one world unit square");
    }
    // The picture already holds its own copy of the name, so the local one can be moved into the
    // key.
    pictures_.emplace(std::move(name), std::move(picture));
  }
}

const Picture* PictureCatalog::Lookup(std::string_view name) const {
  auto found = pictures_.find(name);
  return found != pictures_.end() && found->second.exists() ? &found->second : nullptr;
}

const Picture& PictureCatalog::Find(std::string_view name) {
  if (auto found = pictures_.find(name); found != pictures_.end()) return found->second;
  engine::Log::Warning("Pictures: no picture for sprite '" + std::string(name) +
                       "'; it is drawn as a labelled rectangle");
  std::string key(name);
  return pictures_.emplace(key, Picture{.name = key}).first->second;
}

}  // namespace presentation
