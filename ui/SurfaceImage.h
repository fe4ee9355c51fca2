#pragma once
// A surface's stored pixels as a Qt image and back: the image's device
// pixel ratio is the surface's scale, so Qt draws it at its logical size.
#include <QImage>

#include "platform/Surface.h"

namespace velmora {

QImage ImageOf(const Surface& surface);
// `image` (its pixels, `scale` to each logical one) as a surface.
Surface SurfaceOf(const QImage& image, int scale);

}  // namespace velmora
