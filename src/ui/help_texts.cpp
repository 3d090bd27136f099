/*
 * Holds the text for each help context in one static array whose position is the context number,
 * read through HelpText. Most entries begin with a title line; '\n' ends a line, and a form feed
 * separates the pages of longer texts, whose later pages start with their own titles. Slot 0 is
 * nullptr so that context numbers index the array directly. Because the position is the number,
 * inserting a text anywhere but at the end moves every later context onto the wrong text.
 */
#include "ui/help_texts.h"

namespace ui {

namespace {

// Index 0 is unused; contexts 1..99 follow.
const char* const kHelpTexts[] = {
    nullptr,
    "Welcome to ORVO, the offline QWK mail reader.\n"
    "\n"
    "ORVO opens the mail packets your board prepares, lets you\n"
    "read and search the messages of every conference, and\n"
    "collects your replies in a reply packet (.REP) that you\n"
    "upload on your next call.\n"
    "\n"
    "Start in the Packet window: pick a packet and press Enter.\n"
    "The Read menu then offers the bulletins, the news, the\n"
    "mail and the list of new files of that packet.\n"
    "\n"
    "Replies are written with ORVE, the reply editor, or with\n"
    "the editor named in the configuration (Alt-C).\n"
    "\n"
    "PgDn shows the next page of this help.\f"
    "Menus: the arrow keys move the highlight; Enter, Space,\n"
    "'+' or '=' choose; F10 counts as Enter; Esc backs up.\n"
    "A highlighted letter chooses its item at once.\n"
    "\n"
    "Keys of the Packet window:\n"
    "\n"
    "Alt-D Delete this packet      Alt-E Enter a message\n"
    "Alt-N Reread the directory    Alt-O Order (sort) packets\n"
    "Alt-R Rename this packet      Alt-U Mark packet as unread\n"
    "\n"
    "A letter or digit jumps to the next entry starting with it.\n"
    "Enter on a packet opens it; on a directory it lists it.\f"
    "Keys available anywhere:\n"
    "\n"
    "F1    Context related help F2    Call pick list if available\n"
    "Alt-C Configure ORVO       Alt-F Find (item in pick list)\n"
    "Alt-S Shell (command line) Alt-P Edit ORVO's Pick Lists\n"
    "Alt-V View a file          Alt-X Quick exit from ORVO\n"
    "ESC   Back up out of menus Ctrl-Home See under window\n"
    "\n"
    "Mouse: the left button accepts a selection, the right one\n"
    "backs up (same as Esc), the middle one calls the help.",
    "Choose the packet for the new message.\n"
    "\n"
    "The new message is stored in the reply packet of the board\n"
    "you choose here. Move the highlight to the packet of that\n"
    "board and press Enter, or Esc to cancel.",
    "BBS ID\n"
    "\n"
    "Type the board's identification: the base name of its\n"
    "packets (MYBBS for MYBBS.QWK). It names the reply packet\n"
    "MYBBS.REP that will hold your message. Esc cancels.",
    "User name\n"
    "\n"
    "Type your name as the board knows you. It is used as the\n"
    "sender of the new message. Esc cancels.",
    "Packer\n"
    "\n"
    "Choose the archiver that packs the new reply packet:\n"
    "ZIP, ARC, LZH or ARJ. The command lines are set on the\n"
    "Packers screen of the configuration (Alt-C).",
    "Rename packet\n"
    "\n"
    "Type the new name of the packet file. Use a name that\n"
    "tells you which day or which board it came from; the\n"
    "board identification inside the packet does not change.",
    "Packet sort\n"
    "\n"
    "Choose how the Packet window lists the packets:\n"
    "None keeps the order of the directory, Name sorts by file\n"
    "name and Date puts the newest packets first.",
    "View a file\n"
    "\n"
    "Type the name of a text file to view it in the file\n"
    "viewer, or press F2 to pick a name from the Save Files\n"
    "pick list. Enter shows the file, Esc cancels.",
    "File viewer\n"
    "\n"
    "The arrow keys, PgUp, PgDn, Home and End scroll the text.\n"
    "\n"
    "F, / Find a string in the file\n"
    "L    Find last (previous) occurrence of string\n"
    "N    Find next occurrence of string\n"
    "S    Save this file  } only bulletins, news\n"
    "P    Print this file } and new files\n"
    "Space at the end, Enter, ESC  Close the viewer",
    "Find text\n"
    "\n"
    "Type the text to look for in the file; case does not\n"
    "matter. Enter searches from the first line; afterwards\n"
    "N finds the next occurrence, L the previous one.",
    "Save file\n"
    "\n"
    "Type the name of the file to save the text to, or press\n"
    "F2 to pick one from the Save Files pick list. The text is\n"
    "added at the end of an existing file; a name without a\n"
    "directory is taken from the configuration directory, one\n"
    "with a directory (notes/x.txt) from where ORVO started,\n"
    "and ~/ is your home directory.",
    "Bulletins\n"
    "\n"
    "Lists the bulletins (BLT files) of the packet. Choose one\n"
    "to read it in the file viewer. Shown in brackets when the\n"
    "packet holds no bulletins.",
    "News\n"
    "\n"
    "Shows the board's news file in the file viewer. Shown in\n"
    "brackets when the packet holds no news.",
    "Mail\n"
    "\n"
    "Reads the messages of the packet: the conference window\n"
    "opens first; choose a conference to read its messages.",
    "Files\n"
    "\n"
    "Shows the list of new files of the board (NEWFILES.DAT)\n"
    "in the file viewer. Shown in brackets when the packet has\n"
    "no such list.",
    "Exit\n"
    "\n"
    "Leaves the packet. Your replies are packed into the reply\n"
    "packet and the bookmarks are saved.",
    "Bulletins\n"
    "\n"
    "Choose a bulletin with the arrow keys and press Enter to\n"
    "read it. Esc returns to the Read menu.",
    "Conference window\n"
    "\n"
    "A       Add this conference (door command)\n"
    "C       Catch up: mark the whole conference read\n"
    "D       Drop this conference\n"
    "E       Enter a new message in this conference\n"
    "F, /    Find text in all conferences\n"
    "G, -    Go to the last message of the conference\n"
    "I, Ins  Index of the conference's messages\n"
    "N       Find next occurrence\n"
    "O       Order (sort) the conferences\n"
    "R       Reset the pointer of the conference\n"
    "H       Hide or show the conferences without messages\n"
    "Enter   Read the conference\n"
    "Tab     Next conference with unread messages\n"
    "ESC     Leave the conference window\n"
    "\n"
    "Beside each name: its unread and total messages (12/345).",
    "Conference sort\n"
    "\n"
    "Choose the order of the conference window: by number,\n"
    "by name or by the number of messages.",
    "Reset pointer\n"
    "\n"
    "Sets the conference's last read message, so that the\n"
    "messages after it count as new again.",
    "Message window (page 1)\n"
    "\n"
    "A, Ctrl-A  Animate message (ANSI), slowly or at once\n"
    "B          Bulk mark messages\n"
    "E          Enter a new message\n"
    "F, /       Find text in this conference\n"
    "G, -       Previous message\n"
    "H          Help\n"
    "I, Ins, F2 Message index\n"
    "J, ESC     Jump to the conference window\n"
    "L          Find previous occurrence\n"
    "M          Mark message\n"
    "N          Find next occurrence\n"
    "O          Order (sort) messages\f"
    "Message window (page 2)\n"
    "\n"
    "P          Print message\n"
    "Q          Request the attachment\n"
    "R          Reply to message\n"
    "S          Save message\n"
    "T          Steal the tagline\n"
    "U          Mark the message unread\n"
    "V          View the hidden lines\n"
    "W          Forward the message\n"
    "Z          Zip to your reply\n"
    "Alt-T      Tagline pick list\n"
    "Ctrl-PgDn  Skip the rest of the thread\n"
    "Ctrl-PgUp  Start of the previous thread\n"
    "Enter, +, = Next message (Space at the end of the text)\n"
    "Alt-X      Quick exit",
    "Reply window\n"
    "\n"
    "A, Ctrl-A  Animate reply (ANSI), slowly or at once\n"
    "B          Bulk mark replies\n"
    "E, R       Edit this reply\n"
    "F, /       Find text in the replies\n"
    "G, -       Previous reply\n"
    "I, Ins, F2 Reply index\n"
    "J, ESC     Jump to the conference window\n"
    "K          Kill this reply\n"
    "L          Find previous occurrence\n"
    "M          Mark reply\n"
    "N          Find next occurrence\n"
    "O          Order (sort) replies\f"
    "Reply window (page 2)\n"
    "\n"
    "H          Help\n"
    "P          Print reply\n"
    "S          Save reply\n"
    "T          Steal the tagline\n"
    "W          Forward the reply\n"
    "Z          Zip to the original message\n"
    "Alt-T      Tagline pick list\n"
    "Ctrl-PgDn  Skip the rest of the thread\n"
    "Ctrl-PgUp  Start of the previous thread\n"
    "Enter, +, = Next reply (Space at the end of the text)",
    "From\n"
    "\n"
    "The sender of the message: your name as the board knows\n"
    "it. The first typed character replaces the old text.",
    "To\n"
    "\n"
    "Whom the message is for; ALL for everyone. F2 picks a\n"
    "name from the To pick list.",
    "Subject\n"
    "\n"
    "The subject of the message. F2 picks one from the\n"
    "Subject pick list.",
    "Conference\n"
    "\n"
    "The number of the conference the message goes to. F2\n"
    "lists the conferences to choose from.",
    "Private\n"
    "\n"
    "Yes makes the message private: only the addressee may\n"
    "read it. Y, N or Space change it; F2 offers a menu.",
    "Silicon copies\n"
    "\n"
    "Yes sends copies of the message to other people or\n"
    "conferences; their list is asked for when you save.",
    "Return receipt\n"
    "\n"
    "Yes asks the board to tell you when the addressee has\n"
    "read the message. Offered only when the mail door can do it.",
    "Tagline\n"
    "\n"
    "The one-line saying added at the end of the message. F2\n"
    "picks one from the tagline pick list; Space as the first\n"
    "key steps through the list.",
    "Silicon copy name\n"
    "\n"
    "The name that receives a copy of the message. F2 picks a\n"
    "name from the To pick list. Enter or Tab moves to the\n"
    "conference; F10 accepts the list.",
    "Silicon copy conference\n"
    "\n"
    "The conference the copy goes to. F2 lists the\n"
    "conferences. F10 accepts the list, Esc leaves it.",
    "Message index\n"
    "\n"
    "B       Bulk mark messages\n"
    "M       Mark or unmark the message\n"
    "O       Order (sort) messages\n"
    "P       Print the message\n"
    "S       Save the message\n"
    "U       Mark the message unread\n"
    "Tab     Next unread message\n"
    "Enter   Read the message\n"
    "ESC     Back to the message\n"
    "\n"
    "A * before the number marks a message you have read.",
    "Reply index\n"
    "\n"
    "B       Bulk mark replies\n"
    "K       Kill the reply\n"
    "M       Mark or unmark the reply\n"
    "O       Order (sort) replies\n"
    "P       Print the reply\n"
    "S       Save the reply\n"
    "Enter   Read the reply\n"
    "ESC     Back to the reply",
    "Bulk marking\n"
    "\n"
    "Marks many messages of the conference at once: all of\n"
    "them, those to or from a user, those whose subject holds\n"
    "a text, or clears every mark.",
    "Bulk marking match\n"
    "\n"
    "Type the name or the text to match. Names must match\n"
    "exactly; a subject text may occur anywhere in the subject.",
    "Save or print\n"
    "\n"
    "Type the file to save the message to, or a printer name\n"
    "such as PRN. F2 picks from the Save Files pick list.\n"
    "A name without a directory is taken from the\n"
    "configuration directory, one with a directory\n"
    "(notes/x.txt) from where ORVO started; ~/ is your home\n"
    "directory. Nothing is written into the work directory.",
    "Find text\n"
    "\n"
    "Type the text to look for in the messages; case does not\n"
    "matter. F2 picks a text from the Find pick list.",
    "Steal tagline\n"
    "\n"
    "The tagline of the message, ready to be added to your\n"
    "tagline list. Edit it if you like; Enter adds it.",
    "Message sort\n"
    "\n"
    "Sort the messages of this conference once: by number,\n"
    "sender, addressee or subject. The CONFSORT setting stays\n"
    "as it is.",
    "Find in list\n"
    "\n"
    "Type the text to find in the list. Alt-N finds the next\n"
    "item holding it, Alt-L the previous one.",
    "Pick list\n"
    "\n"
    "Alt-A  Add a new item to the pick list\n"
    "Alt-D  Delete the highlighted item\n"
    "Alt-E  Edit the highlighted item\n"
    "Alt-F  Find a string within the pick list\n"
    "Alt-L  Find last (previous) occurrence of Alt-F\n"
    "       string\n"
    "Alt-N  Find next occurrence of Alt-F string\n"
    "Enter  Take the highlighted item\n"
    "ESC    Leave the pick list",
    "Pick list item\n"
    "\n"
    "Edit the text of the item. Enter stores it, Esc leaves\n"
    "it as it was.",
    "Configuration: Directories\n"
    "\n"
    "Where ORVO finds packets, puts reply packets and works.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: General\n"
    "\n"
    "Memory swapping, mouse, sort orders and printer codes.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Toggles\n"
    "\n"
    "Preferences that are simply on or off.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Editor\n"
    "\n"
    "The reply editor and the files it is handed.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Replies\n"
    "\n"
    "Editing order, quoting and taglines of replies.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Packers\n"
    "\n"
    "The archiver commands for each kind of packet.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Colors\n"
    "\n"
    "The colours of windows, text and the status line.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Message header colors\n"
    "\n"
    "The colours of the message header.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "Configuration: Function keys\n"
    "\n"
    "Commands for the keys F3 to F9.\n"
    "\n"
    "Press Enter or the screen's initial to open it. F10 saves\n"
    "the configuration; Esc leaves without saving.",
    "EDITOR\n"
    "\n"
    "The command line that runs your editor for replies (up to\n"
    "255 characters; the field scrolls). ORVE is the editor\n"
    "that comes with ORVO. Left empty, ORVO runs $VISUAL, else\n"
    "$EDITOR, else ORVE. The reply file's name is added at the\n"
    "end, or where a blank and ! stand.",
    "WORK\n"
    "\n"
    "The work directory where packets are unpacked while you\n"
    "read them. It is emptied whenever a packet is opened and\n"
    "when ORVO ends, so it must not be a directory that holds\n"
    "your own files or packets. A relative path is taken from\n"
    "the directory ORVO was started in; ~/ is your home\n"
    "directory.",
    "QWK\n"
    "\n"
    "The directory that holds your mail packets. A relative\n"
    "path is taken from the work directory, so ../ is the\n"
    "directory ORVO was started in; ~/ is your home directory.",
    "REP\n"
    "\n"
    "The directory where reply packets are put for upload;\n"
    "empty for the packet directory. F10 makes it when it is\n"
    "missing. A relative path is taken from the work\n"
    "directory; ~/ is your home directory.",
    "SWAP\n"
    "\n"
    "Yes lets ORVO make room in memory before it runs another\n"
    "program. It has no effect on Linux.",
    "SWAPXMSEMS\n"
    "\n"
    "Yes allows swapping to extended or expanded memory.\n"
    "It has no effect on Linux.",
    "CLEARSHELL\n"
    "\n"
    "Yes clears the screen before a shell or program runs.",
    "RENAME\n"
    "\n"
    "Yes asks for a new name for each packet after reading.",
    "MOUSE\n"
    "\n"
    "Yes uses the mouse when one is present.",
    "LEFTYMOUSE\n"
    "\n"
    "Yes swaps the left and right mouse buttons.",
    "SCROLLBARS\n"
    "\n"
    "Yes shows scroll bars on lists even without a mouse.",
    "STUPID\n"
    "\n"
    "Yes lets windows open with a growing animation and tones.",
    "SNOW\n"
    "\n"
    "Yes avoids snow on old CGA screens. It has no effect on\n"
    "Linux.",
    "ENABLETAGS\n"
    "\n"
    "How taglines are chosen for replies: off, one after the\n"
    "other, at random, or the same one every time.",
    "FIDOTAGS\n"
    "\n"
    "Yes writes taglines the FidoNet way, without a tear line.",
    "MESSAGEBOX\n"
    "\n"
    "Yes draws a frame around the message window.",
    "PERSONALBEEP\n"
    "\n"
    "Yes beeps when a message addressed to you is shown.",
    "REPLYHEADER\n"
    "\n"
    "Yes writes a short header into the quoted text that\n"
    "names the writer of the message you reply to.",
    "HDRTOFROM\n"
    "\n"
    "Yes shows the addressee before the sender in headers.",
    "READAGAIN\n"
    "\n"
    "Yes shows messages already read when you read again.",
    "BOOKMARKS\n"
    "\n"
    "Yes remembers which messages you have read in a packet.",
    "REPEDIT\n"
    "\n"
    "When the reply header form is shown: before editing,\n"
    "after editing, or both.",
    "QSTYLE\n"
    "\n"
    "How much of a message is quoted in a reply: none, a\n"
    "single line, or all of it.",
    "PACKETSORT\n"
    "\n"
    "The order of the Packet window: none, name or date.",
    "CONFWSORT\n"
    "\n"
    "The order of the conference window: number, name or the\n"
    "number of messages.",
    "CONFSORT\n"
    "\n"
    "The order of the messages: thread, number, sender,\n"
    "addressee or subject.",
    "Colors\n"
    "\n"
    "Space or F2 opens the colour picker for the highlighted\n"
    "item; B toggles blinking; Alt-D offers the default colours\n"
    "for a colour or a monochrome screen. A click on the sample\n"
    "chooses the item that paints it.",
    "Colour picker\n"
    "\n"
    "Left and Right change the foreground, Up and Down the\n"
    "background. Enter takes the colour, Esc keeps the old one.",
    "Default colours\n"
    "\n"
    "Choose Color or Monochrome to set every colour to the\n"
    "defaults for that kind of screen.",
    "Function keys\n"
    "\n"
    "A command for each of the keys F3 to F9. A shell command is\n"
    "run as typed; SAVE file saves the current message to the\n"
    "file; VIEW file shows the file. Macros such as @DATE@ are\n"
    "expanded.",
    "QSTRING\n"
    "\n"
    "The characters put before each quoted line, such as >.",
    "UNZIP\n"
    "\n"
    "The command that unpacks ZIP packets.\n"
    "The ! marks where the file names go.\n"
    "Left empty, ORVO unpacks ZIP packets itself\n"
    "(shown as (built-in)); it reads stored and\n"
    "deflated members. Set a command such as\n"
    "unzip -o -j -qq -P \"\" ! for other ZIP forms.",
    "ZIP\n"
    "\n"
    "The command that packs ZIP reply packets.\n"
    "The ! marks where the file names go.",
    "UNARC\n"
    "\n"
    "The command that unpacks ARC packets.\n"
    "The ! marks where the file names go.",
    "ARC\n"
    "\n"
    "The command that packs ARC reply packets.\n"
    "The ! marks where the file names go.",
    "UNLZH\n"
    "\n"
    "The command that unpacks LZH packets.\n"
    "The ! marks where the file names go.",
    "LZH\n"
    "\n"
    "The command that packs LZH reply packets.\n"
    "The ! marks where the file names go.",
    "UNARJ\n"
    "\n"
    "The command that unpacks ARJ packets.\n"
    "The ! marks where the file names go.",
    "ARJ\n"
    "\n"
    "The command that packs ARJ reply packets.\n"
    "The ! marks where the file names go.",
    "SWAPDRIVE\n"
    "\n"
    "The drive for the swap file. It has no effect on Linux,\n"
    "where only a blank is taken.",
    "QUOTEDFILE\n"
    "\n"
    "The file that holds the quoted message for the editor. A\n"
    "name without a directory is in the work directory;\n"
    "~/ is your home directory.",
    "REPLYFILE\n"
    "\n"
    "The file the editor writes the reply to. A name without\n"
    "a directory is in the work directory;\n"
    "~/ is your home directory.",
    "PREPRINT\n"
    "\n"
    "Codes sent to the printer before a message; ^L stands for\n"
    "a control character, ^^ for a caret.",
    "POSTPRINT\n"
    "\n"
    "Codes sent to the printer after a message; ^L ejects the\n"
    "page.",
    "Pick lists\n"
    "\n"
    "Choose the pick list to edit: taglines, names, subjects,\n"
    "find texts, save files or the twit list.",
    "SHOWEMPTY\n"
    "\n"
    "Yes lists every conference in the conference window, also\n"
    "those without messages or replies; No hides those. H in\n"
    "the conference window turns it on or off as well. Choosing\n"
    "where a new message goes always lists every conference.",
    "PRINTCOMMAND\n"
    "\n"
    "The program a printed message is piped into: a program on\n"
    "PATH and its arguments, such as lpr -P laser. It runs\n"
    "without a shell. The default is lpr.",
};

}  // namespace

// The bounds come from the array's own size, so appending a text makes the next context valid with
// no other change. Context 0, negative numbers and numbers past the last text all give nullptr,
// which the caller has to handle.
const char* HelpText(int context) {
  // sizeof array / sizeof element counts the entries including slot 0, so a context equal to that
  // count is one past the end and is refused.
  if (context < 1 || context >= static_cast<int>(sizeof kHelpTexts / sizeof kHelpTexts[0])) return nullptr;
  // Within range every entry is a string literal with static storage, so the returned pointer
  // stays valid for the whole run and is never to be freed.
  return kHelpTexts[context];
}

}  // namespace ui
