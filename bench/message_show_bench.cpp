// Showing one message in the message window: load its text, colour the quotes, draw the
// header and the text on an in-memory screen, measured over every message of a generated
// 10,000-message packet beside a plain sequential read of the same MESSAGES.DAT.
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
#include "qwk/conference_table.h"
#include "qwk/control_file.h"
#include "qwk/message_file.h"
#include "qwk/message_scan.h"
#include "qwk/message_text.h"
#include "qwkgen/packet_builder.h"
#include "qwkgen/realistic_packet.h"
#include "reading/message_pager.h"
#include "ui/settings.h"
#include "ui/window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Microseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::micro>(duration).count();
}

// Shows every message of every list once; the time of each show.
std::vector<double> ShowEveryMessage(reading::MessageView& view) {
  std::vector<double> times;
  for (int index = 0; index <= qwk::LastConference; ++index) {
    qwk::CurrentConference = static_cast<int16_t>(index);
    qwk::ConferenceEntry& conference = *qwk::ConferenceTable[index];
    for (int i = 0; i < conference.MessageCount; ++i) {
      qwk::CurrentPosition[index] = static_cast<uint16_t>(i);
      qwk::MessageEntry& message = *conference.Messages[static_cast<size_t>(i)];
      const auto start = Clock::now();
      qwk::LoadMessageText(message, false);
      reading::DrawCurrentMessage(view, message, false, true);
      ui::FlushScreen();
      times.push_back(Microseconds(Clock::now() - start));
    }
  }
  return times;
}

}  // namespace

int main() {
  std::string directory = std::filesystem::temp_directory_path() / "orvo_show_bench_XXXXXX";
  qwkgen::RealisticOptions options;
  options.messages = 10000;
  options.conferences = 20;
  options.boardId = "BENCH";
  if (mkdtemp(directory.data()) == nullptr ||
      !qwkgen::WritePacketDirectory(qwkgen::RealisticPacket(options), directory)) {
    std::fprintf(stderr, "could not generate the packet\n");
    return 1;
  }
  std::filesystem::current_path(directory);
  if (!qwk::ReadControlFile(false, true, "") || qwk::OpenMessageFile("MESSAGES.DAT") != 0) return 1;
  qwk::ScanMessages();

  platform::MemoryScreen screen(25);
  std::string message;
  if (!ui::StartWindowManager(screen, message)) return 1;
  ui::ApplyColourDefaults(ui::TheSettings.colours, true);
  reading::MessageView view;
  reading::OpenMessageView(view);

  bench::PlainReadMs();  // the file is in the page cache for both
  const double plain = bench::PlainReadMs();
  std::vector<double> times = ShowEveryMessage(view);
  std::sort(times.begin(), times.end());
  double total = 0;
  for (double t : times) total += t;
  std::printf("show one message (%zu messages)  plain read ms  mean us  median us  p99 us  max us\n",
              times.size());
  std::printf("%33s %13.1f %8.1f %10.1f %7.1f %7.1f\n", "", plain, total / static_cast<double>(times.size()),
              times[times.size() / 2], times[times.size() * 99 / 100], times.back());
  reading::CloseMessageView(view);
  ui::StopWindowManager();
  qwk::CloseMessageFile();
  qwk::ReleaseConferenceTable();
  std::filesystem::current_path("/");
  std::filesystem::remove_all(directory);
  return 0;
}
