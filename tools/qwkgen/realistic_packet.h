// A packet that looks like one a mail door delivers: threads with "Re:" subjects and quotes,
// tear lines and taglines, long lines, tabs, a few ANSI-coloured messages, personal and
// private messages, bulletins, a new-files list and welcome, news and goodbye screens.
// The same options always give the same packet.
#pragma once
#include <cstdint>
#include <string>

#include "qwkgen/packet_description.h"

namespace qwkgen {

struct RealisticOptions {
  int messages = 200;
  int conferences = 10;
  uint32_t variant = 1;
  bool indexFiles = true;
  bool doorId = true;
  // What today's boards add: HEADERS.DAT, QWKE header lines, long subjects and a message
  // in UTF-8.
  bool extended = false;
  std::string boardId = "ORVOBBS";
  std::string userName = "JOHN DOE";
};

PacketDescription RealisticPacket(const RealisticOptions& options);

}  // namespace qwkgen
