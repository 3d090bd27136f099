#include "qwk/packet_info.h"

namespace qwk {

PacketInfo ThePacketInfo;

}  // namespace qwk
