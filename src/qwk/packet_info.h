// Identity of the open packet, read from CONTROL.DAT (or a board profile).
#pragma once
#include <cstdint>
#include <string>

namespace qwk {

// Widths of the length-prefixed texts; longer values are cut to these.
constexpr int kBoardTextMax = 40;
constexpr int kBoardIdMax = 8;
constexpr int kUserNameMax = 25;
constexpr int kScreenFileMax = 12;

struct PacketInfo {
  std::string BoardName;    // max 40
  std::string BoardCity;    // max 40
  std::string BoardPhone;   // max 40
  std::string SysopName;    // max 40
  int32_t SerialNumber = 0;
  std::string BoardId;      // max 8, upper-case; names every per-board file
  int32_t PacketDate = -1;  // day number, -1 when not valid
  int32_t PacketTime = -1;  // seconds since midnight, -1 when not valid
  std::string UserName;     // max 25, upper-case
  std::string MenuName;     // max 12, kept but unused
  std::string WelcomeFile;  // max 12
  std::string NewsFile;     // max 12
  std::string GoodbyeFile;  // max 12
};

// The open packet's identity; valid from ReadControlFile until the packet closes.
extern PacketInfo ThePacketInfo;

}  // namespace qwk
