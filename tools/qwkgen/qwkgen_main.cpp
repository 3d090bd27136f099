// qwkgen: writes a realistic QWK packet for trying out and measuring the reader.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"

namespace {

const char kUsage[] =
    "usage: qwkgen [options] OUTPUT\n"
    "  writes a QWK packet (a stored ZIP archive) to OUTPUT, or its files into the\n"
    "  existing directory OUTPUT with --directory\n"
    "options:\n"
    "  --messages N      number of messages (default 200)\n"
    "  --conferences C   number of conferences (default 10)\n"
    "  --variant V       which packet of the family to write (default 1)\n"
    "  --board-id ID     board id (default ORVOBBS)\n"
    "  --user NAME       the user the packet is for (default JOHN DOE)\n"
    "  --no-index        leave out the .NDX files\n"
    "  --no-door-id      leave out DOOR.ID\n"
    "  --extended        add HEADERS.DAT, QWKE lines, long subjects and a UTF-8 message\n"
    "  --directory       write the files instead of an archive\n";

// Accepts text only when it is non-empty, strtol consumed all of it and the value lies in [low,
// high]; "12x" fails on the leftover "x", and a number too large for long, which strtol clamps to
// LONG_MAX, fails the bounds check.
bool ParseNumber(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return *text != '\0' && *end == '\0' && value >= low && value <= high;
}

// A null problem means help was asked for, so the usage goes to stdout with exit code 0; otherwise
// the problem and the usage go to stderr with exit code 2.
int Usage(const char* problem) {
  if (problem != nullptr) std::fprintf(stderr, "qwkgen: %s\n", problem);
  std::fputs(kUsage, problem != nullptr ? stderr : stdout);
  return problem != nullptr ? 2 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  qwkgen::RealisticOptions options;
  bool directory = false;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // A valued option given as the last argument fails this test and falls through to the final
    // branch, where it is reported as an unexpected argument.
    bool hasValue = i + 1 < argc;
    long value = 0;
    if (arg == "-h" || arg == "--help") return Usage(nullptr);
    if (arg == "--no-index") {
      options.indexFiles = false;
    } else if (arg == "--no-door-id") {
      options.doorId = false;
    } else if (arg == "--extended") {
      options.extended = true;
    } else if (arg == "--directory") {
      directory = true;
    } else if (arg == "--messages" && hasValue) {
      if (!ParseNumber(argv[++i], 0, 10000000, value)) return Usage("bad message count");
      options.messages = static_cast<int>(value);
    } else if (arg == "--conferences" && hasValue) {
      if (!ParseNumber(argv[++i], 1, 16001, value)) return Usage("bad conference count");
      options.conferences = static_cast<int>(value);
    } else if (arg == "--variant" && hasValue) {
      // The upper bound is below 2^32, so the cast to uint32_t below cannot wrap.
      if (!ParseNumber(argv[++i], 0, 0xFFFFFFFL, value)) return Usage("bad variant");
      options.variant = static_cast<uint32_t>(value);
    } else if (arg == "--board-id" && hasValue) {
      options.boardId = argv[++i];
    } else if (arg == "--user" && hasValue) {
      options.userName = argv[++i];
    } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
      output = arg;
    } else {
      return Usage(("unexpected argument " + arg).c_str());
    }
  }
  if (output.empty()) return Usage("no output named");
  qwkgen::PacketDescription description = qwkgen::RealisticPacket(options);
  bool written = directory ? qwkgen::WritePacketDirectory(description, output) : qwkgen::WritePacketArchive(description, output);
  // Exit codes are 0 on success, 1 when writing fails and 2 for bad arguments reported by Usage.
  if (!written) {
    std::fprintf(stderr, "qwkgen: could not write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
