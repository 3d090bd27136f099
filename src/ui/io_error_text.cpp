/*
 * Maps numeric error codes to the texts shown for them, by a linear search of a fixed table.
 */
#include "ui/io_errors.h"

namespace ui {

namespace {
struct CodeText {
  int code;
  const char* text;
};

// The first entry with a matching code wins, so each code should appear once. Codes 2 and 18 share
// one text.
constexpr CodeText kIoErrorTexts[] = {
    {0, ""},
    {2, "File not found"},
    {3, "Path not found"},
    {4, "Too many open files"},
    {5, "File access denied"},
    {6, "Invalid file handle"},
    {8, "Not enough memory"},
    {10, "Invalid environment"},
    {11, "Invalid format"},
    {12, "Invalid file access code"},
    {15, "Invalid drive number"},
    {16, "Cannot remove current directory"},
    {17, "Cannot rename across drives"},
    {18, "File not found"},
    {100, "Disk read error"},
    {101, "Disk write error"},
    {102, "File not assigned"},
    {103, "File not open"},
    {104, "File not open for input"},
    {105, "File not open for output"},
    {106, "Invalid numeric format"},
    {150, "Disk is write-protected"},
    {151, "Unknown unit"},
    {152, "Drive not ready"},
    {153, "Unknown command"},
    {154, "CRC error in data"},
    {155, "Bad drive request structure length"},
    {156, "Disk seek error"},
    {157, "Unknown media type"},
    {158, "Sector not found"},
    {159, "Printer out of paper"},
    {160, "Device write fault"},
    {161, "Device read fault"},
    {162, "Hardware failure"},
    {163, "File lock error"},
};
}  // namespace

std::string IoErrorText(int code) {
  for (const CodeText& entry : kIoErrorTexts) {
    if (entry.code == code) return entry.text;
  }
  // A code missing from the table still gets a text: 7 gives "Unknown error #7".
  return "Unknown error #" + std::to_string(code);
}

}  // namespace ui
