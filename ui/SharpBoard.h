#pragma once
// The board and the stock as a larger view (or a screen of more pixels to
// each) shows them: WriteBan over surfaces of a whole scale, from each
// picture drawn at that scale (or enlarged pixel by pixel where there is
// none), so that they stay sharp. The logical surfaces stay the game's.
#include <array>
#include <string>

#include "game/GameState.h"
#include "game/Platform.h"
#include "ui/BoardRenderer.h"

namespace velmora {

class SharpBoard {
 public:
  // Its pictures are the ones of `logical`, at the scale.
  explicit SharpBoard(const BoardSurfaces& logical) : logical_(logical) {}

  // 1 while the logical surfaces serve as they are.
  int Scale() const { return scale_; }
  // Takes a scale (at most 3); the pictures are made again at it. Whether
  // it changed.
  bool SetScale(int scale);
  // A picture of `logical` has just been loaded from `path`; for the reveal
  // sheet, with an empty path when there is none.
  void PictureLoaded(Picture which, const std::string& path);
  void RevealLoaded(const std::string& path);

  void Draw(const GameState& s);
  void ClearStock() { ClearStockSurface(surfaces_); }
  const BoardSurfaces& Surfaces() const { return surfaces_; }

 private:
  void Remake(std::size_t which);

  const BoardSurfaces& logical_;
  int scale_ = 1;
  // The paths of KomaBmp, BanBmp, tnkBMP and RevealBmp, in that order.
  std::array<std::string, 4> paths_;
  BoardSurfaces surfaces_;
};

}  // namespace velmora
