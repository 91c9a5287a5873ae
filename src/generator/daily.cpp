/*
 * Turns dates and seeds from text or packed numbers into checked values, and a date into the seed
 * of its room. ParseDate and DateOfNumber pass what they read through Real and write to out only
 * on success, so a failed call leaves the caller's date alone.
 */
#include "generator/daily.h"

#include <cstdio>

namespace gen {

namespace {

bool Leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysIn(int y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12 here; Real tests it before it calls this.
  return m == 2 && Leap(y) ? 29 : kDays[m - 1];
}

bool Real(const Date& d) {
  return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
         d.day <= DaysIn(d.year, d.month);
}

bool Digits(std::string_view s, int& out) {
  out = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  return !s.empty();
}

}  // namespace

bool ParseDate(std::string_view text, Date& out) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  Date d;
  if (!Digits(text.substr(0, 4), d.year) || !Digits(text.substr(5, 2), d.month) ||
      !Digits(text.substr(8, 2), d.day) || !Real(d))
    return false;
  out = d;
  return true;
}

std::string DateText(const Date& d) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
  return buf;
}

bool DateOfNumber(int yyyymmdd, Date& out) {
  // 20240229 splits into 2024, 2 and 29.
  const Date d{yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
  if (!Real(d)) return false;
  out = d;
  return true;
}

// Years are counted from March, so a leap day falls last in its year. 1970-01-01 gives y 1969, era
// 4, yoe 369, doy 306 and doe 135080: 584388 + 135080 - 719468 = 0.
long DayNumber(const Date& d) {
  // Days from the civil calendar (the proleptic Gregorian one), in whole numbers throughout.
  const long y = d.year - (d.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

uint64_t DaySeed(const Date& d) {
  return static_cast<uint64_t>(DayNumber(d) + 1000000);  // the years 1 to 9999 all above 0
}

bool ParseSeed(std::string_view text, uint64_t& out) {
  if (text.empty() || text.size() > 20) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    // Tested before the multiplication can wrap: after 1844674407370955161 a last digit of 5 still
    // fits, 6 is refused.
    if (v > (UINT64_MAX - digit) / 10) return false;
    v = v * 10 + digit;
  }
  out = v;
  return true;
}

}  // namespace gen
