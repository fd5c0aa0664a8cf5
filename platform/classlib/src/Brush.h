// Brush handles as the class library sees them inside.
#ifndef CLASSLIB_SRC_BRUSH_H
#define CLASSLIB_SRC_BRUSH_H

#include "classlib/Types.h"

namespace classlib::detail {

// True for no brush and for the stock hollow brush: they paint nothing.
bool IsHollowBrush(HBRUSH brush);

} // namespace classlib::detail

#endif
