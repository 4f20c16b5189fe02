// The engine's log: one sink list for every line the system writes, with levels.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Debug: detail switched on by settings. Info: normal progress. Warning: something odd
// that the system copes with. Error: a refused call or failed operation. Exception: a
// caught exception, written through the exception channel with its stack trace.
enum class LogLevel { Debug, Info, Warning, Error, Exception };

const char* LogLevelName(LogLevel level);

struct LogEntry {
  LogLevel level;
  std::string message;
  std::string stackTrace;  // only for exceptions
};

class Log {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  static void Debug(const std::string& message);
  static void Info(const std::string& message);
  static void Warning(const std::string& message);
  static void Error(const std::string& message);
  // The exception channel: a caught exception's message and its stack trace.
  static void Exception(const std::string& message, const std::string& stackTrace);
  static void Write(const LogEntry& entry);

  // Sinks are kept in a stack; a capture placed on top sees every line.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

// Records every log line while it lives; tests assert on what was written.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  // Whether some line of this level contains the text.
  bool Contains(LogLevel level, const std::string& text) const;
  bool Contains(const std::string& text) const;
  int Count(const std::string& text) const;
  void Clear() { entries_.clear(); }

 private:
  std::vector<LogEntry> entries_;
  int id_;
};

}  // namespace engine
