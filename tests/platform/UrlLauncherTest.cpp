// The link launcher records each link as given, and each run starts with none.
#include <gtest/gtest.h>

#include "platform/UrlLauncher.h"
#include "tests/support/PlayerTest.h"

namespace {

class UrlLauncherTest : public testing_support::PlayerTest {};

TEST_F(UrlLauncherTest, LinksAreRecordedInOrderAndForgottenByTheNextRun) {
  const std::vector<std::string> links{"market://details?id=com.other.app",
                                       "https://example.org/a b;rm -rf x",
                                       "market://details?id=com.other.app"};
  for (const auto& link : links) platform::UrlLauncher::Open(link);
  EXPECT_EQ(platform::UrlLauncher::opened(), links);
  RestartPlayer();
  EXPECT_TRUE(platform::UrlLauncher::opened().empty());
}

}  // namespace
