#include "bevel.h"

namespace ui {

Bevel::Bevel(Control* parent) : Control(parent) {
  CreateHandle("STATIC", SS_ETCHEDFRAME, 0);
}

}  // namespace ui
