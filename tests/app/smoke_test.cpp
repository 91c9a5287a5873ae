/*
 * Building the app alone must queue no drawing and leave it in mode 0.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/my_app.h"
#include "fake_platform.h"

TEST(MyAppSmoke, ConstructsOnFakePlatform) {
  FakePlatform platform;
  auto app = std::make_unique<MyApp>(platform);
  EXPECT_EQ(app->drawCount, 0);
  EXPECT_NE(app->DumpState().find("screenMode=0"), std::string::npos);
}
