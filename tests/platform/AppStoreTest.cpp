// The store's web pages are the public store's over https, unless a test points them at its own
// server for the run.
#include <gtest/gtest.h>

#include "platform/AppStore.h"
#include "tests/support/PlayerTest.h"

namespace {

class AppStoreTest : public testing_support::PlayerTest {};

TEST_F(AppStoreTest, TheStoresPagesAreThePublicStoresUnlessATestPointsElsewhereForItsRun) {
  EXPECT_EQ(platform::AppStore::WebPagesAddress(), "https://play.google.com");
  platform::AppStore::SetWebPagesAddress("http://127.0.0.1:8080");
  EXPECT_EQ(platform::AppStore::WebPagesAddress(), "http://127.0.0.1:8080");
  RestartPlayer();
  EXPECT_EQ(platform::AppStore::WebPagesAddress(), "https://play.google.com");
}

}  // namespace
