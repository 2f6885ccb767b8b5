/*
 * Turns a failed graphics start into a beep and a plain false.
 */
#include "veltrax/shell/graphics_start.h"

#include "platform/graphics/graph.h"
#include "veltrax/kit/screen_kit.h"

bool StartGraphicsScreen() {
  if (InitGraph()) return true;
  FailureBeep();
  return false;
}
