#include "qwk/packet_extensions.h"

namespace qwk {

PacketExtensions ThePacketExtensions;

}  // namespace qwk
