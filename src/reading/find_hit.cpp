#include "reading/find_hit.h"

namespace reading {

FindHitPlace FindHit;
int64_t ShownMessageIdentity = -1;

int64_t MessageIdentity(const qwk::MessageEntry& message) {
  return message.MsgNumber + static_cast<int64_t>(message.ConfNumber) * 65536;
}

}  // namespace reading
