/*
 * Turns CSV text into rows that map column names to cleaned cells. Read cuts the text into lines
 * first, without regard to quotes, so a line break inside quotes still ends the row. The first
 * line then names the columns, and each later line is split at commas outside quotes.
 */
#include "framework/localization/CSVReader.h"

#include <algorithm>
#include <string_view>

namespace Kelvo::Localization {

namespace {

std::vector<std::string_view> SplitLines(std::string_view data) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    if (c != '\r' && c != '\n') continue;
    lines.push_back(data.substr(start, i - start));
    // A pair of different line-end characters is one break.
    if (i + 1 < data.size() && (data[i + 1] == '\r' || data[i + 1] == '\n') && data[i + 1] != c)
      ++i;
    start = i + 1;
  }
  lines.push_back(data.substr(start));
  return lines;
}

// A comma splits when an even number of quotes follows it on the line.
std::vector<std::string> SplitCells(std::string_view line) {
  // For a,"b,c",d the count at the three commas is 2, 1 and 0, so the middle one stays inside its
  // cell.
  size_t quotesAfter = static_cast<size_t>(std::ranges::count(line, '"'));
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') --quotesAfter;
    if (line[i] != ',' || quotesAfter % 2 != 0) continue;
    cells.emplace_back(line.substr(start, i - start));
    start = i + 1;
  }
  cells.emplace_back(line.substr(start));
  return cells;
}

std::string CleanCell(const std::string& cell) {
  const size_t first = cell.find_first_not_of('"');
  if (first == std::string::npos) return "";
  std::string value = cell.substr(first, cell.find_last_not_of('"') - first + 1);
  std::erase(value, '\\');
  return value;
}

}  // namespace

std::vector<CSVReader::Row> CSVReader::Read(const std::string& data) {
  const std::vector<std::string_view> lines = SplitLines(data);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  const std::vector<std::string> header = SplitCells(lines[0]);
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string> cells = SplitCells(lines[i]);
    // Tests the raw cell: an empty one skips the line, but a quoted empty one keeps it.
    if (cells.empty() || cells[0].empty()) continue;
    Row row;
    // A short line lacks its last columns and surplus cells are dropped. Header names are not
    // cleaned, so a quoted heading keeps its quotes in the key.
    for (size_t j = 0; j < header.size() && j < cells.size(); ++j)
      row[header[j]] = CleanCell(cells[j]);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Kelvo::Localization
