// Where reading starts in a packet just opened.
#pragma once
#include <cstdint>

namespace flow {

// Makes CurrentConference the saved one (a table index; -1 is Personal), or the next
// conference with messages after it; past the end of the table, index 0. Every list's
// position becomes 0, then the current one's the saved position, kept inside its
// messages. A saved index outside the table counts as Personal.
void ChooseCurrentConference(int savedConference, uint16_t savedPosition);

}  // namespace flow
