/*
 * Sounds the tones and draws the name question and the error message in one shared box position.
 */
#include "veltrax/files/manager_boxes.h"

#include "platform/console.h"
#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "platform/textfile.h"
#include "veltrax/kit/field_entry.h"
#include "veltrax/kit/screen_kit.h"

void QuestionTone() { PlayTone(300, 150); }

std::string AskForName(std::string_view label) {
  DrawFrame(BoxLeft, BoxTop, BoxRight, BoxBottom, White, Black);
  ColourOnBlack(LightGreen);
  Write(label);
  // Entry starts where Write left the cursor, so the label must be written first.
  return EnterField(WhereX(), WhereY(), 0, MaxTextLength);
}

void ShowFileError(std::string_view text) {
  PlayTone(500, 150);
  DrawMessageBox(BoxLeft, BoxTop, BoxRight, BoxBottom, BoxKind::Error, text);
  WaitAndDropKey();
}
