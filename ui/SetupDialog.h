#pragma once
// 配置を選ぶ: the setups in a list, each with a small picture of where its
// pieces stand, the one used last chosen from the start.
#include <QDialog>
#include <QImage>
#include <vector>

#include "game/GameState.h"
#include "ui/SetupStore.h"

class QListWidget;
class QPushButton;

namespace velmora {

class SetupDialog : public QDialog {
 public:
  SetupDialog(const std::vector<SetupEntry>& setups, const QString& last, QWidget* parent);

  QListWidget* List() const { return list_; }
  // The path of the setup chosen in the list; empty when none is.
  QString Chosen() const;

 private:
  QListWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
};

// A board in a few pixels a cell: the sea, the island with its channels, the
// player's set-up rows a little lighter, each of the player's pieces in the
// colour of its type and the computer's in one colour of their own.
inline constexpr int kPreviewCell = 7;  // pixels, with one of grid between cells
QImage PreviewOf(const BoardArray& ban);
// The preview of a placement file; a null image when it is none.
QImage PreviewOfFile(const QString& path);

}  // namespace velmora
