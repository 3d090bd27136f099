// Opening a packet: the index rebuild (when the packet has no index files), the message
// scan, the bookmark file and the default Thread sort, measured against a plain
// sequential read of the same MESSAGES.DAT, with the peak memory of the open.
//
// Run without arguments it generates each packet into a temporary directory and
// measures it in a child process of its own (so the generator's memory does not count);
// `--open DIR` is that child.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "plain_read.h"
#include "platform/files.h"
#include "qwk/bookmarks.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/message_sort.h"
#include "qwk/packet_extensions.h"
#include "qwk/packet_info.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"

// Live and peak bytes requested through operator new.
namespace {
std::atomic<size_t> liveBytes{0};
std::atomic<size_t> peakBytes{0};

void* Allocate(size_t size) {
  void* block = std::malloc(size + sizeof(size_t));
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<size_t*>(block) = size;
  size_t live = liveBytes += size;
  size_t peak = peakBytes.load();
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live)) {
  }
  return static_cast<size_t*>(block) + 1;
}

void Release(void* pointer) {
  if (pointer == nullptr) return;
  size_t* block = static_cast<size_t*>(pointer) - 1;
  liveBytes -= *block;
  std::free(block);
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, size_t) noexcept { Release(pointer); }

namespace {

constexpr int kRepetitions = 5;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Processor time of this process in milliseconds: on a machine busy with other work the
// elapsed times stretch, the processor times much less.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Times {
  double elapsed;
  double cpu;
};

// Elapsed and processor milliseconds of one call of work.
template <typename Work>
Times Measure(Work work) {
  const double cpuStart = CpuMilliseconds();
  const auto start = Clock::now();
  work();
  return {Milliseconds(Clock::now() - start), CpuMilliseconds() - cpuStart};
}

void RemoveIndexFiles() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    if (entry.path().extension() == ".NDX") std::filesystem::remove(entry.path());
  }
}

// One opening as the program does it; the lists are released afterwards. Times of -1
// when the packet could not be opened.
Times OpenOnce(bool withIndexFiles, size_t& peak) {
  if (!withIndexFiles) RemoveIndexFiles();
  size_t baseline = liveBytes.load();
  peakBytes = baseline;
  bool ok = false;
  const Times times = Measure([&ok] {
    ok = qwk::ReadControlFile(false, true, "") && qwk::OpenMessageFile("MESSAGES.DAT") == 0;
    if (ok) {
      qwk::OpenPacketExtensions();
      qwk::ScanMessages();
      qwk::LoadBookmarks("BENCH.QXB");
      qwk::SortMessages();
    }
  });
  peak = peakBytes.load() - baseline;
  qwk::CloseMessageFile();
  qwk::ReleaseConferenceTable();
  qwk::ClosePacketExtensions();
  return ok ? times : Times{-1, -1};
}

// Writes a bookmark file with every third message read, as after a reading session.
void MakeBookmarkFile() {
  qwk::ReadControlFile(false, true, "");
  qwk::OpenMessageFile("MESSAGES.DAT");
  qwk::ScanMessages();
  for (int index = qwk::kPersonalIndex; index <= qwk::LastConference; ++index) {
    qwk::ConferenceEntry& list = *qwk::ConferenceTable[index];
    for (int i = 0; i < list.MessageCount; i += 3) list.Messages[i]->Flags = qwk::kFlagReadInConference;
  }
  qwk::SaveBookmarks("BENCH.QXB", 0x5C2F6000);
  qwk::CloseMessageFile();
  qwk::ReleaseConferenceTable();
}

// Peak resident memory of this process in MB (VmHWM; unlike the rusage figure it
// starts afresh at exec, so the generator's memory in the parent does not count).
double PeakResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void MeasureOpen(const std::string& directory, bool withIndexFiles, int messages) {
  std::filesystem::current_path(directory);
  MakeBookmarkFile();
  bench::PlainReadMs();  // the file is in the page cache for both measurements
  std::vector<double> plain;
  std::vector<double> open;
  std::vector<double> plainCpu;
  std::vector<double> openCpu;
  size_t peak = 0;
  for (int i = 0; i < kRepetitions; ++i) {
    const Times plainTimes = Measure(bench::PlainReadMs);
    plain.push_back(plainTimes.elapsed);
    plainCpu.push_back(plainTimes.cpu);
    size_t runPeak = 0;
    const Times openTimes = OpenOnce(withIndexFiles, runPeak);
    open.push_back(openTimes.elapsed);
    openCpu.push_back(openTimes.cpu);
    peak = std::max(peak, runPeak);
  }
  std::printf("%9.1f %9.1f %6.2f %7.0f %10.1f %7.0f %6zu %11.1f %8.1f %9.2f\n", Median(plain), Median(open),
              Median(open) / Median(plain), Median(open) * 1e6 / messages,
              static_cast<double>(peak) / (1024 * 1024), static_cast<double>(peak) / messages,
              sizeof(qwk::MessageEntry), PeakResidentMb(), Median(openCpu), Median(openCpu) / Median(plainCpu));
}

bool Generate(int messages, int conferences, bool extended, const std::string& directory) {
  qwkgen::RealisticOptions options;
  options.messages = messages;
  options.conferences = conferences;
  options.extended = extended;
  options.boardId = "BENCH";
  return qwkgen::WritePacketDirectory(qwkgen::RealisticPacket(options), directory);
}

int RunChild(const char* self, const std::string& directory, bool withIndexFiles, int messages) {
  std::fflush(stdout);
  std::string count = std::to_string(messages);
  pid_t child = fork();
  if (child == 0) {
    execl(self, self, "--open", directory.c_str(), withIndexFiles ? "index" : "noindex",
          count.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string(argv[1]) == "--open") {
    MeasureOpen(argv[2], std::string(argv[3]) == "index", std::max(std::atoi(argv[4]), 1));
    return 0;
  }
  // "hdrs": 50,000 messages with what today's boards add (HEADERS.DAT with a section for
  // every message, QWKE lines, long subjects); "qwke": the same packet without HEADERS.DAT,
  // the row each "hdrs" row is compared with.
  struct Size {
    int messages;
    int conferences;
    bool extended;
  } sizes[] = {{10000, 20, false}, {50000, 100, false}, {50000, 100, true}};
  // ns/msg: the open per message; new MB and B/msg: the peak of what the open allocated,
  // in all and per message; entry B: the size of one message entry (at most 48); cpu ms
  // and cpu ratio: the open's processor time and its ratio to the plain read's, the
  // figures to compare while other work shares the machine.
  std::printf("packet open (median of %d)              plain ms   open ms  ratio  ns/msg     new MB   B/msg entry B peak RSS MB   cpu ms cpu ratio\n",
              kRepetitions);
  for (const Size& size : sizes) {
    std::string directory = std::filesystem::temp_directory_path() / "orvo_open_bench_XXXXXX";
    if (mkdtemp(directory.data()) == nullptr || !Generate(size.messages, size.conferences, size.extended, directory)) {
      std::fprintf(stderr, "could not generate the packet\n");
      return 1;
    }
    sync();  // the new packet's write-back would otherwise run during the measurement
    auto mb = static_cast<double>(std::filesystem::file_size(directory + "/MESSAGES.DAT")) / (1024 * 1024);
    for (bool withIndexFiles : {true, false}) {
      std::printf("%6d msgs %4d confs %-12s %5.1f MB:", size.messages, size.conferences,
                  (std::string(withIndexFiles ? "index" : "noindex") + (size.extended ? "+hdrs" : "")).c_str(), mb);
      if (RunChild(argv[0], directory, withIndexFiles, size.messages) != 0) return 1;
    }
    if (size.extended) {
      // The same packet without HEADERS.DAT: its whole fields then come from the QWKE lines.
      // (The opens without index files left rebuilt ones behind.)
      std::filesystem::remove(directory + "/HEADERS.DAT");
      for (bool withIndexFiles : {true, false}) {
        std::printf("%6d msgs %4d confs %-12s %5.1f MB:", size.messages, size.conferences,
                    withIndexFiles ? "index+qwke" : "noindex+qwke", mb);
        if (RunChild(argv[0], directory, withIndexFiles, size.messages) != 0) return 1;
      }
    }
    std::filesystem::remove_all(directory);
  }
  return 0;
}
