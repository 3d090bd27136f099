/*
 * Turns RealisticOptions into a PacketDescription by driving one VariantRandom, seeded from the
 * variant, through a fixed sequence: the sysop's name, the conference list, the message spread, a
 * starting message number, then each conference's messages in order. Messages thread onto a
 * rolling window of their conference's recent messages, quoting their bodies, and all conferences
 * share one message-number counter. The screens, bulletins and optional DOOR.ID are fixed text,
 * and the extended option finally rewrites the first message. Adding or reordering a draw changes
 * everything generated after it.
 */
#include "qwkgen/realistic_packet.h"

#include <algorithm>
#include <vector>

#include "qwkgen/random_text.h"

namespace qwkgen {
namespace {

const char kEsc = 27;
const std::vector<std::string> kConferenceNames = {
    "Main Board", "General", "Sysop", "Local", "Programmer", "Games", "Hardware", "Software",
    "For Sale", "Ham Radio", "Music", "Movies", "Politics", "Science", "Humor", "Fidonet",
    "Internet", "Pascal", "C Language", "Assembler", "OS/2", "Windows", "Amiga", "Atari"};

// Every line, the last included, ends in CR LF.
std::string CrLfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Builds an ANSI SGR sequence; Ansi("0") gives ESC, "[0m".
std::string Ansi(const std::string& codes) { return std::string(1, kEsc) + "[" + codes + "m"; }

// Pads single digits: 5 gives "05", while 12 stays "12".
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// Messages run from 30 days before the packet date (01-15-2026) up to that date.
std::string MessageDate(int daysBefore) {
  // Values 0 to 14 count down from day 15 of the "01" month string, so 14 gives day "01"; values
  // 15 to 30 count down from day 31 of the "12" month, so 30 gives day "16". The caller passes
  // values in 1..30.
  if (daysBefore < 15) return "01-" + TwoDigits(15 - daysBefore) + "-26";
  return "12-" + TwoDigits(31 - (daysBefore - 15)) + "-25";
}

// Numbers start at 0 and usually rise by 1, but a 15% draw skips ahead by 2 to 4, giving gaps such
// as 0, 1, 4; conferences past the 24 listed names are called "Echo " plus their number, not their
// index.
std::vector<GenConference> MakeConferences(VariantRandom& random, int count) {
  std::vector<GenConference> conferences;
  int number = 0;
  for (int i = 0; i < count; ++i) {
    std::string name = i < static_cast<int>(kConferenceNames.size()) ? kConferenceNames[static_cast<size_t>(i)]
                                                                     : "Echo " + std::to_string(number);
    conferences.push_back({number, name});
    number += random.Percent(15) ? random.Between(2, 4) : 1;
  }
  return conferences;
}

// How many messages each conference gets: random, busier conferences first.
std::vector<int> SpreadMessages(VariantRandom& random, int messages, int conferences) {
  std::vector<int> counts(static_cast<size_t>(conferences), 0);
  if (conferences == 0) return counts;
  for (int i = 0; i < messages; ++i) {
    int a = random.Between(0, conferences - 1);
    int b = random.Between(0, conferences - 1);
    ++counts[static_cast<size_t>(std::min(a, b))];
  }
  return counts;
}

void AddBody(VariantRandom& random, GenMessage& message) {
  // Each paragraph has 1 to 6 lines of 30 to 76 columns, sometimes followed by an overlong line, a
  // tab-separated line or a coloured line, and always ends with a blank line.
  int paragraphs = random.Between(1, 4);
  for (int p = 0; p < paragraphs; ++p) {
    int lines = random.Between(1, 6);
    for (int i = 0; i < lines; ++i) message.lines.push_back(FillerLine(random, static_cast<size_t>(random.Between(30, 76))));
    if (random.Percent(8)) message.lines.push_back(FillerLine(random, static_cast<size_t>(random.Between(100, 240))));
    if (random.Percent(6)) message.lines.push_back("Item\tPrice\tQty\tNotes");
    if (random.Percent(4)) message.lines.push_back(Ansi("1;33") + "Important:" + Ansi("0") + " " + FillerLine(random, 50));
    message.lines.push_back("");
  }
}

void AddSignature(VariantRandom& random, GenMessage& message) {
  message.lines.push_back("--- qwkgen 1.0");
  message.lines.push_back(" \xFE qwkgen \xFE " + Tagline(random));
}

// Remembers an earlier message as a reply target; lines holds only its body and signature, not any
// quote it carries.
struct ThreadStart {
  std::string from;
  std::string subject;
  int32_t number;
  std::vector<std::string> lines;
};

// Fills message as a new topic or as a reply to an earlier message of its conference.
void ChooseTopic(VariantRandom& random, const std::vector<ThreadStart>& earlier, const RealisticOptions& options,
                 GenMessage& message) {
  const std::string& userName = options.userName;
  // A conference's first message always starts a topic because there is nothing to reply to; later
  // ones do so 40% of the time.
  if (earlier.empty() || random.Percent(40)) {
    message.subject = TopicSubject(random);
    // Subjects of mailing lists and network echoes run past the header's 25 characters.
    if (options.extended && random.Percent(40)) message.subject += ", as " + PersonName(random) + " asked at the last meeting";
    // The draws are nested: 8% go to the user, and of the rest 75% go to "All", about 69% overall,
    // and the others to a random person.
    message.to = random.Percent(8) ? userName : (random.Percent(75) ? "All" : PersonName(random));
    return;
  }
  const ThreadStart& original = earlier[random.Next() % earlier.size()];
  // rfind at position 0 tests for a "Re: " prefix, so replies to replies keep a single one.
  message.subject = original.subject.rfind("Re: ", 0) == 0 ? original.subject : "Re: " + original.subject;
  message.to = original.from;
  message.referTo = original.number;
  // The quote covers at most the first three body lines, skipping blank ones among them and
  // cutting each to 70 characters; "John Smith" gives the prefix " JS> ".
  std::string prefix = " " + Initials(original.from) + "> ";
  message.lines.push_back("Quoting " + original.from + ":");
  for (size_t i = 0; i < original.lines.size() && i < 3; ++i) {
    if (!original.lines[i].empty()) message.lines.push_back(prefix + original.lines[i].substr(0, 70));
  }
  message.lines.push_back("");
}

void AddConferenceMessages(VariantRandom& random, const RealisticOptions& options, int conference, int count,
                           int totalMessages, int32_t& number, std::vector<GenMessage>& messages) {
  std::vector<ThreadStart> earlier;
  for (int i = 0; i < count; ++i) {
    GenMessage message;
    message.conference = conference;
    // number is shared by reference across conferences, so numbers keep rising over the whole
    // packet, skipping one 10% of the time.
    message.number = number;
    number += random.Percent(10) ? 2 : 1;
    int position = static_cast<int>(messages.size());
    // position counts messages across all conferences, so with 200 messages position 0 gives 30,
    // position 100 gives 30 - 15 = 15 and the last gives 30 - 29 = 1; later conferences therefore
    // hold later dates.
    message.date = MessageDate(30 - 30 * position / (totalMessages > 0 ? totalMessages : 1));
    message.time = TwoDigits(random.Between(0, 23)) + ":" + TwoDigits(random.Between(0, 59));
    // The user's own messages draw replies addressed to the user.
    message.from = random.Percent(4) ? options.userName : PersonName(random);
    ChooseTopic(random, earlier, options, message);
    if (random.Percent(3)) message.status = '*';
    // Taken after ChooseTopic has added any quote, so the remembered lines exclude it and a reply
    // never quotes a quote.
    size_t bodyStart = message.lines.size();
    AddBody(random, message);
    AddSignature(random, message);
    ThreadStart start{message.from, message.subject, message.number,
                      std::vector<std::string>(message.lines.begin() + static_cast<long>(bodyStart), message.lines.end())};
    earlier.push_back(std::move(start));
    // Only the 20 most recent messages of the conference stay eligible as reply targets.
    if (earlier.size() > 20) earlier.erase(earlier.begin());
    messages.push_back(std::move(message));
  }
}

// A welcome screen as boards draw them: a CP437 double-line box between shaded edges, in colour.
std::string WelcomeScreen(const std::string& userName) {
  // Each row fills 44 columns between the side borders with a space, the text and padding; min
  // keeps the padding count from going negative, so text over 43 characters widens its row
  // instead.
  const size_t inside = 44;
  const std::string left = Ansi("0;34") + "\xB0\xB1\xB2" + Ansi("1;36");
  const std::string right = Ansi("0;34") + "\xB2\xB1\xB0";
  auto row = [&](const std::string& colour, const std::string& text) {
    std::string padded = " " + text + std::string(inside - 1 - std::min(text.size(), inside - 1), ' ');
    return left + "\xBA" + Ansi(colour) + padded + Ansi("1;36") + "\xBA" + right;
  };
  // ESC, "[2J" clears the screen before the box is drawn.
  return CrLfLines({std::string(1, kEsc) + "[2J",
                    left + "\xC9" + std::string(inside, '\xCD') + "\xBB" + right,
                    row("1;33", "     Welcome to the Generated Board!"),
                    row("0;37", ""),
                    row("0;32", "Calls today: 42        Nodes on line: 2"),
                    row("0;37", "Enjoy your mail, " + userName + "."),
                    left + "\xC8" + std::string(inside, '\xCD') + "\xBC" + right + Ansi("0")});
}

std::vector<GenFile> BoardFiles(const RealisticOptions& options) {
  std::vector<GenFile> files;
  // These names must match the welcome, news and goodbye file names set in RealisticPacket.
  files.push_back({"WELCOME", WelcomeScreen(options.userName)});
  files.push_back({"NEWS", CrLfLines({Ansi("1;32") + "Board news" + Ansi("0"), "", "The new modem is on line 2.",
                                      "Offline mail is now packed every night."})});
  files.push_back({"GOODBYE", CrLfLines({Ansi("1;35") + "Thanks for calling!" + Ansi("0"), "Come back soon."})});
  files.push_back({"BLT-0.1", CrLfLines({"Bulletin 1: board rules", "", "Be polite. No flames in General."})});
  files.push_back({"BLT-0.2", CrLfLines({"Bulletin 2: file areas", "", "Uploads go to area 1."})});
  files.push_back({"NEWFILES.DAT", CrLfLines({"New files since your last call:", "",
                                              "QWKGEN.ZIP    12345  01-14-26  Packet generator",
                                              "GAMES.ZIP     99999  01-13-26  Some door games"})});
  // DOOR.ID is left out entirely when doorId is false.
  if (options.doorId) {
    files.push_back({"DOOR.ID", CrLfLines({"DOOR = QWKGEN", "VERSION = 1.0", "SYSTEM = Generated Board 1.0",
                                           "CONTROLNAME = QWKGEN", "CONTROLTYPE = ADD", "CONTROLTYPE = DROP",
                                           "CONTROLTYPE = REQUEST", "RECEIPT"})});
  }
  return files;
}

// HEADERS.DAT and QWKE lines, and a first message in UTF-8 with LF line ends.
void AddExtensions(PacketDescription& description) {
  description.headersFile = true;
  description.qwkeLines = true;
  // With no messages, only the two flags are set.
  if (description.messages.empty()) return;
  // This is the first message in the list, always a new topic because it opens its conference; it
  // keeps its sender, recipient, number and date, but its subject and lines are replaced.
  GenMessage& first = description.messages.front();
  first.utf8 = true;
  first.subject = "Caf\xC3\xA9 au lait and \xE6\x97\xA5\xE6\x9C\xAC tea at the next board meeting";
  first.lines = {"The caf\xC3\xA9 next door serves tea from \xE6\x97\xA5\xE6\x9C\xAC (Japan).",
                 "Its owner wrote \xE3\x81\x93\xE3\x82\x93\xE3\x81\xAB\xE3\x81\xA1\xE3\x81\xAF on the board.", "",
                 "--- qwkgen 1.0"};
}

}  // namespace

PacketDescription RealisticPacket(const RealisticOptions& options) {
  VariantRandom random(options.variant);
  PacketDescription description;
  description.boardName = "Generated Board";
  description.boardId = options.boardId;
  description.userName = options.userName;
  description.sysop = PersonName(random);
  description.indexFiles = options.indexFiles;
  description.conferences = MakeConferences(random, options.conferences);
  // counts has options.conferences entries, as the conference list does, so counts[i] belongs to
  // conferences[i].
  std::vector<int> counts = SpreadMessages(random, options.messages, options.conferences);
  // The first message number lies between 1000 and 5000 and keeps growing through every
  // conference.
  int32_t number = random.Between(1000, 5000);
  for (size_t i = 0; i < description.conferences.size(); ++i) {
    AddConferenceMessages(random, options, description.conferences[i].number, counts[i], options.messages, number,
                          description.messages);
  }
  description.welcomeFile = "WELCOME";
  description.newsFile = "NEWS";
  description.goodbyeFile = "GOODBYE";
  description.extraFiles = BoardFiles(options);
  if (options.extended) AddExtensions(description);
  return description;
}

}  // namespace qwkgen
