// Taglines: the tear line and the tagline line that end every stored part, the tagline a
// new message is offered, how the offered tagline moves on, and remembering used ones.
#pragma once
#include <string>
#include <vector>

#include "reading/pick_list.h"
#include "replies/compose_buffer.h"

namespace replies {

// ENABLETAGS values.
constexpr uint8_t kTaglinesOff = 1;
constexpr uint8_t kTaglinesSequential = 2;
constexpr uint8_t kTaglinesRandom = 3;
constexpr uint8_t kTaglinesSticky = 4;

constexpr char kTaglineMarker = '\xFE';
constexpr char kFidoTaglineMarker = '*';
constexpr char kJhMark = '\xFA';

bool TaglinesOn();

// "---", or the empty line with FIDOTAGS.
std::string TearLine();

// The program's identification in front of every tagline, at most 22 characters, with its
// second and next-to-last characters the tagline marker (0xFE, '*' with FIDOTAGS).
std::string IdentificationText();

// The tagline list (TAGLINES.QX) when loaded; tests may put another in its place.
reading::PickList* TaglineList();
void UseTaglineList(reading::PickList* list);

// The tagline a new message gets: the list's entry at its position, when taglines are on.
std::string TaglineChoice();

// Moves the offered tagline on after a stored message, as ENABLETAGS says.
void AdvanceTagline();

// The identification text (its first '.' as 0xFA for a tagline of the tagline program)
// followed by the buffer's tagline with its macros expanded.
std::string TaglineLine(const ComposeBuffer& buffer);

// The lines end in the tear line and a tagline line (a line that starts with the
// identification text, its first '.' possibly the tagline program's mark).
bool EndsInTagline(const std::vector<std::string>& lines);

// Adds a tagline typed by hand to the list unless it is there already.
void RememberTagline(const ComposeBuffer& buffer);

}  // namespace replies
