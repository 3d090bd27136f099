// A program run in a detached tmux session (80x25 unless told, private socket, and a fresh
// private HOME, so no test reads or writes the user's own configuration) for end-to-end
// tests:
// keys are sent with send-keys and the pane is polled with capture-pane until a text
// shows or a deadline passes.
#pragma once
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace testing_support {

inline std::string ShellOutput(const std::string& command) {
  std::string output;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) output.append(chunk, n);
  pclose(pipe);
  return output;
}

inline std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

class TmuxSession {
 public:
  explicit TmuxSession(const std::string& name)
      : name_(name), socket_("/tmp/" + name + "-" + std::to_string(getpid())), home_(socket_ + "-home") {
    std::filesystem::create_directory(home_);
  }
  ~TmuxSession() {
    Tmux("kill-server");
    std::error_code ignored;
    std::filesystem::remove_all(home_, ignored);
  }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  static bool Available() { return !ShellOutput("command -v tmux").empty(); }

  // Runs the shell script in a UTF-8 pane of columns x rows; "EXIT=<code>" is shown after it.
  void Start(const std::string& script, int columns = 80, int rows = 25) {
    std::string full = script + "; echo EXIT=$?; sleep 60";
    Tmux("-f /dev/null -u new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
         " -s " + name_ + " " +
         ShellQuoted("env -u XDG_CONFIG_HOME HOME=" + ShellQuoted(home_) + " LANG=C.UTF-8 LC_ALL=C.UTF-8 sh -c " +
                     ShellQuoted(full)));
  }
  // The program's home directory, empty when the session starts.
  const std::string& Home() const { return home_; }
  // A file under Home(); empty when it is not there.
  std::string ReadFromHome(const std::string& relative) const {
    std::ifstream file(home_ + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  std::string Capture() const { return Tmux("capture-pane -p -t " + name_); }
  // The pane with the escape sequences of its colours and attributes.
  std::string CaptureWithEscapes() const { return Tmux("capture-pane -p -e -t " + name_); }
  void Send(const std::string& keys) const { Tmux("send-keys -t " + name_ + " " + keys); }
  // Resizes the pane's window, as a user resizes a terminal (the program gets SIGWINCH).
  void Resize(int columns, int rows) const {
    Tmux("resize-window -t " + name_ + " -x " + std::to_string(columns) + " -y " + std::to_string(rows));
  }
  // The process id of the pane's shell, whose child is the program under test.
  std::string PanePid() const {
    const std::string pid = Tmux("display -p -t " + name_ + " '#{pane_pid}'");
    return pid.substr(0, pid.find('\n'));
  }

  // Polls the pane until it shows text; false after the deadline.
  bool WaitFor(const std::string& text, int seconds = 10) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      if (Capture().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

 private:
  std::string Tmux(const std::string& arguments) const {
    return ShellOutput("tmux -S " + ShellQuoted(socket_) + " " + arguments + " 2>/dev/null");
  }

  std::string name_;
  std::string socket_;
  std::string home_;
};

}  // namespace testing_support
