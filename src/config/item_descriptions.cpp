/*
 * Keeps the configuration window's item descriptions in one byte table built at compile time and
 * gives each back as plain text by item number. BuildTable lays the texts out in the form the
 * header describes and scrambles each text's characters with its own index as key, so the program
 * holds only the scrambled table. ItemDescription maps an item number to a text index, reads that
 * text's offset and length from the table, and scrambles a copy again with the same index to get
 * the plain text back.
 */
#include "config/item_descriptions.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "config/config_items.h"
#include "ui/scramble.h"

namespace config {

namespace {

// Only read while the scrambled table is built at compile time; never stored as such.
constexpr std::array<std::string_view, kDescriptionCount> kPlainDescriptions = {
    "Directory where ORVO looks for your QWK mail packets",
    "Directory for your REP reply packets (empty: the QWK directory)",
    "Directory where a packet is unpacked while you read it",
    "Swap ORVO out of memory while programs run (no effect on Linux)",
    "Swap to extended or expanded memory (no effect on Linux)",
    "Drive for the swap file (no effect on Linux: leave it blank)",
    "Use the mouse when one is present",
    "Exchange the left and right mouse buttons",
    "Show scroll bars on list windows even without a mouse",
    "Open windows with an exploding animation and rising tones",
    "Order of the packet list when ORVO starts",
    "Order of the conference window when it opens",
    "Order of the messages in each conference",
    "Text sent to the printer before printing (^X for control keys)",
    "Text sent to the printer after printing (^L is a form feed)",
    "Offer to rename a packet after you have read it",
    "Snow checking for old CGA display adapters (no effect on Linux)",
    "Draw a frame around the message window",
    "Beep when a message addressed to you is shown",
    "Show To before From in message headers and lists",
    "Stop at messages already read when walking through messages",
    "Remember where you were in each packet (*.QXB files)",
    "Your reply editor's command line (empty: $VISUAL or $EDITOR)",
    "File into which the quoted original message is written",
    "File from which the finished reply text is taken",
    "Clear the screen before the editor or a shell runs",
    "When the reply header form is shown",
    "How much of the original message is quoted in a reply",
    "Characters put in front of every quoted line",
    "Put a line naming the original message above the quote",
    "How taglines are chosen for your replies",
    "Fido-style taglines: no tear line, '*' marks",
    "ZIP unpacker command ('!' is the file name); empty: the built-in one",
    "Command that packs a reply packet as ZIP ('!' is the file name)",
    "Command that unpacks an ARC packet ('!' is the file name)",
    "Command that packs a reply packet as ARC ('!' is the file name)",
    "Command that unpacks an LZH packet ('!' is the file name)",
    "Command that packs a reply packet as LZH ('!' is the file name)",
    "Command that unpacks an ARJ packet ('!' is the file name)",
    "Command that packs a reply packet as ARJ ('!' is the file name)",
    "Color of the message text",
    "Color of quoted lines in a message",
    "Color of the message header area",
    "Color of the inside of windows",
    "Color of window frames",
    "Color of window titles",
    "Color of scroll bars",
    "Color of mouse and key buttons",
    "Color of the highlight bar and hot letters",
    "Color of fields that are not being edited",
    "Color of the field being edited",
    "Color of message boxes and questions",
    "Color of the help window",
    "Color of the status line",
    "Color of the message date in the header",
    "Color of the sender in the header",
    "Color of the addressee in the header",
    "Color of the subject in the header",
    "Color of the message number in the header",
    "Color of the reference number in the header",
    "Color of the received flag in the header",
    "Color of the private flag in the header",
    "Color of the conference in the header",
    "Color of the read, replied, marked and saved flags",
    "Color of the message's running number and the message count",
    "Command run by this function key (SAVE file, VIEW file or a program)",
    "List conferences without messages in the conference window (H)",
    "Program a printed message is piped into, with its arguments",
};

// Counts the bytes needed: the 2-byte count, a 2-byte offset per text, and a length byte plus the
// characters of each text. With 68 texts the header alone is 2 + 136 = 138 bytes, so the first
// text starts at offset 138. Offsets are kept in 16 bits and lengths in 8, so the table has to
// stay under 65536 bytes and each text under 256 characters.
constexpr size_t TableSize() {
  size_t size = 2 + 2 * kPlainDescriptions.size();
  for (std::string_view text : kPlainDescriptions) size += 1 + text.size();
  return size;
}

// Stores the value low byte first; any bits above the lowest 16 are dropped.
constexpr void PutWord(std::array<uint8_t, TableSize()>& table, size_t at, size_t value) {
  table[at] = static_cast<uint8_t>(value & 0xFF);
  table[at + 1] = static_cast<uint8_t>(value >> 8);
}

constexpr std::array<uint8_t, TableSize()> BuildTable() {
  std::array<uint8_t, TableSize()> table{};
  PutWord(table, 0, kPlainDescriptions.size());
  // The texts follow the offset table, and at moves past each length byte and its characters.
  size_t at = 2 + 2 * kPlainDescriptions.size();
  for (size_t i = 0; i < kPlainDescriptions.size(); ++i) {
    const std::string_view text = kPlainDescriptions[i];
    PutWord(table, 2 + 2 * i, at);
    table[at] = static_cast<uint8_t>(text.size());
    for (size_t k = 0; k < text.size(); ++k) table[at + 1 + k] = static_cast<uint8_t>(text[k]);
    // Only the characters are scrambled; the length byte stays plain, so ItemDescription can read
    // it without unscrambling.
    ui::ScrambleBytes(table.data() + at + 1, text.size(), static_cast<int>(i));
    at += 1 + text.size();
  }
  return table;
}

constexpr std::array<uint8_t, TableSize()> kItemDescriptions = BuildTable();

// Reads back a 16-bit value in the low-byte-first order that PutWord wrote.
size_t WordAt(size_t at) { return kItemDescriptions[at] | static_cast<size_t>(kItemDescriptions[at + 1]) << 8; }

}  // namespace

std::string ItemDescription(int itemNumber) {
  constexpr int kFirstAfterFunctionKeys = 72;
  // A negative or too-large number gives an empty text instead of reading outside the table.
  if (itemNumber < 0 || itemNumber >= kItemCount) return {};
  // Example: item 10 is text 10; items 65 to 71 all give text 65; item 72 gives 72 - 72 + 65 + 1 =
  // 66, and item 73 gives 67, the last text.
  const int index = itemNumber < kFunctionKeyDescription     ? itemNumber
                    : itemNumber < kFirstAfterFunctionKeys ? kFunctionKeyDescription
                                                           : itemNumber - kFirstAfterFunctionKeys + kFunctionKeyDescription + 1;
  // The offset table starts after the 2-byte count, with two bytes per text.
  const size_t at = WordAt(2 + 2 * static_cast<size_t>(index));
  const size_t length = kItemDescriptions[at];
  std::string text(reinterpret_cast<const char*>(kItemDescriptions.data()) + at + 1, length);
  // Unscrambles the copy with the same key that BuildTable used for this text; the table itself is
  // never changed.
  ui::ScrambleBytes(text.data(), text.size(), index);
  return text;
}

}  // namespace config
