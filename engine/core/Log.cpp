/*
 * Passes every log line to a list of callbacks, each stored with an id behind one mutex. The level
 * helpers build an entry and hand it to Write, which calls the sinks in the order they were added.
 * LogCapture is such a sink for as long as it lives, and its searches read the entries it has
 * kept.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct SinkList {
  std::mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
};

// Built on first use, so code that logs while other statics are being constructed still finds a
// working list.
SinkList& Sinks() {
  static SinkList list;
  return list;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Exception: return "exception";
  }
  return "?";
}

void Log::Debug(const std::string& message) { Write({LogLevel::Debug, message, {}}); }
void Log::Info(const std::string& message) { Write({LogLevel::Info, message, {}}); }
void Log::Warning(const std::string& message) { Write({LogLevel::Warning, message, {}}); }
void Log::Error(const std::string& message) { Write({LogLevel::Error, message, {}}); }
void Log::Exception(const std::string& message, const std::string& stackTrace) {
  Write({LogLevel::Exception, message, stackTrace});
}

void Log::Write(const LogEntry& entry) {
  // Lines may come from worker threads (HTTP, ad callbacks); sinks see them one at a time.
  auto& list = Sinks();
  // The lock is held while the sinks run and std::mutex is not recursive, so a sink must not log,
  // or add or remove sinks.
  std::lock_guard lock(list.mutex);
  for (auto& [id, sink] : list.sinks) sink(entry);
}

int Log::AddSink(Sink sink) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  int id = list.nextId++;
  list.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::RemoveSink(int id) {
  auto& list = Sinks();
  std::lock_guard lock(list.mutex);
  std::erase_if(list.sinks, [id](const auto& s) { return s.first == id; });
}

LogCapture::LogCapture() {
  // The sink holds `this`, so the capture must keep its address and be taken off the list before
  // its entries go.
  id_ = Log::AddSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() { Log::RemoveSink(id_); }

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.level == level && e.message.find(text) != std::string::npos;
  });
}

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

int LogCapture::Count(const std::string& text) const {
  // Counts lines rather than occurrences: a line "dig dig" adds one for "dig". An empty text
  // matches every line.
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
    return e.message.find(text) != std::string::npos;
  }));
}

}  // namespace engine
