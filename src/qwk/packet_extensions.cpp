/*
 * Sets the open packet's extension flags from HEADERS.DAT, the work directory and TheDoorInfo, so
 * it must run after the door is identified; closing clears the flags and releases the headers
 * file.
 */
#include "qwk/packet_extensions.h"

#include "platform/files.h"
#include "qwk/door_info.h"
#include "qwk/headers_dat.h"
#include "ui/text_utilities.h"

namespace qwk {

PacketExtensions ThePacketExtensions;

namespace {

bool DoorNameHas(std::string_view name) {
  // Both sides are upper-cased, so the match ignores case and may fall anywhere in the door name.
  return ui::UpperCase(TheDoorInfo.DoorName).find(ui::UpperCase(name)) != std::string::npos;
}

}  // namespace

void OpenPacketExtensions() {
  PacketExtensions& extensions = ThePacketExtensions;
  extensions.HasHeadersFile = LoadHeadersFile();
  extensions.IsQwke = platform::PathExists("TOREADER.EXT") || (TheDoorInfo.ControlTypes & kControlQwke) != 0;
  extensions.FromSynchronet = DoorNameHas("Synchronet");
  extensions.FromVision3 = DoorNameHas("ViSiON/3");
}

void ClosePacketExtensions() {
  ThePacketExtensions = PacketExtensions{};
  ReleaseHeadersFile();
}

}  // namespace qwk
