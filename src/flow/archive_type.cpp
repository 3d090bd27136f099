#include "flow/archive_type.h"

#include "platform/file_handle.h"
#include "platform/files.h"
#include "platform/io_errors.h"

namespace flow {
namespace {

// The first bytes of the file; false when it cannot be opened or read that far.
bool ReadHead(const std::string& path, std::string& head) {
  head.assign(kArchiveHeadSize, '\0');
  platform::File file;
  bool ok = file.OpenRead(path) == platform::kIoOk && file.ReadExact(head.data(), head.size()) == 0;
  file.Close();
  platform::TakeIoResult();  // a query: the caller reports in its own words
  return ok;
}

}  // namespace

std::string ArchiveTypeOfHead(std::string_view head) {
  if (head.size() < kArchiveHeadSize) return {};
  std::string type;
  if (head.substr(0, 4) == "PK\3\4" || head.substr(0, 4) == "PK\5\6") {
    type = "ZIP";
  }
  if (head[0] == 0x1A) type = "ARC";
  if (head.substr(2, 3) == "-lh") type = "LZH";
  if (head.substr(0, 3) == "ZOO") type = "ZOO";
  if (static_cast<unsigned char>(head[0]) == 0x60 && static_cast<unsigned char>(head[1]) == 0xEA) {
    type = "ARJ";
  }
  return type;
}

std::string ArchiveType(const std::string& path) {
  std::string head;
  return ReadHead(path, head) ? ArchiveTypeOfHead(head) : std::string();
}

bool HasArchiveSignature(const std::string& path, const std::string& archiveType) {
  std::string head;
  if (archiveType.empty() || !ReadHead(path, head)) return false;
  if (ArchiveTypeOfHead(head) != archiveType) return false;
  return archiveType != "ARC" || (head[1] >= 1 && head[1] <= 9);
}

}  // namespace flow
