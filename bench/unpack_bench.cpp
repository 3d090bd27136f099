// Unpacking a 50,000-message ZIP packet: the built-in unpacker beside ISA-L inflating the
// same members to memory alone (the floor for any unpacker here), and the packet from
// unpacking to an opened message list with the built-in unpacker and with unzip.
#include <isa-l/igzip_lib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/zip_directory.h"
#include "archive/zip_unpacker.h"
#include "flow/packers.h"
#include "platform/file_handle.h"
#include "platform/files.h"
#include "platform/memory_screen.h"
#include "qwk/bookmarks.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/message_sort.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "ui/settings.h"
#include "ui/window.h"

namespace {

using Clock = std::chrono::steady_clock;
// With three runs the median is times[1] and the range is the first and last sorted times.
constexpr int kRepetitions = 3;
// Put into the settings' UNZIP command for the unzip row: -o overwrites, -j drops stored paths and
// -qq silences output.
constexpr const char* kUnzipCommand = "unzip -o -j -qq -P \"\" !";

// Milliseconds: the median, the fastest and the slowest of kRepetitions runs.
struct Timing {
  double median = 0;
  double low = 0;
  double high = 0;
};

// The median and range of kRepetitions runs of step, each after an untimed prepare.
template <typename Step, typename Prepare>
Timing Measure(Step step, Prepare prepare) {
  std::vector<double> times;
  for (int i = 0; i < kRepetitions; ++i) {
    // prepare runs before the clock starts, so preparation such as emptying the work directory
    // stays out of every time.
    prepare();
    const auto start = Clock::now();
    step();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front(), times.back()};
}

template <typename Step>
Timing Measure(Step step) {
  // The same measurement with a prepare that does nothing, for steps that need no setup between
  // runs.
  return Measure(step, [] {});
}

void PrintRow(const char* what, const Timing& timing, const Timing& base, const char* baseName) {
  // The last column is timing's median divided by base's median; a row passed as its own base
  // prints 1.00x with an empty name.
  std::printf("  %-44s %8.1f ms  (%6.1f-%6.1f)  %5.2fx %s\n", what, timing.median, timing.low, timing.high,
              timing.median / base.median, baseName);
}

// Every member's compressed bytes, inflated to memory by ISA-L in one call each.
struct InMemoryMember {
  // The member's raw bytes as stored in the archive.
  std::string compressed;
  // Sized to the member's uncompressed size when it is loaded, so the timed inflate writes into
  // memory that is already allocated.
  std::vector<uint8_t> output;
  bool deflated = false;
};

// Returns an empty list when the packet cannot be opened or its directory read; members whose data
// cannot be located are skipped.
std::vector<InMemoryMember> LoadMembers(const std::string& packet) {
  std::vector<InMemoryMember> members;
  platform::File file;
  archive::ZipDirectory directory;
  std::string detail;
  if (file.OpenRead(packet) != 0 || archive::ReadZipDirectory(file, directory, detail) != archive::ZipProblem::kNone) {
    return members;
  }
  for (const archive::ZipMember& member : directory.members) {
    int64_t offset = 0;
    if (archive::FindMemberData(file, directory, member, offset) != archive::ZipProblem::kNone) continue;
    InMemoryMember loaded;
    loaded.compressed.resize(member.compressedSize);
    file.Seek(offset);
    file.ReadExact(loaded.compressed.data(), loaded.compressed.size());
    loaded.output.resize(member.size);
    // Method 8 is deflate in the ZIP format; members with any other method are copied as they are.
    loaded.deflated = member.method == 8;
    members.push_back(std::move(loaded));
  }
  return members;
}

void InflateToMemory(std::vector<InMemoryMember>& members) {
  // One state is reused across members; isal_inflate_init resets it before each one.
  inflate_state state;
  for (InMemoryMember& member : members) {
    if (!member.deflated) {
      std::copy(member.compressed.begin(), member.compressed.end(), member.output.begin());
      continue;
    }
    isal_inflate_init(&state);
    state.next_in = reinterpret_cast<uint8_t*>(member.compressed.data());
    state.avail_in = static_cast<uint32_t>(member.compressed.size());
    state.next_out = member.output.data();
    state.avail_out = static_cast<uint32_t>(member.output.size());
    // Each member is inflated in a single call, with all of its input and output buffers given at
    // once.
    isal_inflate(&state);
  }
}

// Unpacks the packet into the work directory as the open-packet cycle does, then opens it.
void UnpackAndOpen(const std::string& packet, const std::string& work) {
  // The work directory becomes current before unpacking, so the relative names read below resolve
  // inside it.
  std::filesystem::current_path(work);
  // Any failure ends the whole process with status 1, because later rows would otherwise time a
  // packet that was never opened.
  if (flow::UnpackQuietly(packet, "ZIP", work).result != qwk::ArchiverResult::kDone ||
      !qwk::ReadControlFile(false, true, "") || qwk::OpenMessageFile("MESSAGES.DAT") != 0) {
    std::fprintf(stderr, "could not open the packet\n");
    std::exit(1);
  }
  qwk::ScanMessages();
  qwk::LoadBookmarks("BENCH.QXB");
  qwk::SortMessages();
  // Closing and releasing here means the next repetition starts with nothing open.
  qwk::CloseMessageFile();
  qwk::ReleaseConferenceTable();
}

// Generates the packet files into root/SOURCE and zips them into packet; returns true only when
// the generation succeeds and zip exits with 0.
bool MakePacket(const std::string& root, const std::string& packet) {
  qwkgen::RealisticOptions options;
  options.messages = 50000;
  options.conferences = 100;
  options.boardId = "BENCH";
  const std::string source = root + "/SOURCE";
  std::filesystem::create_directory(source);
  if (!qwkgen::WritePacketDirectory(qwkgen::RealisticPacket(options), source)) return false;
  // Deflated, as a board's mail door packs it.
  return std::system(("cd '" + source + "' && zip -q -j '" + packet + "' *").c_str()) == 0;
}

}  // namespace

int main() {
  platform::MemoryScreen screen(25);
  std::string message;
  if (!ui::StartWindowManager(screen, message)) return 1;
  std::string root = std::filesystem::temp_directory_path() / "orvo_unpack_bench_XXXXXX";
  if (mkdtemp(root.data()) == nullptr) return 1;
  const std::string packet = root + "/BENCH.QWK";
  const std::string work = root + "/WORK";
  std::filesystem::create_directory(work);
  if (!MakePacket(root, packet)) {
    std::fprintf(stderr, "could not make the packet\n");
    return 1;
  }
  // Flushes the written packet and source files to disk so their write-back does not run during
  // the timed steps.
  sync();
  std::vector<InMemoryMember> members = LoadMembers(packet);
  size_t unpacked = 0;
  // Total uncompressed size of every loaded member, used for the unpacked MB figure in the
  // heading.
  for (const InMemoryMember& member : members) unpacked += member.output.size();
  std::printf("unpack a 50000-message ZIP packet (%.1f MB, %.1f MB unpacked; median of %d, range)\n",
              static_cast<double>(std::filesystem::file_size(packet)) / (1 << 20),
              static_cast<double>(unpacked) / (1 << 20), kRepetitions);

  // No prepare step, since each run overwrites the same preallocated output buffers.
  const Timing inflate = Measure([&] { InflateToMemory(members); });
  // Into an empty directory, as after the cleaning every unpacking starts with.
  const auto emptyWork = [&] {
    std::filesystem::remove_all(work);
    std::filesystem::create_directory(work);
  };
  // Calls the built-in unpacker directly, with no control file read, scan or sort, into a freshly
  // emptied work directory each run.
  const Timing builtIn = Measure([&] { archive::UnpackZip(packet, work); }, emptyWork);
  PrintRow("ISA-L inflate of every member to memory", inflate, inflate, "");
  PrintRow("built-in unpack to the work directory", builtIn, inflate, "of the inflate");

  // The UNZIP setting selects the unpacker that UnpackQuietly runs in the two end-to-end rows:
  // cleared here for the built-in row, then set to kUnzipCommand for the unzip row.
  ui::TheSettings.UNZIP = "";
  const Timing endToEndBuiltIn = Measure([&] { UnpackAndOpen(packet, work); }, emptyWork);
  ui::TheSettings.UNZIP = kUnzipCommand;
  const Timing endToEndUnzip = Measure([&] { UnpackAndOpen(packet, work); }, emptyWork);
  PrintRow("unpack and open, built-in unpacker", endToEndBuiltIn, endToEndBuiltIn, "");
  PrintRow("unpack and open, unzip", endToEndUnzip, endToEndBuiltIn, "of the built-in");

  // Leaves root before removing it, since the work directory inside root is still current after
  // the last run.
  std::filesystem::current_path("/");
  std::filesystem::remove_all(root);
  ui::StopWindowManager();
  return 0;
}
