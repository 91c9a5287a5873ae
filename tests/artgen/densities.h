// The densities the generator draws every sheet at: the art factor and the file name's suffix.
#pragma once

struct Density {
  int factor;
  const char* suffix;
};
inline constexpr Density kDensities[] = {{1, ""}, {2, "-hd"}, {4, "-hd2"}};
