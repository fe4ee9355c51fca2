#pragma once
// A scroll area's bars as wide as the view scale makes everything else in
// its window: the style's width for them, times the scale, for that area
// alone.
class QAbstractScrollArea;

namespace velmora {

void ScaleScrollBars(QAbstractScrollArea* area, double scale);

}  // namespace velmora
