// element_sources.h - the source variables an element reads, for every kind
// of element: the one list the host refreshes before an update and that
// tools walk to learn which tokens a gauge reads.
#pragma once

#include <utility>

#include "gauge_model.h"

namespace orrin::host {

// Calls visit(MODULE_VAR&) for each source variable of the element, in the
// order they stand in its record: a needle's and an icon's source, a
// string's three, a slider's x and y, a moving image's x and y, a sprite's
// x, y and rotation. A static element or one of an unknown kind has none.
// The element's children are not visited.
template <typename Visit>
void for_each_source(ElementHeader& element, Visit&& visit) {
    switch (element.kind) {
        case ORRIN_ELEMENT_NEEDLE:
            visit(reinterpret_cast<NeedleElement&>(element).source);
            break;
        case ORRIN_ELEMENT_STRING:
            for (MODULE_VAR& source : reinterpret_cast<StringElement&>(element).sources)
                visit(source);
            break;
        case ORRIN_ELEMENT_SLIDER: {
            auto& s = reinterpret_cast<SliderElement&>(element);
            visit(s.x.axis.source);
            visit(s.y.axis.source);
            break;
        }
        case ORRIN_ELEMENT_ICON:
            visit(reinterpret_cast<IconElement&>(element).source);
            break;
        case ORRIN_ELEMENT_MOVING: {
            auto& m = reinterpret_cast<MovingImageElement&>(element);
            visit(m.x_source);
            visit(m.y_source);
            break;
        }
        case ORRIN_ELEMENT_SPRITE: {
            auto& s = reinterpret_cast<SpriteElement&>(element);
            visit(s.x.source);
            visit(s.y.source);
            visit(s.rotation.source);
            break;
        }
        default:
            break;
    }
}

// The same walk over an element that is only read: visit(const MODULE_VAR&).
template <typename Visit>
void for_each_source(const ElementHeader& element, Visit&& visit) {
    for_each_source(const_cast<ElementHeader&>(element),
                    [&visit](MODULE_VAR& source) { visit(std::as_const(source)); });
}

}  // namespace orrin::host
