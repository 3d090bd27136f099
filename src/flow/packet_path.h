// A packet's path in its three parts, as the per-board files are named from them: the
// bookmarks are directory + name + ".QXB", a profile directory + name + ".CNF".
#pragma once
#include <string>

namespace flow {

struct PacketPath {
  std::string directory;  // with its trailing "/", or empty
  std::string name;       // without the extension
  std::string extension;  // with its ".", or empty

  std::string Full() const { return directory + name + extension; }
};

PacketPath SplitPacketPath(const std::string& path);

}  // namespace flow
