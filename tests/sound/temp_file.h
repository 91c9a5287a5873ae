#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>

// Writes content to a file in the test's temporary folder and returns its path.
inline std::string WriteTempFile(const std::string& name, const std::string& content) {
  const std::string path = ::testing::TempDir() + name;
  std::ofstream(path, std::ios::binary) << content;
  return path;
}
