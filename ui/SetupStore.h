#pragma once
// The setups a player keeps, and those shipped with the game: placement
// files, so that a setup is also a file the placement menu loads. The
// player's live in the user's data folder (setups/), the shipped ones in
// the game's data folders (setups/), each with a caption of its own.
#include <QString>
#include <QStringList>
#include <vector>

namespace velmora {

inline constexpr const char* kSetupSuffix = ".pzt";
// The setup chosen or saved last, offered first the next time.
inline constexpr const char* kSetupsSection = "Setups";
inline constexpr const char* kLastSetupKey = "LastUsed";

struct SetupEntry {
  QString path;
  QString caption;  // as the list shows it
  bool shipped = false;
};

// A name the player typed as a file name: no path separators, no
// characters other systems refuse, no control characters, no leading dot
// (a hidden file) and no trailing dot or blank; short enough for any
// file system. Empty when nothing is left of it.
QString SafeSetupName(const QString& typed);

class SetupStore {
 public:
  SetupStore(QString folder, QStringList shippedFolders)
      : folder_(std::move(folder)), shippedFolders_(std::move(shippedFolders)) {}
  // QStandardPaths::AppDataLocation + "/setups", and each of the game's data
  // folders + "/setups".
  static QString DefaultFolder();
  static QStringList DefaultShippedFolders();

  const QString& Folder() const { return folder_; }
  // The player's setups by name, then the shipped ones found, in their order.
  std::vector<SetupEntry> List() const;
  // Where a setup of this name is kept; empty when the name leaves nothing.
  QString PathFor(const QString& typed) const;
  // The name a player's setup was saved under.
  static QString NameOf(const QString& path);

 private:
  QString folder_;
  QStringList shippedFolders_;
};

}  // namespace velmora
