/*
 * Keeps a second set of board surfaces at a whole scale beside the logical ones. Loading a picture
 * records its path and remakes its scaled copy; SetScale remakes all four from the recorded paths,
 * and Draw then writes the board over them.
 */
#include "ui/SharpBoard.h"

#include "platform/PictureLoader.h"

namespace velmora {
namespace {

constexpr std::size_t kReveal = 3;
using Holder = Surface BoardSurfaces::*;
constexpr std::array<Holder, 4> kHolders{&BoardSurfaces::KomaBmp, &BoardSurfaces::BanBmp,
                                         &BoardSurfaces::tnkBMP, &BoardSurfaces::RevealBmp};

std::size_t IndexOf(Picture which) {
  switch (which) {
    case Picture::Koma: return 0;
    case Picture::Field: return 1;
    case Picture::Think: return 2;
  }
  return 0;
}

}  // namespace

bool SharpBoard::SetScale(int scale) {
  if (scale == scale_) return false;
  scale_ = scale;
  surfaces_ = BoardSurfaces(scale);
  for (std::size_t i = 0; i < kHolders.size(); ++i) Remake(i);
  return true;
}

void SharpBoard::PictureLoaded(Picture which, const std::string& path) {
  paths_[IndexOf(which)] = path;
  Remake(IndexOf(which));
}

void SharpBoard::RevealLoaded(const std::string& path) {
  paths_[kReveal] = path;
  Remake(kReveal);
}

void SharpBoard::Remake(std::size_t which) {
  // At scale 1 no copies are made, but the callers have already stored the path, so a later
  // SetScale can still use it.
  if (scale_ == 1) return;
  const Surface& picture = logical_.*kHolders[which];
  // An empty picture (the reveal turned off) stays empty.
  surfaces_.*kHolders[which] =
      picture.Width() == 0 ? Surface() : PictureAtScale(paths_[which], picture, scale_);
}

void SharpBoard::Draw(const GameState& s) {
  if (scale_ > 1) WriteBan(s, surfaces_);
}

}  // namespace velmora
