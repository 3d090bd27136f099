// The reading windows on the largest packets: opening the message index of a
// 10,000-message conference, and finding a word that only the last message of a
// 50,000-message packet holds in all conferences, each beside a plain sequential read of
// the same MESSAGES.DAT.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_handle.h"
#include "plain_read.h"
#include "platform/memory_screen.h"
#include "platform/scripted_keyboard.h"
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "reading/find.h"
#include "reading/message_index.h"
#include "ui/settings.h"
#include "ui/wait_key.h"
#include "ui/window.h"

namespace {

using Clock = std::chrono::steady_clock;
// Seven runs, an odd count, so the middle of the sorted times is a single run (index 3, the fourth
// fastest).
constexpr int kRepetitions = 7;
// Written only into the message appended at the end of the find packet, so a successful find has
// to search all the way through to it.
constexpr const char* kRareWord = "QUIXOTIC";

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Runs step kRepetitions times, timing each run alone, then sorts the times and returns the middle
// one.
template <typename Step>
double MedianMs(Step step) {
  std::vector<double> times;
  for (int i = 0; i < kRepetitions; ++i) {
    const auto start = Clock::now();
    step();
    times.push_back(Milliseconds(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Writes the packet into a fresh directory, makes it current and reads it in.
bool OpenPacket(const qwkgen::PacketDescription& packet, std::string& directory) {
  // mkdtemp replaces the trailing XXXXXX in place through data(), so the template must keep those
  // six characters at its end.
  directory = std::filesystem::temp_directory_path() / "orvo_reading_bench_XXXXXX";
  if (mkdtemp(directory.data()) == nullptr || !qwkgen::WritePacketDirectory(packet, directory)) return false;
  // The packet is read through relative names (MESSAGES.DAT here and in PlainReadMs), so the
  // directory must be current before anything is opened.
  std::filesystem::current_path(directory);
  if (!qwk::ReadControlFile(false, true, "") || qwk::OpenMessageFile("MESSAGES.DAT") != 0) return false;
  qwk::ScanMessages();
  bench::PlainReadMs();  // the file is in the page cache for every measurement
  return true;
}

// Releases the message file and lists first, then moves to "/" so that the directory being removed
// is not the current one.
void ClosePacket(const std::string& directory) {
  qwk::CloseMessageFile();
  qwk::ReleaseConferenceTable();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(directory);
}

void BenchIndexOpen() {
  qwkgen::RealisticOptions options;
  options.messages = 10000;
  options.conferences = 1;
  options.boardId = "BENCH";
  std::string directory;
  if (!OpenPacket(qwkgen::RealisticPacket(options), directory)) {
    std::fprintf(stderr, "could not generate the index packet\n");
    return;
  }
  // Index of the list with the most messages; on a tie the lower index is kept, and index 0 is the
  // starting candidate.
  int busiest = 0;
  for (int i = 0; i <= qwk::LastConference; ++i) {
    if (qwk::ConferenceTable[i]->MessageCount > qwk::ConferenceTable[busiest]->MessageCount) busiest = i;
  }
  platform::ScriptedKeyboard keys;
  // Binds the scripted keyboard so that the index window reads its keys from keys and not from a
  // terminal.
  ui::BindKeyboard(&keys);
  const double plain = MedianMs([] { bench::PlainReadMs(); });
  const double index = MedianMs([&] {
    // Queues an Esc before every run so that each call of MessageIndex has a key to read instead
    // of waiting for input.
    keys.Key(platform::key::kEsc);
    reading::MessageIndex(busiest);
    // The flush is inside the timed step, so putting the drawing onto the memory screen counts
    // towards the index open.
    ui::FlushScreen();
  });
  std::printf("open the index of a %d-message conference   plain read ms %8.2f   index open ms %8.2f\n",
              qwk::ConferenceTable[busiest]->MessageCount, plain, index);
  // Runs while keys, the local keyboard bound above, is still alive, before the function returns.
  ui::ResetKeyInput();
  ClosePacket(directory);
}

void BenchFindInAllConferences() {
  qwkgen::RealisticOptions options;
  options.messages = 50000;
  options.conferences = 20;
  options.boardId = "BENCH";
  qwkgen::PacketDescription packet = qwkgen::RealisticPacket(options);
  int lastConference = 0;
  // Highest conference number among the generated conferences, so that the appended message lands
  // in the last conference.
  for (const qwkgen::GenConference& conference : packet.conferences) lastConference = std::max(lastConference, conference.number);
  qwkgen::GenMessage last;
  last.conference = lastConference;
  last.number = 999999;
  last.to = "ALL";
  last.from = "SOMEONE";
  last.subject = "The last one";
  last.lines = {"Nothing to see here,", std::string("only one ") + kRareWord + " word."};
  // Appended after every generated message, so it is written last into MESSAGES.DAT.
  packet.messages.push_back(last);
  std::string directory;
  if (!OpenPacket(packet, directory)) {
    std::fprintf(stderr, "could not generate the find packet\n");
    return;
  }
  const double plain = MedianMs([] { bench::PlainReadMs(); });
  // Starts true and is ANDed with each run's result, so one miss in any of the seven runs prints
  // NOT FOUND.
  bool found = true;
  const double find = MedianMs([&] {
    // The search text and find state are set again inside every run, so each repetition starts the
    // same search from the same settings.
    reading::SetFindText(kRareWord);
    reading::TheFindState.allConferences = true;
    reading::TheFindState.searchConference = qwk::kRepliesIndex;
    found = reading::SearchMessages(-1, true) && found;
  });
  std::printf("find in all conferences of %zu messages       plain read ms %8.2f   find ms       %8.2f   (%.1fx)%s\n",
              packet.messages.size(), plain, find, find / plain, found ? "" : "  NOT FOUND");
  ClosePacket(directory);
}

}  // namespace

// Both benchmarks draw on this 25-row memory screen; the window manager stays up until both have
// finished.
int main() {
  platform::MemoryScreen screen(25);
  std::string message;
  if (!ui::StartWindowManager(screen, message)) return 1;
  ui::ApplyColourDefaults(ui::TheSettings.colours, true);
  // Set to zero before either benchmark opens a window.
  ui::ExplodeDelay = 0;
  BenchIndexOpen();
  BenchFindInAllConferences();
  ui::StopWindowManager();
  return 0;
}
