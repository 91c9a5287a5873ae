// "name=value" lines for state dumps: integers in decimal, floats as %g, C locale.
#pragma once

#include <cstdio>
#include <string>
#include <type_traits>

// Appends values to a caller's string as text lines, with the overload picked by the value's type
// and lists put on a single line. Nothing already in the string is touched, so the order of calls
// is the order of the dump.
inline void DumpValue(std::string& out, const char* name, int value) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%d", value);
  out.append(name).append("=").append(buf).append("\n");
}

inline void DumpValue(std::string& out, const char* name, float value) {
  char buf[48];
  // %g keeps six significant digits: 1234567 becomes 1.23457e+06.
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
  out.append(name).append("=").append(buf).append("\n");
}

inline void DumpValue(std::string& out, const char* name, bool value) {
  DumpValue(out, name, value ? 1 : 0);
}

// Appends a comma-separated list of values.
template <typename T>
void DumpList(std::string& out, const char* name, const T* values, int count) {
  // A count of 0 still writes the line, as "name=" with nothing after it.
  out.append(name).append("=");
  char buf[48];
  for (int i = 0; i < count; ++i) {
    if (i > 0) out.push_back(',');
    if constexpr (std::is_floating_point_v<T>) {
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(values[i]));
    } else {
      std::snprintf(buf, sizeof buf, "%d", static_cast<int>(values[i]));
    }
    out.append(buf);
  }
  out.append("\n");
}
