/*
 * Turns the outcome of the built-in ZIP unpacker into the report that a failed unpacker command
 * would give. UnpackWithBuiltInUnzip runs archive::UnpackZip, takes the pending I/O result, and
 * passes the unpack result to BuiltInUnzipReport. BuiltInUnzipReport picks a failure, warning or
 * success text by the status, naming the packet and, when known, the member. Names from the
 * archive pass through ShownFileName before a box shows them.
 */
#include "flow/builtin_unzip.h"

#include "flow/packers.h"
#include "platform/file_name_text.h"
#include "platform/io_errors.h"
#include "ui/message_box.h"
#include "ui/settings.h"
#include "ui/text_utilities.h"

namespace flow {
namespace {

using archive::UnpackStatus;
using qwk::ArchiverResult;

constexpr size_t kLongestShownMember = 40;
constexpr const char* kCannotUnpack = "~ORVO cannot unpack the file.";

// A member name from the archive as a box may show it: screen characters, cut short.
std::string ShownMember(const std::string& name) {
  const std::string shown = platform::ShownFileName(name);
  // Only the first 40 bytes are kept, with "..." added, so a 50-byte name shows as 43 bytes.
  return shown.size() > kLongestShownMember ? shown.substr(0, kLongestShownMember) + "..." : shown;
}

std::string ShownPacket(const std::string& packetPath) {
  // Only the part after the last slash is shown: "a/b/MYBBS.ZIP" shows as "MYBBS.ZIP".
  const size_t slash = packetPath.rfind('/');
  return platform::ShownFileName(slash == std::string::npos ? packetPath : packetPath.substr(slash + 1));
}

// Shifting right by 20 divides by 1048576 and drops the rest, so 1572864 bytes reads "1 MB".
std::string MegabytesText(uint64_t bytes) { return ui::IntToStr(static_cast<int64_t>(bytes >> 20)) + " MB"; }

qwk::ArchiverReport Failure(const std::string& text) { return {ArchiverResult::kFailed, text, ui::kErrorTitle}; }

}  // namespace

// A setting of blanks only counts as empty.
bool UsesBuiltInUnzip() { return ui::Trim(ui::TheSettings.UNZIP).empty(); }

qwk::ArchiverReport BuiltInUnzipReport(const archive::UnpackResult& result, const std::string& packetPath) {
  const std::string packet = ShownPacket(packetPath);
  // The trailing blank lets the texts read "holds NAME in a form"; with no member, the name and
  // its blank are both left out.
  const std::string member = result.member.empty() ? "" : ShownMember(result.member) + " ";
  switch (result.status) {
    // An I/O error is told the way a failed packer run is, from the error's code.
    case UnpackStatus::kIoError: return ReportPackerRun(result.ioError, 0, "", "un");
    case UnpackStatus::kDamaged: return Failure(packet + "~is damaged: " + member + result.detail + "." + kCannotUnpack);
    case UnpackStatus::kUnsupported:
      return Failure(packet + "~holds " + member + "in a form ORVO does not unpack (" + result.detail +
                     ").~Set a ZIP unpacker command (Alt-C, Packers) to read it." + kCannotUnpack);
    case UnpackStatus::kTooLarge: {
      // The figures quoted are those of a default-constructed UnpackLimits.
      const archive::UnpackLimits limits;
      return Failure(packet + "~holds " + member + "of " + ui::IntToStr(static_cast<int64_t>(result.size)) +
                     " bytes: ORVO unpacks at most~" + MegabytesText(limits.memberBytes) + " a file and " +
                     MegabytesText(limits.totalBytes) + " in all." + kCannotUnpack);
    }
    case UnpackStatus::kDone: break;
  }
  // Success with nothing left out has no text. Otherwise it is a warning that counts what was left
  // out: 1 gives "1 member", 3 gives "3 members".
  if (result.leftOut.empty()) return {ArchiverResult::kDone, "", ""};
  const size_t count = result.leftOut.size();
  return {ArchiverResult::kWarning,
          packet + "~has " + ui::IntToStr(static_cast<int64_t>(count)) + (count == 1 ? " member" : " members") +
              " with a link, hidden or climbing name;~left out, or unpacked under the base name.~The file may not "
              "have unpacked correctly.",
          ui::kWarningTitle};
}

qwk::ArchiverReport UnpackWithBuiltInUnzip(const std::string& packetPath, const std::string& targetDirectory) {
  const archive::UnpackResult result = archive::UnpackZip(packetPath, targetDirectory);
  platform::TakeIoResult();  // every failure is in the report
  return BuiltInUnzipReport(result, packetPath);
}

}  // namespace flow
