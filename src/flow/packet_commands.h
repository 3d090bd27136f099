// The packet window's commands on one packet row: delete, mark as unread, rename, and
// the one-time sort menu.
#pragma once
#include <string>

#include "flow/packet_listing.h"

namespace flow {

// Asks, then deletes the packet and its bookmark file. True when the packet is gone.
bool DeletePacket(const ListedDirectory& listing, const PacketListRow& row);

// Asks, then deletes the bookmark file. True when the user agreed.
bool MarkPacketUnread(const ListedDirectory& listing, const PacketListRow& row);

inline constexpr const char* kBadPacketName = "A packet name cannot hold \"/\" or begin with \".\"";

// Asks for a new name (an empty extension becomes ".QWK"; a name with "/" or a leading
// "." is refused, one the list will not show needs a yes) and renames the packet, and its
// bookmark file when the base name changes. True when the packet was renamed; newName
// then holds its new file name.
bool RenamePacket(const ListedDirectory& listing, const PacketListRow& row, std::string& newName);

// The " Packet sort " menu (Name, Date); order takes the choice (kSortByName or
// kSortByDate). False on Esc.
bool PacketSortMenu(int& order);

}  // namespace flow
