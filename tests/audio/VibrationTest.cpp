// The vibration switch: the choice is kept only when saved and read back by the next run, its
// listeners hear every change, and the device's vibrator is called only while the choice is on
// and only on Android.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "audio/Vibration.h"
#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "platform/java/AndroidDevice.h"
#include "platform/java/AndroidVibrator.h"
#include "platform/java/JavaVm.h"
#include "tests/support/PlayerTest.h"

using Kelvo::Vibration;
using engine::LogLevel;
using engine::RuntimePlatform;
using platform::java::AndroidVibrator;

namespace {

using VibrationTest = testing_support::PlayerTest;

TEST_F(VibrationTest, TheChoiceIsReadBackAfterARestartOnlyWhenSaved) {
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "saved" : "not saved");
    StartPlayer();
    EXPECT_TRUE(Vibration::IsEnabled());  // on until switched off
    Vibration::SetEnabled(false, save);
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(engine::PlayerPrefs::HasKey("vibroEnabled"), save);
    player().Step();  // a queued save
    EXPECT_EQ(engine::PlayerPrefs::saveCount(), save ? 1 : 0);

    RestartPlayer();
    EXPECT_EQ(Vibration::IsEnabled(), !save);
    Vibration::SetEnabled(true, true);
    player().Step();
    RestartPlayer();
    EXPECT_TRUE(Vibration::IsEnabled());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("vibroEnabled", -1), 1);
  }
}

TEST_F(VibrationTest, ListenersHearEveryChangeUntilOneThrows) {
  std::vector<bool> heard, after_throw;
  Vibration::OnVibroEnabled += [&](bool on) { heard.push_back(on); };
  Vibration::OnVibroEnabled += [](bool on) {
    if (!on) throw std::runtime_error("listener failed");
  };
  Vibration::OnVibroEnabled += [&](bool on) { after_throw.push_back(on); };
  Vibration::SetEnabled(true);
  Vibration::SetEnabled(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_EQ(after_throw, (std::vector<bool>{true}));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Vibration"));
  EXPECT_FALSE(Vibration::IsEnabled());

  // A new run starts without the old run's listeners.
  RestartPlayer();
  Vibration::SetEnabled(true);
  EXPECT_EQ(heard.size(), 2u);
}

TEST_F(VibrationTest, TheVibratorIsCalledOnlyWhileOnAndOnlyOnAndroid) {
  struct Case {
    RuntimePlatform platform;
    bool enabled;
    int64_t milliseconds;
    std::vector<int32_t> vibrations;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, true, 20, {20}},
      {RuntimePlatform::Android, false, 20, {}},
      {RuntimePlatform::Android, true, 0, {}},
      // Beyond what the bridge carries: the longest it does.
      {RuntimePlatform::Android, true, 5'000'000'000, {2'147'483'647}},
      {RuntimePlatform::IPhonePlayer, true, 20, {}},
      {RuntimePlatform::WindowsPlayer, true, 20, {}},
      {RuntimePlatform::LinuxEditor, true, 20, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::PlatformName(c.platform)) + (c.enabled ? " on " : " off ") +
                 std::to_string(c.milliseconds));
    StartPlayer({.platform = c.platform});
    AndroidVibrator::Install();
    EXPECT_EQ(Vibration::IsAllowPlatform(c.platform), c.platform == RuntimePlatform::Android);
    Vibration::SetEnabled(c.enabled);
    Vibration::Vibrate(c.milliseconds);
    EXPECT_EQ(AndroidVibrator::Vibrations(), c.vibrations);
    // Off Android the bridge is not even asked.
    if (c.platform != RuntimePlatform::Android) {
      EXPECT_TRUE(platform::java::JavaVm::calls().empty());
    }
    EXPECT_FALSE(log_.Contains(LogLevel::Exception, "Vibration"));
  }
}

TEST_F(VibrationTest, ADeviceWithoutTheServiceLogsOnceAndStaysQuiet) {
  // A device whose activity offers no system services.
  platform::java::JavaVm::Define(platform::java::AndroidDevice::kActivityClass)
      .methods.erase("getSystemService");
  Vibration::Vibrate(20);
  Vibration::Vibrate(20);
  EXPECT_EQ(log_.Count("Vibration JavaException"), 1);
  EXPECT_TRUE(AndroidVibrator::Vibrations().empty());

  // The next run tries again.
  RestartPlayer();
  AndroidVibrator::Install();
  Vibration::Vibrate(30);
  EXPECT_EQ(AndroidVibrator::Vibrations(), std::vector<int32_t>{30});
}

}  // namespace
