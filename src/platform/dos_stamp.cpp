// DOS packed date and time stamps from and to modification times.
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <cerrno>

#include "platform/files.h"

namespace platform {

uint32_t ToDosStamp(int64_t unixTime) {
  time_t t = static_cast<time_t>(unixTime);
  struct tm local;
  // A time before 1980 in local time, or one localtime_r cannot convert, gives the earliest DOS
  // stamp: year 0, month 1, day 1, midnight.
  if (localtime_r(&t, &local) == nullptr || local.tm_year < 80) return (1u << 5 | 1u) << 16;
  // The year has seven bits, so it can only reach 1980 + 127; any later year is clamped to 2107.
  if (local.tm_year > 80 + 127) local.tm_year = 80 + 127;
  uint32_t date = static_cast<uint32_t>((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 |
                                        local.tm_mday);
  // Seconds are stored halved, so 37 seconds is stored as 18 and reads back as 36.
  uint32_t time = static_cast<uint32_t>(local.tm_hour << 11 | local.tm_min << 5 |
                                        local.tm_sec / 2);
  return date << 16 | time;
}

int64_t FromDosStamp(uint32_t stamp) {
  uint32_t date = stamp >> 16;
  uint32_t time = stamp & 0xFFFF;
  struct tm local {};
  local.tm_year = static_cast<int>(date >> 9) + 80;
  local.tm_mon = static_cast<int>((date >> 5) & 0x0F) - 1;
  local.tm_mday = static_cast<int>(date & 0x1F);
  local.tm_hour = static_cast<int>(time >> 11);
  local.tm_min = static_cast<int>((time >> 5) & 0x3F);
  local.tm_sec = static_cast<int>(time & 0x1F) * 2;
  // With -1, mktime decides daylight saving for that date itself, as localtime_r did when the
  // stamp was packed.
  local.tm_isdst = -1;
  return static_cast<int64_t>(mktime(&local));
}

int SetFileStamp(const std::string& path, uint32_t stamp) {
  std::string real = ResolvePath(path);
  struct timespec times[2];
  // The access and modification times are both set to the stamp, in whole seconds.
  times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(FromDosStamp(stamp));
  times[0].tv_nsec = times[1].tv_nsec = 0;
  return RunFileOperation(true, path, false, [&] {
    return utimensat(AT_FDCWD, real.c_str(), times, 0) == 0 ? 0 : errno;
  });
}

}  // namespace platform
