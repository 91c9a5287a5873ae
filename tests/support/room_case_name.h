// The name a parameterised test gives the case of one room, "Pack3Room2", from any parameter with
// pack and level fields.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <class Param>
std::string RoomCaseName(const ::testing::TestParamInfo<Param>& info) {
  return "Pack" + std::to_string(info.param.pack) + "Room" + std::to_string(info.param.level);
}
