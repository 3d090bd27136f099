/*
 * Keeps the controlling terminal in file-scope globals so that normal calls, signal handlers and
 * the atexit hook share one state: g_active tells whether raw mode and the program's screen are in
 * force, g_mouse whether mouse reporting is wanted, and g_takenBack counts how often the terminal
 * was taken. Open opens /dev/tty, saves its modes, derives the raw modes, makes a non-blocking
 * wake pipe, reads the traits from TERM and the locale, then installs the handlers and enters.
 * Enter and Leave go through TakeTerminal and RestoreTerminal, the same code the handlers use. The
 * stop, continue and resize handlers write a byte into the pipe, so WakeFd turns readable and
 * TakeWake drains it.
 */
#include "platform/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "platform/file_internals.h"

namespace platform {
namespace {

// Everything a signal handler needs, kept in plain globals set up before the handlers
// are installed.
int g_fd = -1;
// Both ends of the wake pipe stay -1 until Open; Wake checks for that.
int g_wakeRead = -1;
int g_wakeWrite = -1;
// g_saved holds the user's modes from tcgetattr and is restored on every way out; g_raw is derived
// from it in Open.
termios g_saved{};
termios g_raw{};
// These flags are volatile sig_atomic_t because the signal handlers read and write them.
volatile sig_atomic_t g_active = 0;
volatile sig_atomic_t g_mouse = 0;
volatile sig_atomic_t g_takenBack = 0;
const char* g_defaultCursorShape = "";

constexpr char kMouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
constexpr char kMouseOff[] = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";
// CAN ends an escape sequence that a signal may have cut in half.
constexpr char kCancelSequence[] = "\x18";
// Alternate screen, no autowrap (the bottom-right cell must not scroll), cleared.
constexpr char kEnterScreen[] = "\x1b[?1049h\x1b[?7l\x1b[0m\x1b[H\x1b[2J";
constexpr char kLeaveScreen[] = "\x1b[0m\x1b(B\x1b[?7h\x1b[?25h\x1b[?1049l";

constexpr int kFatalSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGSEGV, SIGBUS,
                                 SIGFPE,  SIGILL, SIGABRT, SIGPIPE, SIGXCPU, SIGXFSZ};

// Async-signal-safe write of everything.
bool WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd ready{fd, POLLOUT, 0};
        poll(&ready, 1, 100);
        continue;
      }
      // Any other error, such as a terminal that is gone, stops here with the rest of the bytes
      // unwritten.
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void WriteLiteral(const char* text) { WriteAll(g_fd, text, std::strlen(text)); }

// Both are safe in signal handlers: only write and tcsetattr.
void RestoreTerminal() {
  if (!g_active) return;
  // g_active is cleared before any byte is written, so a second call (atexit after Leave, or a
  // fatal signal during the restore) writes nothing twice.
  g_active = 0;
  WriteLiteral(kCancelSequence);
  WriteLiteral(kMouseOff);
  WriteLiteral(g_defaultCursorShape);
  WriteLiteral(kLeaveScreen);
  // TCSADRAIN lets the bytes above reach the terminal before the modes change.
  tcsetattr(g_fd, TCSADRAIN, &g_saved);
}

void TakeTerminal() {
  tcsetattr(g_fd, TCSADRAIN, &g_raw);
  WriteLiteral(kEnterScreen);
  if (g_mouse) WriteLiteral(kMouseOn);
  // g_active is set only after the raw modes and the screen bytes are out.
  g_active = 1;
  // The first Enter from Open counts too, so TakenBackCount is 1 after Open and 2 after the first
  // stop and continue.
  g_takenBack = g_takenBack + 1;
}

void Wake() {
  if (g_wakeWrite < 0) return;
  char byte = 'w';
  // The pipe is non-blocking, so when it is full the byte is dropped instead of blocking the
  // handler; one unread byte is enough to wake the loop.
  ssize_t ignored = ::write(g_wakeWrite, &byte, 1);
  (void)ignored;
}

void OnFatalSignal(int sig) {
  RemovePendingTemporaries();
  RestoreTerminal();
  // With the default action in place, the raised signal ends the process just as it would without
  // this handler, only with the terminal given back.
  std::signal(sig, SIG_DFL);
  raise(sig);  // delivered with the default action once this handler returns
}

// Ctrl-Z is a key in raw mode, so a stop comes from outside (kill -TSTP): give the
// terminal back, stop, and take it again when continued.
void OnStopSignal(int) {
  int savedErrno = errno;
  // RestoreTerminal clears g_active, so this saves whether to take the terminal again after the
  // stop.
  bool wasActive = g_active;
  RestoreTerminal();
  std::signal(SIGTSTP, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  // A handler runs with its own signal blocked, so without this unblock the raised stop would stay
  // pending until the handler returned.
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  raise(SIGTSTP);
  // Continued.
  struct sigaction action {};
  // The default action set above replaced this handler, so it is put back for the next stop.
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTSTP, &action, nullptr);
  if (wasActive) {
    TakeTerminal();
    Wake();
  }
  errno = savedErrno;
}

void OnContinueSignal(int) {
  int savedErrno = errno;
  // After a SIGSTOP the shell may have changed the modes; take the terminal again.
  if (g_active) {
    tcsetattr(g_fd, TCSADRAIN, &g_raw);
    g_takenBack = g_takenBack + 1;
    Wake();
  }
  errno = savedErrno;
}

void OnResizeSignal(int) {
  int savedErrno = errno;
  Wake();
  errno = savedErrno;
}

void Install(int sig, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
}

void InstallHandlers() {
  for (int sig : kFatalSignals) {
    struct sigaction old {};
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // ignored by our parent: keep it so
    Install(sig, OnFatalSignal, SA_RESETHAND);
  }
  // SA_RESTART lets reads and writes that these handlers interrupt go on.
  Install(SIGTSTP, OnStopSignal, SA_RESTART);
  Install(SIGCONT, OnContinueSignal, SA_RESTART);
  Install(SIGWINCH, OnResizeSignal, SA_RESTART);
  // The atexit hook covers both a return from main and std::exit.
  std::atexit(RestoreTerminal);
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  // substr clamps to the text, so a shorter text simply compares unequal.
  return text.substr(0, prefix.size()) == prefix;
}

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::string_view LocaleName() {
  // The first variable that is set and not empty wins: with LC_ALL unset, LC_CTYPE=C.UTF-8 beats
  // LANG=C.
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    std::string_view value = Environment(name);
    if (!value.empty()) return value;
  }
  return "";
}

TerminalSession* g_session = nullptr;

}  // namespace

void WakeKeyLoop() { Wake(); }

void GiveTerminalBack() {
  if (g_fd < 0) return;
  if (g_active) {
    RestoreTerminal();
    return;
  }
  // When the session is not active, the mouse-off and leave bytes and the saved modes are sent
  // anyway, because a child may have changed the terminal; g_active stays as it is.
  WriteLiteral(kMouseOff);
  WriteLiteral(kLeaveScreen);
  tcsetattr(g_fd, TCSADRAIN, &g_saved);
}

bool LocaleIsUtf8(std::string_view locale) {
  std::string lower;
  // Only ASCII letters are lowered: "en_US.UTF-8" becomes "en_us.utf-8" and matches, "C" does not.
  for (char c : locale) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

bool LocaleIsUtf8() { return LocaleIsUtf8(LocaleName()); }

TerminalSession::TerminalSession(int fd, TerminalTraits traits, bool mouseCapable)
    : fd_(fd), traits_(traits), mouseCapable_(mouseCapable), log_(TtyLog::FromEnvironment()) {
  // Open has already filled g_saved, so this is the erase character from the user's own modes.
  eraseChar_ = g_saved.c_cc[VERASE];
}

TerminalSession* TerminalSession::Current() { return g_session; }

TerminalSession* TerminalSession::Open() {
  // A later call returns the session without entering it again.
  if (g_session != nullptr) return g_session;
  int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  if (!isatty(fd) || tcgetattr(fd, &g_saved) != 0) {
    ::close(fd);
    return nullptr;
  }
  int pipeFds[2];
  // Both ends are non-blocking: a handler's write never blocks, and the read loop in TakeWake
  // stops once the pipe is empty.
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
    ::close(fd);
    return nullptr;
  }
  g_fd = fd;
  g_wakeRead = pipeFds[0];
  g_wakeWrite = pipeFds[1];

  g_raw = g_saved;
  g_raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  // Without ISIG, Ctrl-C and Ctrl-Z arrive as bytes instead of signals.
  g_raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  g_raw.c_cflag = (g_raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  // A read then waits for at least one byte, with no timeout.
  g_raw.c_cc[VMIN] = 1;
  g_raw.c_cc[VTIME] = 0;

  std::string_view term = Environment("TERM");
  TerminalTraits traits;
  traits.depth = DetectColourDepth(term, Environment("NO_COLOR"));
  traits.utf8 = LocaleIsUtf8();
  bool console = StartsWith(term, "linux");
  bool plain = term.empty() || term == "dumb";
  // TERM=linux gives the console shapes, an empty or dumb TERM gives none, and any other TERM,
  // such as xterm-256color, gets Decscusr.
  traits.cursorShapes = console ? CursorShapes::LinuxConsole : plain ? CursorShapes::None : CursorShapes::Decscusr;
  g_defaultCursorShape = DefaultCursorShapeSequence(traits.cursorShapes);
  bool mouseCapable = !console && !term.empty() && term != "dumb" && !StartsWith(term, "vt");

  g_session = new TerminalSession(fd, traits, mouseCapable);
  // Handlers are installed only after every global they use is set, and before Enter, so a signal
  // during the first take still restores the terminal.
  InstallHandlers();
  g_session->Enter();
  return g_session;
}

void TerminalSession::Enter() {
  if (g_active) return;
  // TakeTerminal writes with WriteLiteral, which bypasses Write's logging, so the same bytes are
  // logged here first.
  if (log_ != nullptr) log_->Output(std::string(kEnterScreen) + (g_mouse ? kMouseOn : ""));
  TakeTerminal();
}

void TerminalSession::Leave() {
  if (!g_active) return;
  if (log_ != nullptr) {
    std::string bytes = std::string(kCancelSequence) + kMouseOff;
    bytes += g_defaultCursorShape;
    log_->Output(bytes + kLeaveScreen);
  }
  RestoreTerminal();
}

unsigned TerminalSession::TakenBackCount() const { return static_cast<unsigned>(g_takenBack); }

DecoderOptions TerminalSession::KeyOptions() const {
  DecoderOptions options;
  options.utf8 = traits_.utf8;
  options.eraseChar = eraseChar_;
  return options;
}

bool TerminalSession::Active() const { return g_active != 0; }

bool TerminalSession::Write(std::string_view bytes) {
  if (log_ != nullptr) log_->Output(bytes);
  return WriteAll(fd_, bytes.data(), bytes.size());
}

int TerminalSession::WakeFd() const { return g_wakeRead; }

bool TerminalSession::TakeWake() {
  char buffer[64];
  bool woken = false;
  while (::read(g_wakeRead, buffer, sizeof buffer) > 0) woken = true;
  return woken;
}

int TerminalSession::Columns() const {
  winsize size{};
  // When the size cannot be read, or reads as 0, this gives 80 columns (and Rows gives 25), never
  // 0.
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;
  return size.ws_col;
}

int TerminalSession::Rows() const {
  winsize size{};
  if (ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return 25;
  return size.ws_row;
}

void TerminalSession::SetMouseReporting(bool on) {
  // A terminal that is not mouse-capable never gets mouse reporting; when the session is inactive
  // the wish is only recorded, and TakeTerminal sends it at the next Enter.
  on = on && mouseCapable_;
  if ((g_mouse != 0) == on) return;
  g_mouse = on ? 1 : 0;
  if (g_active) Write(on ? kMouseOn : kMouseOff);
}

}  // namespace platform
