// The read menu of an open packet: who and what the packet is, and its bulletins, news,
// mail, new-files list and the way out.
#pragma once
#include <functional>
#include <string>

namespace reading {

// What the Mail item runs (the message window); nothing until one is installed.
void SetMailRunner(std::function<void()> runner);

// Runs the read menu of the open packet (qwk::ThePacketInfo, qwk::TheDoorInfo, files in
// the current directory) until Exit or Esc. packetFileName is the packet file's name and
// extension shown on the first row.
void RunReadMenu(const std::string& packetFileName);

// The first two information rows' date and time texts: "Sat Jan 04, 1992", " 2:05 pm".
std::string ReadMenuDate(int32_t dayNumber);
std::string ReadMenuTime(int32_t seconds);

}  // namespace reading
