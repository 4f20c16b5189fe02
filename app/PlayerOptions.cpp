// Reading the player's command line into its options.
#include "app/PlayerOptions.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "framework/utils/EnumNames.h"

using Vars = Kelvo::BufferConsts::Vars;

const char* const kPlayerUsage =
    "usage: treasure-dig [--headless] [--seconds S] [--seed N] [--data-dir DIR] [--script FILE] "
    "[--dump] [--start-scene NAME] [--set KEY=VALUE]... [--levels-dir DIR] [--screenshot FILE]\n";

namespace {

// OutOfRange is kept apart from NotANumber so that ParseValue can refuse a number that is too
// large instead of storing it as text.
enum class Scan { Number, OutOfRange, NotANumber };

// The whole text as a T: from_chars takes no '+', no blanks and no hex prefix, so "1xyz", " 5"
// and "0x10" are no numbers.
template <typename T>
Scan ScanWhole(std::string_view text, T& value) {
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // This comes before the range check because from_chars moves past all the digits even on
  // overflow: for an int, "99999999999" is OutOfRange, but "99999999999x" is NotANumber.
  if (text.empty() || stop != end) return Scan::NotANumber;
  if (ec == std::errc::result_out_of_range) return Scan::OutOfRange;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" and "nan" as floating-point values, so they are turned away here.
    if (!std::isfinite(value)) return Scan::OutOfRange;
  }
  return ec == std::errc() ? Scan::Number : Scan::NotANumber;
}

std::string KeyList() {
  std::string list;
  for (const auto& [member, name] : Kelvo::EnumNames<Vars>::members)
    list += (list.empty() ? "" : ", ") + std::string(name);
  return list;
}

std::optional<Vars> KeyNamed(std::string_view name) {
  // The match is exact, including case.
  for (const auto& [member, member_name] : Kelvo::EnumNames<Vars>::members)
    if (member_name == name) return member;
  return std::nullopt;
}

// "KEY=VALUE": an integer when the value is one, else a finite float, else the text itself.
std::optional<PlayerOptions::Value> ParseValue(std::string_view text, std::string& error) {
  // Only the first '=' splits, so "KEY=a=b" gives the value "a=b". "KEY=" is accepted and gives an
  // empty text.
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) {
    error = "--set wants KEY=VALUE, not '" + std::string(text) + "'";
    return std::nullopt;
  }
  const std::string_view name = text.substr(0, equals);
  const std::string_view value = text.substr(equals + 1);
  const std::optional<Vars> key = KeyNamed(name);
  if (!key) {
    error =
        "--set: '" + std::string(name) + "' is not a value table key; the keys are " + KeyList();
    return std::nullopt;
  }
  const std::string what = "--set " + std::string(name) + ": " + std::string(value);
  int integer = 0;
  // The order of the attempts fixes the stored type: "5" becomes the integer 5, while "5.0" and
  // "1e3" stop the integer scan early and become floats. "3000000000" is an error and does not
  // fall through to float.
  switch (ScanWhole(value, integer)) {
    case Scan::Number:
      return PlayerOptions::Value{*key, integer};
    case Scan::OutOfRange:
      error = what + " is beyond the integer range";
      return std::nullopt;
    case Scan::NotANumber:
      break;
  }
  float number = 0;
  switch (ScanWhole(value, number)) {
    case Scan::Number:
      return PlayerOptions::Value{*key, number};
    case Scan::OutOfRange:
      error = what + " is out of range for a float (finite values only)";
      return std::nullopt;
    case Scan::NotANumber:
      break;
  }
  // Only text that neither scan reads as a number gets here; "nan" and "1e99" have already been
  // refused by the float scan.
  return PlayerOptions::Value{*key, std::string(value)};
}

}  // namespace

// The list must not include the program's name, which would be refused as an unknown option.
// Parsing ends at the first bad argument; `error` is written only on failure. When a single-valued
// option is repeated, the last one wins.
std::optional<PlayerOptions> ParsePlayerOptions(const std::vector<std::string>& args,
                                                std::string& error) {
  PlayerOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A new option with a value needs an entry here as well as a branch below. Without the entry
    // its branch would get an empty text, and the value would be read as the next option.
    const bool takesValue = arg == "--seconds" || arg == "--seed" || arg == "--data-dir" ||
                            arg == "--script" || arg == "--start-scene" || arg == "--set" ||
                            arg == "--levels-dir" || arg == "--screenshot";
    // Checked first, so the step to the next argument below stays inside the list.
    if (takesValue && i + 1 >= args.size()) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    // The next argument is taken whatever it looks like: "--script --dump" names a script file
    // "--dump". `arg` still refers to the option after the index moves.
    const std::string value = takesValue ? args[++i] : std::string();
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--dump") {
      options.dump = true;
    } else if (arg == "--help" || arg == "-h") {
      // Parsing goes on after this, so a bad argument later in the line still fails the whole
      // call.
      options.help = true;
    } else if (arg == "--seconds") {
      double seconds = 0;
      if (ScanWhole(value, seconds) != Scan::Number || seconds <= 0) {
        error = "--seconds wants a number of seconds above 0, not '" + value + "'";
        return std::nullopt;
      }
      options.seconds = seconds;
    } else if (arg == "--seed") {
      uint32_t seed = 0;
      // A minus sign is no part of an unsigned number for from_chars, so "-1" is refused rather
      // than wrapped around.
      if (ScanWhole(value, seed) != Scan::Number) {
        error = "--seed wants a whole number from 0 to 4294967295, not '" + value + "'";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (arg == "--data-dir") {
      options.dataDir = value;
    } else if (arg == "--script") {
      options.scriptFile = value;
    } else if (arg == "--screenshot") {
      if (value.empty()) {
        error = "--screenshot wants a file name";
        return std::nullopt;
      }
      options.screenshotFile = value;
    } else if (arg == "--levels-dir") {
      if (value.empty()) {
        error = "--levels-dir wants a folder";
        return std::nullopt;
      }
      options.levelsDir = value;
    } else if (arg == "--start-scene") {
      options.startScene = value;
    } else if (arg == "--set") {
      std::optional<PlayerOptions::Value> entry = ParseValue(value, error);
      if (!entry) return std::nullopt;
      // Entries keep the order of the command line, and a repeated key is added again, not merged.
      options.values.push_back(std::move(*entry));
    } else {
      error = "unknown option '" + arg + "' (--help lists the options)";
      return std::nullopt;
    }
  }
  return options;
}
