// Following a reply to its original: `<` goes to the message whose number is the shown
// message's Refer# in the same conference, `>` comes back the way `<` went.
#pragma once

namespace reading {

// `<`: goes to the original of the current message, remembering the way back; says so
// when the message refers to none or its original is not in the packet.
void FollowToOriginal();

// `>`: back to the message the last `<` left; says so when there is none.
void BackFromOriginal();

// Forgets the way back (a new reading of the packet starts without one).
void ForgetWayBack();

}  // namespace reading
