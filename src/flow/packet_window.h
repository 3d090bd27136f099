// The packet window: the reader's main loop. It lists the packets of the QWK directory
// with their size, date, read share and reply mark, and the subdirectories to move to,
// and opens, deletes, renames, marks as unread and sorts packets.
#pragma once
#include <functional>
#include <string>

namespace flow {

// Opens one packet through the open-packet cycle: a packet path or a board profile
// (".CNF") and the packer type for a profile without a packet ("" otherwise).
using PacketOpener = std::function<void(const std::string& packetPath, const std::string& packerType)>;

// The cycle the window opens packets with; the start-up installs it (tests install a
// fake). While none is installed, choosing a packet does nothing.
void SetPacketOpener(PacketOpener opener);
// Runs the installed opener, if any.
void OpenPacket(const std::string& packetPath, const std::string& packerType);

// Runs the window until Esc (or a confirmed quick exit, which makes WaitKey answer Esc).
void PacketWindow();

}  // namespace flow
