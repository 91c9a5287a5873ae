// Output files on Windows: opened by their wide-character name, in binary mode (the C runtime's
// text mode would turn every 10 byte of a PNG or a WAV into two).
#include "platform/shared/output_file.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "platform/sdl/windows/wide_text.h"

OutputFile OpenOutputFile(const std::string& path, std::string& error) {
  OutputFile out;
  const int fd =
      _wopen(WideText(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
             _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    error = std::strerror(errno);
    return out;
  }
  out.fd = fd;
  out.regular = GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) == FILE_TYPE_DISK;
  return out;
}
