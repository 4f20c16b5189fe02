// Rows of comma-separated text under its header line.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kelvo::Localization {

class CSVReader {
 public:
  using Row = std::map<std::string, std::string>;

  // Lines end at CR LF, LF CR, LF or CR; cells are split at commas outside double quotes.
  // Each later line whose first cell is not empty becomes a row from header cell to value,
  // with surrounding quotes and every backslash removed. Values stay text, so "007" is kept
  // as written. Fewer than two lines give no rows.
  static std::vector<Row> Read(const std::string& data);
};

}  // namespace Kelvo::Localization
