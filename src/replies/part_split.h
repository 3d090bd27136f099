// Where a composed text is cut into the parts of a reply: at the user's ".PG" lines and
// wherever a part would grow past what a reader takes in one message, so that no line is
// ever left out of a part.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace replies {

inline constexpr const char* kContinuedFrom = ">>> Continued from previous message";
inline constexpr const char* kContinuedTo = ">>> Continued to next message";
inline constexpr const char* kPageBreakLine = ".PG";

// Text blocks one part may take: readers take 96 blocks per message, header included.
constexpr int kMaxPartTextBlocks = 95;

// A line that starts with ".PG".
bool IsPageBreak(const std::string& line);

// The lines [begin, end) of the composed text that one part holds.
struct PartRange {
  size_t begin = 0;
  size_t end = 0;
};

// The parts of lines, in order. A ".PG" line ends a part unless only empty lines follow
// it; a part also ends before the line that would take it past kMaxPartTextBlocks together
// with the lines every part gets (tailLines at its end and, when there are several parts,
// the continuation lines), and after 145 lines, where the editor's text gets a break.
// Always at least one part.
std::vector<PartRange> SplitIntoParts(const std::vector<std::string>& lines, const std::vector<std::string>& tailLines);

}  // namespace replies
