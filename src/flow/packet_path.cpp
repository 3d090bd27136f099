#include "flow/packet_path.h"

namespace flow {

PacketPath SplitPacketPath(const std::string& path) {
  PacketPath parts;
  size_t slash = path.rfind('/');
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  parts.directory = path.substr(0, nameStart);
  std::string fileName = path.substr(nameStart);
  size_t dot = fileName.rfind('.');
  // A leading dot starts a hidden name, not an extension.
  if (dot == std::string::npos || dot == 0) {
    parts.name = fileName;
  } else {
    parts.name = fileName.substr(0, dot);
    parts.extension = fileName.substr(dot);
  }
  return parts;
}

}  // namespace flow
