/*
 * Converts levels between JSON text and LvlData, and finds and writes their files. ReadLevel
 * prefers a copy in the levels folder and falls back to the resource when there is none; both
 * texts go through ParseLevel. The reading helpers throw BadValue on a wrong type or range, and
 * ParseLevel turns that, like the JSON library's own exceptions, into a log line and an empty
 * result. Absent keys keep the defaults of the data types and unknown keys are skipped. WriteLevel
 * uses the same file name that ReadLevel looks up, so a saved level takes precedence over the
 * resource of that number.
 */
#include "game/levels/JsonLvl.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "game/levels/LevelsFolder.h"

namespace {

using nlohmann::json;

// A value of the wrong type or range; the message names the key.
struct BadValue : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whole numbers pass too, so both 3 and 3.0 are accepted here, whereas ReadInt refuses 3.0.
double ReadDouble(const json& value, const char* key) {
  if (!value.is_number()) throw BadValue(std::string("\"") + key + "\" is not a number");
  return value.get<double>();
}

bool ReadBool(const json& value, const char* key) {
  if (!value.is_boolean()) throw BadValue(std::string("\"") + key + "\" is not true or false");
  return value.get<bool>();
}

int32_t ReadInt(const json& value, const char* key) {
  if (!value.is_number_integer()) throw BadValue(std::string("\"") + key + "\" is not an integer");
  // The parser stores non-negative integers as unsigned and negative ones as signed, so each is
  // compared in its own type. Read as int64_t at once, 18446744073709551615 would become -1 and
  // pass the range check.
  if (value.is_number_unsigned() ? value.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max())
                                 : value.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                       value.get<int64_t>() > std::numeric_limits<int32_t>::max())
    throw BadValue(std::string("\"") + key + "\" is outside the 32-bit range");
  return static_cast<int32_t>(value.get<int64_t>());
}

// Enumerations index the scene's arrays, so a value outside the members is refused here.
template <typename E>
E ReadEnum(const json& value, const char* key, int count) {
  const int32_t n = ReadInt(value, key);
  // `count` itself is excluded: with a count of 4, the values 0 to 3 pass and 4 is refused.
  if (n < 0 || n >= count) throw BadValue(std::string("\"") + key + "\" value " + std::to_string(n) + " is not a member");
  return static_cast<E>(n);
}

void RequireObject(const json& value, const char* what) {
  if (!value.is_object()) throw BadValue(std::string(what) + " is not an object");
}

// An absent "x" or "y" leaves that coordinate at 0.
Index ReadIndex(const json& value, const char* key) {
  RequireObject(value, key);
  Index index;
  for (const auto& [k, v] : value.items()) {
    if (k == "x") index.x = ReadInt(v, "x");
    else if (k == "y") index.y = ReadInt(v, "y");
  }
  return index;
}

// Each field is checked alone, not against the others: a node with "HasStone" true and "typeStone"
// 0 is accepted as it stands.
NodeData ReadNode(const json& value) {
  RequireObject(value, "a \"node\" entry");
  NodeData node;
  for (const auto& [k, v] : value.items()) {
    if (k == "Enable") node.Enable = ReadBool(v, "Enable");
    else if (k == "HasTreasure") node.HasTreasure = ReadBool(v, "HasTreasure");
    else if (k == "HasStone") node.HasStone = ReadBool(v, "HasStone");
    else if (k == "UnderStone") node.UnderStone = ReadBool(v, "UnderStone");
    else if (k == "Index") node.Index = ReadIndex(v, "Index");
    else if (k == "rotationTreasure") node.rotationTreasure = ReadEnum<Rotation>(v, "rotationTreasure", kRotationCount);
    else if (k == "rotationStone") node.rotationStone = ReadEnum<Rotation>(v, "rotationStone", kRotationCount);
    else if (k == "typeTreasure") node.typeTreasure = ReadEnum<TypeTreasure>(v, "typeTreasure", kTypeTreasureCount);
    else if (k == "typeStone") node.typeStone = ReadEnum<TypeStone>(v, "typeStone", kTypeStoneCount);
  }
  return node;
}

// A null array keeps the field empty, as an absent one does.
const json* ArrayOrNull(const json& value, const char* key) {
  if (value.is_null()) return nullptr;
  if (!value.is_array()) throw BadValue(std::string("\"") + key + "\" is not an array");
  return &value;
}

LvlData ReadLvl(const json& root) {
  RequireObject(root, "the level");
  LvlData lvl;
  for (const auto& [k, v] : root.items()) {
    if (k == "startPosX") lvl.startPosX = ReadDouble(v, "startPosX");
    else if (k == "startPosY") lvl.startPosY = ReadDouble(v, "startPosY");
    else if (k == "offset") lvl.offset = ReadDouble(v, "offset");
    else if (k == "sixeField") lvl.sixeField = ReadIndex(v, "sixeField");
    else if (k == "hasBoard") lvl.hasBoard = ReadBool(v, "hasBoard");
    else if (k == "interfere") {
      // A single bad entry throws out of the loop, so the whole level is refused rather than
      // loaded without that entry.
      if (const json* a = ArrayOrNull(v, "interfere"))
        for (const auto& e : *a) lvl.interfere.push_back(ReadEnum<InterfereType>(e, "interfere", kInterfereTypeCount));
    } else if (k == "Back") lvl.Back = ReadEnum<Background>(v, "Back", kBackgroundCount);
    else if (k == "ImageLvl") lvl.ImageLvl = ReadEnum<ImageForLvl>(v, "ImageLvl", kImageForLvlCount);
    else if (k == "node") {
      // Nodes keep the order of the file; their number is not compared with sixeField.
      if (const json* a = ArrayOrNull(v, "node"))
        for (const auto& e : *a) lvl.node.push_back(ReadNode(e));
    }
  }
  return lvl;
}

nlohmann::ordered_json WriteIndex(const Index& index) { return {{"x", index.x}, {"y", index.y}}; }

}  // namespace

// Level 12 gives "Levels/12", or "Levels/12$2" with gameplay2.
std::string JsonLvl::ResourceName(int lvl, bool gameplay2) {
  return "Levels/" + std::to_string(lvl) + (gameplay2 ? "$2" : "");
}

// The name inside the levels folder, such as "12$2.json"; it carries no "Levels/" prefix but does
// carry the extension.
std::string JsonLvl::FileName(int lvl, bool gameplay2) {
  return std::to_string(lvl) + (gameplay2 ? "$2" : "") + ".json";
}

std::optional<LvlData> JsonLvl::ReadLevel(int lvl, bool gameplay2) {
  // Once a copy is found here its result is final: if it does not parse, the caller gets nullopt
  // and the resource is not tried.
  if (auto edited = LevelsFolder::Read(FileName(lvl, gameplay2)))
    return ParseLevel(*edited, (LevelsFolder::Path() / FileName(lvl, gameplay2)).string());
  const std::string name = ResourceName(lvl, gameplay2);
  auto text = engine::Resources::LoadText(name);
  if (!text) {
    engine::Log::Error("JsonLvl: level " + name + " does not exist");
    return std::nullopt;
  }
  return ParseLevel(*text, name);
}

// `name` serves only the log messages, which is why a path and a resource name both do.
std::optional<LvlData> JsonLvl::ParseLevel(std::string_view text, const std::string& name) {
  try {
    return ReadLvl(json::parse(text));
  } catch (const json::exception& e) {
    engine::Log::Error("JsonLvl: level " + name + " is not valid JSON: " + e.what());
  } catch (const BadValue& e) {
    engine::Log::Error("JsonLvl: level " + name + " is malformed: " + e.what());
  }
  return std::nullopt;
}

std::string JsonLvl::ToJson(const LvlData& obj) {
  // Made an array explicitly, so that an empty list is written as [] and not as null. The ordered
  // type keeps keys in the order they are inserted, where plain json would sort them.
  nlohmann::ordered_json interfere = nlohmann::ordered_json::array();
  for (InterfereType t : obj.interfere) interfere.push_back(static_cast<int>(t));
  nlohmann::ordered_json nodes = nlohmann::ordered_json::array();
  for (const NodeData& n : obj.node) {
    // A braced list whose elements are all pairs starting with a string becomes an object.
    // Enumerations are written as their numbers, the form ReadEnum expects.
    nodes.push_back({{"Enable", n.Enable},
                     {"HasTreasure", n.HasTreasure},
                     {"HasStone", n.HasStone},
                     {"UnderStone", n.UnderStone},
                     {"Index", WriteIndex(n.Index)},
                     {"rotationTreasure", static_cast<int>(n.rotationTreasure)},
                     {"rotationStone", static_cast<int>(n.rotationStone)},
                     {"typeTreasure", static_cast<int>(n.typeTreasure)},
                     {"typeStone", static_cast<int>(n.typeStone)}});
  }
  // The library prints doubles in shortest round-trip form and adds ".0" to whole numbers.
  const nlohmann::ordered_json root = {{"startPosX", obj.startPosX},
                                       {"startPosY", obj.startPosY},
                                       {"offset", obj.offset},
                                       {"sixeField", WriteIndex(obj.sixeField)},
                                       {"hasBoard", obj.hasBoard},
                                       {"interfere", interfere},
                                       {"Back", static_cast<int>(obj.Back)},
                                       {"ImageLvl", static_cast<int>(obj.ImageLvl)},
                                       {"node", nodes}};
  // Without an indent argument the whole level comes out on one line.
  return root.dump();
}

bool JsonLvl::WriteLevel(const LvlData& obj, int lvl, bool gameplay2) {
  std::error_code ec;
  // The overload with `ec` reports failure without throwing. The code is not examined, as a folder
  // that could not be made shows up below when the file cannot be opened.
  std::filesystem::create_directories(LevelsFolder::Path(), ec);
  const std::optional<std::filesystem::path> file = LevelsFolder::File(FileName(lvl, gameplay2));
  if (!file) {
    engine::Log::Error("JsonLvl: cannot write " + FileName(lvl, gameplay2) + " into " +
                       LevelsFolder::Path().string());
    return false;
  }
  std::ofstream out(*file, std::ios::binary | std::ios::trunc);
  out << ToJson(obj);
  // Closed before the test, because buffered bytes may only reach the disk now and a failure then
  // sets the stream's state. The same test catches a file that never opened.
  out.close();
  if (!out) {
    engine::Log::Error("JsonLvl: cannot write " + file->string());
    return false;
  }
  return true;
}
