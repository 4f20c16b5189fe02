// Small helpers shared by the whole framework.
#include "framework/utils/Utils.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/crypto/Md5.h"
#include "engine/storage/PlayerPrefs.h"
#include "framework/services/NextFrameCall.h"
#include "framework/utils/CanvasGroupFade.h"
#include "framework/utils/CatchedException.h"

namespace Kelvo {

namespace {
using std::chrono::microseconds;

// Stamps outside the years 1 to 9999 are not date-times; refusing them also keeps the sum of
// stamp and delay far from overflow.
constexpr int64_t kFirstStamp = -62135596800LL * 1000000;
// The added 999999 takes in the whole last second of the year 9999.
constexpr int64_t kLastStamp = 253402300799LL * 1000000 + 999999;

// Microseconds of the local wall clock, counted as if it were UTC: at two hours ahead, tm_gmtoff
// is 7200 and 7,200,000,000 is added. Stamps are written and compared through this function, so
// both sides must keep using it.
int64_t LocalNowMicros() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::duration_cast<microseconds>(now.time_since_epoch()).count() +
         int64_t{local.tm_gmtoff} * 1000000;
}
}  // namespace

void Utils::LogException(const std::exception& e, const std::string& prefix) {
  CatchedException wrapped(prefix, e);
  engine::Log::Exception(wrapped.Message(), wrapped.StackTrace());
}

void Utils::LogCurrentException(const std::string& prefix) {
  try {
    // Rethrows the exception being handled to learn its type, so this may be called only from
    // within a catch block; with no exception active, the bare throw ends the program.
    throw;
  } catch (const std::exception& e) {
    LogException(e, prefix);
  } catch (...) {
    LogException(engine::Exception("unknown exception"), prefix);
  }
}

std::string Utils::Md5Sum(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (uint8_t byte : engine::Md5::Compute(text)) {
    // High half first, so the byte 0x3F gives "3f" and the 16 bytes of a digest give 32
    // characters.
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0F];
  }
  return hex;
}

engine::RuntimePlatform Utils::GetTargetPlatform() { return engine::Application::platform(); }

void Utils::SetCurrentTimeToPref(const std::string& key) {
  engine::PlayerPrefs::SetString(key, std::to_string(LocalNowMicros()));
  NextFrameCall::SavePrefs();
}

bool Utils::HasTimePassed(const std::string& key, int days, bool defVal) {
  // The days convert to microseconds, which selects the overload below; one day is 86,400,000,000.
  return HasTimePassed(key, std::chrono::days(days), defVal);
}

bool Utils::HasTimePassed(const std::string& key, microseconds delay, bool defVal) {
  const std::string text = engine::PlayerPrefs::GetString(key);
  int64_t stamp = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), stamp);
  // The whole text must be one number in range: "12abc" parses as 12 but stops early, so it gives
  // `defVal`, as empty text does.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
      stamp < kFirstStamp || stamp > kLastStamp)
    return defVal;
  // Strictly later: at exactly stamp plus delay the time has not yet passed. A clock set back
  // makes the wait longer.
  return LocalNowMicros() > stamp + delay.count();
}

bool Utils::EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Utils::ToLower(std::string text) {
  std::ranges::transform(text, text.begin(), Lower);
  return text;
}

// The speed in units per second that covers the distance in `duration` seconds: from 0.25 to 1 in
// 3 seconds gives 0.25. The duration must not be zero; CanvasGroupFade handles that case before
// calling.
float Utils::CalcMultiplier(float current, float target, float duration) {
  return std::abs(target - current) / duration;
}

// The same along a straight line: from (0, 0, 0) to (3, 4, 0) in 2 seconds gives 2.5.
float Utils::CalcMultiplier(engine::Vector3 current, engine::Vector3 target, float duration) {
  return (target - current).magnitude() / duration;
}

// Only builds the routine; the group stays as it is until the first MoveNext, which also reads the
// starting alpha.
std::shared_ptr<engine::IEnumerator> Utils::FadeAction(engine::CanvasGroup* group, float target,
                                                       float duration, Listener<> callback,
                                                       bool toggle_object) {
  return std::make_shared<CanvasGroupFade>(group, target, duration, std::move(callback),
                                           toggle_object);
}

}  // namespace Kelvo
