// The configuration window (Alt-C): a menu page and nine screens in which every setting
// can be changed. It edits a copy of ui::TheSettings; F10 puts the copy in force, writes
// CONFIG.QX and applies it, Esc on the menu forgets it (after asking when it changed).
#pragma once
#include <functional>

namespace config {

// Runs the window; does nothing while it is already open.
void ConfigurationWindow();

// Runs after the window has put new settings in force and closed, so that a window that
// shows what the settings decide (the packet list's order and colours) can follow them.
// One handler at a time; an empty one removes it.
using SettingsSavedHandler = std::function<void()>;
void SetSettingsSavedHandler(SettingsSavedHandler handler);

// While it lives, follow also runs after saved settings, after the handler that was set
// before it (which it puts back when it ends).
class AlsoFollowSavedSettings {
 public:
  explicit AlsoFollowSavedSettings(SettingsSavedHandler follow);
  ~AlsoFollowSavedSettings();
  AlsoFollowSavedSettings(const AlsoFollowSavedSettings&) = delete;
  AlsoFollowSavedSettings& operator=(const AlsoFollowSavedSettings&) = delete;

 private:
  SettingsSavedHandler previous_;
};

// Makes Alt-C open the window from every key wait of the reader.
void RegisterConfigurationKey();

}  // namespace config
