#pragma once
// What the file settings dialog needs of the outside besides the game's
// platform: saving a setting, and the file name the dialog record holds. The
// game itself never asks for either; the Qt platform provides both.
#include <string>

namespace velmora {

class ConfigStore {
 public:
  virtual ~ConfigStore() = default;
  virtual void SaveSetting(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
  virtual std::string GetDialogFile() const = 0;
};

}  // namespace velmora
