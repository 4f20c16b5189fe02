/*
 * Turns the content of a text file into key and text pairs and looks texts up among them. TryParse
 * picks one of three parsers by format; each returns a new table or null, and null becomes the
 * false result. Item searches linearly from the front, so file order decides between duplicate
 * keys.
 */
#include "framework/localization/LocalizationText.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "framework/localization/CSVReader.h"

namespace Kelvo::Localization {

namespace {

// A member that is absent reads as empty; one that is there must be text.
std::optional<std::string> TextMember(const nlohmann::json& entry, const char* name) {
  const auto found = entry.find(name);
  if (found == entry.end()) return std::string();
  if (!found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

std::shared_ptr<LocalizationText> ParseJson(const std::string& content) {
  // The false argument turns exceptions off: malformed JSON gives a discarded value, which is not
  // an object and so ends as null on the next line.
  const nlohmann::json root = nlohmann::json::parse(content, nullptr, false);
  if (!root.is_object()) return nullptr;
  const auto data = root.find("data");
  if (data == root.end() || !data->is_array()) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  for (const auto& entry : *data) {
    // One bad entry rejects the whole file: {"key":5} fails because 5 is not text, while
    // {"key":"a"} is kept with an empty text.
    if (!entry.is_object()) return nullptr;
    auto key = TextMember(entry, "key");
    auto text = TextMember(entry, "text");
    if (!key || !text) return nullptr;
    table->data.push_back({std::move(*key), std::move(*text)});
  }
  return table;
}

std::shared_ptr<LocalizationText> ParseXml(const std::string& content) {
  pugi::xml_document document;
  if (!document.load_buffer(content.data(), content.size())) return nullptr;
  const pugi::xml_node data = document.child("LocalizationText").child("data");
  if (!data) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  // A missing attribute reads as an empty string, so the entry is kept, as one with an absent
  // member is in JSON.
  for (const pugi::xml_node entry : data.children("String"))
    table->data.push_back({entry.attribute("key").value(), entry.attribute("text").value()});
  return table;
}

std::string Trim(const std::string& text) {
  const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  const auto first = std::ranges::find_if_not(text, blank);
  // base() of the reverse search points one past the last non-blank character. For " a b " first
  // is index 1 and last index 4, giving "a b"; for blank-only text first is the end and last the
  // beginning, so the result is empty.
  const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
  return first < last ? std::string(first, last) : std::string();
}

std::shared_ptr<LocalizationText> ParseCsv(const std::string& content,
                                           const std::string& lang_key) {
  const std::vector<CSVReader::Row> rows = CSVReader::Read(content);
  // Only the first row is checked for the language column; a later row without it gets an empty
  // text.
  if (rows.empty() || !rows.front().contains(lang_key)) return nullptr;
  auto table = std::make_shared<LocalizationText>();
  for (const CSVReader::Row& row : rows) {
    const auto key = row.find("Keys");
    const auto text = row.find(lang_key);
    table->data.push_back(
        {key == row.end() ? "" : Trim(key->second), text == row.end() ? "" : Trim(text->second)});
  }
  return table;
}

}  // namespace

std::string LocalizationText::Item(const std::string& key, const std::string& defVal) const {
  const auto found = std::ranges::find(data, key, &LocalTextData::key);
  if (found != data.end()) return found->text;
  if (!defVal.empty()) return defVal;
  engine::Log::Error("LocalizationManager: Text with key '" + key + "'  does not exist .");
  return "####";
}

bool LocalizationText::TryParse(const std::string& content, TextFormat format,
                                std::shared_ptr<LocalizationText>& result,
                                const std::string& lang_key) {
  switch (format) {
    case TextFormat::JsonSingleRoot:
    case TextFormat::JsonSeveralRoot:
      result = ParseJson(content);
      break;
    case TextFormat::XmlSingleRoot:
    case TextFormat::XmlSeveralRoot:
      result = ParseXml(content);
      break;
    case TextFormat::Obsolete:
      result = ParseCsv(content, lang_key);
      break;
    default:
      result = nullptr;
      break;
  }
  return result != nullptr;
}

}  // namespace Kelvo::Localization
