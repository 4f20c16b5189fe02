// The shared helpers: digests, shuffles, list text, time stamps in the preference store,
// enumeration parsing, array growth, settings-record creation and speeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/PlayerPrefs.h"
#include "framework/analytics/AnalyticsEvents.h"
#include "framework/settings/KelvoSettingsData.h"
#include "framework/settings/ProjectSettingsContainer.h"
#include "framework/utils/Utils.h"
#include "tests/support/PlayerTest.h"

using namespace Kelvo;
using engine::LogLevel;
using engine::PlayerPrefs;

namespace {

// A small enumeration for the helpers that print, parse or collect member names. It has no member
// 9, which the test of Add relies on.
enum class Place { None = 0, MainMenu = 1, Map = 2 };

}  // namespace

// A specialisation has to be declared in a namespace that encloses the template, so the unnamed
// namespace is closed before it and opened again after it. It also has to stand before the first
// helper call that uses the names of Place.
template <>
struct Kelvo::EnumNames<Place> {
  static constexpr std::pair<Place, std::string_view> members[] = {
      {Place::None, "None"}, {Place::MainMenu, "MainMenu"}, {Place::Map, "Map"}};
};

namespace {

class UtilsTest : public testing_support::PlayerTest {};

// The third case is Cyrillic text, whose letters take two bytes each in UTF-8, so its digest
// depends on hashing the encoded bytes and not one value per character.
TEST_F(UtilsTest, Md5SumGivesLowerCaseHexOfTheUtf8Bytes) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"Привет, мир", "464899b4b50fc966ad2753ca039e7378"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(Utils::Md5Sum(text), digest) << text;
}

TEST_F(UtilsTest, ShuffleRepeatsWithTheSeedAndCopiesUnlessToldNot) {
  const std::vector<int> original{1, 2, 3, 4, 5, 6, 7, 8};
  auto shuffleWithSeed = [&](uint32_t seed) {
    // Restarting the player with a seed resets the random sequence, so each call of this lambda
    // begins from the same point for the same seed.
    StartPlayer({.seed = seed});
    std::vector<int> list = original;
    std::vector<int> shuffled = Utils::Shuffle(list);
    // By default the argument is left alone and the shuffled copy is returned. The permutation
    // check then makes sure that no element was lost or doubled on the way.
    EXPECT_EQ(list, original);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));
    return shuffled;
  };
  EXPECT_EQ(shuffleWithSeed(11), shuffleWithSeed(11));
  EXPECT_NE(shuffleWithSeed(11), shuffleWithSeed(12));

  std::vector<int> list = original;
  // With false the list itself is shuffled, and the returned value equals its new order.
  const std::vector<int> result = Utils::Shuffle(list, false);
  EXPECT_EQ(result, list);
  EXPECT_TRUE(std::is_permutation(list.begin(), list.end(), original.begin()));
}

TEST_F(UtilsTest, ShuffleGivesEveryOrderAlike) {
  // A fixed seed makes the counts below the same on every run, so the tolerance cannot fail by
  // chance.
  StartPlayer({.seed = 5});
  std::map<std::vector<int>, int> seen;
  constexpr int kDraws = 6000;
  for (int i = 0; i < kDraws; ++i) {
    std::vector<int> list{0, 1, 2};
    ++seen[Utils::Shuffle(list)];
  }
  ASSERT_EQ(seen.size(), 6u);
  // Three items have 3! = 6 orders, so 6000 draws give about 1000 each, and 900 to 1100 is
  // accepted. The usual spread is near 29, while a biased shuffle that favours some orders would
  // move their counts much further.
  for (const auto& [order, count] : seen) EXPECT_NEAR(count, kDraws / 6, kDraws / 6 * 0.1);
}

TEST_F(UtilsTest, ConvertToStringListsEachItemWithItsIndex) {
  // Stands for a class that brings its own ToString. Together with the numbers, the strings and
  // the enumeration it covers the different ways an element is turned into text.
  struct Item {
    std::string ToString() const { return "item"; }
  };
  EXPECT_EQ(Utils::ConvertToString(std::vector<int>{7, 8}), "Length = 2\n0:\t7\n1:\t8\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<std::string>{}), "Length = 0\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<float>{0.5f}), "Length = 1\n0:\t0.5\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<Item>{{}}), "Length = 1\n0:\titem\n");
  EXPECT_EQ(Utils::ConvertToString(std::vector<Place>{Place::Map}), "Length = 1\n0:\tMap\n");
}

TEST_F(UtilsTest, AddPutsTheMemberNameIntoTheSet) {
  std::set<std::string> names;
  Utils::Add(names, Place::MainMenu);
  Utils::Add(names, AnalyticsEvents::Promo);
  Utils::Add(names, Place::MainMenu);
  // A value without a member falls back to its decimal number. The repeated MainMenu collapses in
  // the set, so four calls leave three names.
  Utils::Add(names, static_cast<Place>(9));
  EXPECT_EQ(names, (std::set<std::string>{"MainMenu", "Promo", "9"}));
}

TEST_F(UtilsTest, TargetPlatformIsThePlayersPlatform) {
  StartPlayer({.platform = engine::RuntimePlatform::IPhonePlayer});
  EXPECT_EQ(Utils::GetTargetPlatform(), engine::RuntimePlatform::IPhonePlayer);
}

// The third argument is the answer given when no usable stamp exists; left out, it is true. Both
// answers are asked for, so the result is seen to follow the argument.
TEST_F(UtilsTest, ATimeStampThatIsMissingOrUnreadableGivesTheDefault) {
  EXPECT_TRUE(Utils::HasTimePassed("stamp", 1));
  EXPECT_FALSE(Utils::HasTimePassed("stamp", 1, false));
  for (const char* text :
       {"", "yesterday", "12abc", " 12", "99999999999999999999", "999999999999999999"}) {
    // The stamp must be a complete decimal number: trailing letters and a leading blank are
    // refused. Twenty nines do not fit into 64 bits. Eighteen do, but as microseconds they lie
    // more than 31,000 years out, and they give the default as well.
    PlayerPrefs::SetString("stamp", text);
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 1)) << '"' << text << '"';
    EXPECT_FALSE(Utils::HasTimePassed("stamp", std::chrono::hours(1), false)) << '"' << text << '"';
  }
}

TEST_F(UtilsTest, AStoredTimeReadsBackAndAgesWithTheDelay) {
  // Taken before the stamp is written, so the later comparison shows that one stamp costs exactly
  // one save, counted after a frame has run.
  const int savesBefore = PlayerPrefs::saveCount();
  Utils::SetCurrentTimeToPref("stamp");
  // A whole number means days, the chrono overload takes any duration. The default would be true,
  // so false here can only come from the stamp just stored.
  EXPECT_FALSE(Utils::HasTimePassed("stamp", 1));
  EXPECT_FALSE(Utils::HasTimePassed("stamp", std::chrono::hours(1)));
  // A delay of minus one hour lies in the past already, so even a fresh stamp has passed it.
  EXPECT_TRUE(Utils::HasTimePassed("stamp", std::chrono::hours(-1)));
  player().Step();
  EXPECT_EQ(PlayerPrefs::saveCount(), savesBefore + 1);

  // The stamp is decimal microseconds; pushing it two days back makes one day pass, not three.
  const long long stamp = std::stoll(PlayerPrefs::GetString("stamp"));
  // The shift is 172,800,000,000 microseconds, too large for a 32-bit int, which is why the
  // product starts with 2LL.
  PlayerPrefs::SetString("stamp", std::to_string(stamp - 2LL * 24 * 3600 * 1000000));
  EXPECT_TRUE(Utils::HasTimePassed("stamp", 1, false));
  // In both checks the default is the opposite of the expected answer, so a stamp that failed to
  // parse would be noticed.
  EXPECT_FALSE(Utils::HasTimePassed("stamp", 3, true));
}

// Names match without regard to case, but the whole text has to fit: a blank in front, trailing
// letters, an empty text or a number out of range gives the fallback passed by the caller.
TEST_F(UtilsTest, ToEnumReadsNamesWithoutCaseAndDecimalNumbers) {
  EXPECT_EQ(Utils::ToEnum("mainmenu", Place::None), Place::MainMenu);
  EXPECT_EQ(Utils::ToEnum("MAP", Place::None), Place::Map);
  const std::pair<const char*, AnalyticsEvents> cases[] = {
      {"logscreen", AnalyticsEvents::LogScreen},
      {"Promo", AnalyticsEvents::Promo},
      {"3", AnalyticsEvents::Promo},
      {"12", AnalyticsEvents::Notification},
      {"5", static_cast<AnalyticsEvents>(5)},  // a number needs no member, as on the platform
      {"nothing", AnalyticsEvents::Custom},
      {"", AnalyticsEvents::Custom},
      {"3x", AnalyticsEvents::Custom},
      {" Promo", AnalyticsEvents::Custom},
      {"99999999999", AnalyticsEvents::Custom},
  };
  for (const auto& [text, member] : cases)
    EXPECT_EQ(Utils::ToEnum(text, AnalyticsEvents::Custom), member) << '"' << text << '"';
}

TEST_F(UtilsTest, CopyAndAddToEndGrowsACopy) {
  EXPECT_EQ(Utils::CopyAndAddToEnd(std::vector<int>{}, 4), std::vector<int>{4});
  const std::vector<std::string> array{"a", "b"};
  EXPECT_EQ(Utils::CopyAndAddToEnd(array, std::string("c")),
            (std::vector<std::string>{"a", "b", "c"}));
  // The source array keeps its two elements, since the helper builds a new one.
  EXPECT_EQ(array.size(), 2u);
}

TEST_F(UtilsTest, SettingsRecordsAreMadeByTypeOrByRegisteredName) {
  // Without a type name the record is created from the template argument, with the defaults of its
  // class.
  auto plain = Utils::CreateScriptableAsset<KelvoSettingsData>("Assets/Any.asset");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->first_scene_name, "MainMenu");

  // A name can only be resolved after its type has been registered, so this has to come before the
  // creation by name.
  ScriptableTypes<KelvoSettingsData>::Register<Linker::ProjectSettingsContainer>(
      "Kelvo.Linker.ProjectSettingsContainer");
  auto named = Utils::CreateScriptableAsset<KelvoSettingsData>(
      "Assets/Any.asset", "Kelvo.Linker.ProjectSettingsContainer");
  // The result is handed out as the base type, so the cast is what proves that the registered
  // class was built.
  EXPECT_TRUE(dynamic_cast<Linker::ProjectSettingsContainer*>(named.get()));
  // Checked before the failing call below, which logs.
  EXPECT_TRUE(log_.entries().empty());

  // An unregistered name gives null and a logged exception that carries the name, rather than an
  // exception reaching the caller.
  EXPECT_FALSE(
      Utils::CreateScriptableAsset<KelvoSettingsData>("Assets/Any.asset", "Kelvo.Linker.Missing"));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "CreateDataAsset"));
  EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Kelvo.Linker.Missing"));
}

TEST_F(UtilsTest, CalcMultiplierIsDistanceOverDuration) {
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(0.0f, 10.0f, 2.0f), 5.0f);
  // The distance is taken without its sign, so moving from 10 to 0 gives the same positive speed
  // as the way up.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(10.0f, 0.0f, 2.0f), 5.0f);
  // The difference is (3, 4, 0), of length 5, and over a duration of 2 that gives 2.5.
  EXPECT_FLOAT_EQ(Utils::CalcMultiplier(engine::Vector3(1, 1, 1), engine::Vector3(4, 5, 1), 2.0f),
                  2.5f);
}

}  // namespace
