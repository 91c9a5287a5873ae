// The names of an atomic write's temporary files, the same on every system.
#include <cctype>
#include <cstdlib>

#include "platform/shared/atomic_file.h"

// Accepts the file name of path, the mark, digits, a dot and exactly kTempFileRandomChars letters
// or digits. pid is written only once that shape fits.
bool IsTempFileName(const std::string& path, const std::string& name, int& pid) {
  const size_t slash = path.find_last_of('/');
  const std::string prefix =
      (slash == std::string::npos ? path : path.substr(slash + 1)) + kTempFileMark;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rest = name.substr(prefix.size());
  const size_t dot = rest.find('.');
  // At most nine digits keep the number within an int for atoi below.
  if (dot == std::string::npos || dot == 0 || dot > 9 ||
      rest.size() - dot - 1 != kTempFileRandomChars)
    return false;
  for (size_t i = 0; i < rest.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(rest[i]);
    if (i < dot ? !std::isdigit(c) : i > dot && !std::isalnum(c)) return false;
  }
  pid = std::atoi(rest.substr(0, dot).c_str());
  // Digits alone may still spell zero, as in "000", which is refused.
  return pid > 0;
}
