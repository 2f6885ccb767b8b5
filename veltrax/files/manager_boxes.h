// The file manager's boxes over its info box (columns 35-76, rows 4-6): the question for a
// name, the delete question's frame and the error box.
#pragma once
#include <string>
#include <string_view>

inline constexpr int BoxLeft = 35, BoxTop = 4, BoxRight = 76, BoxBottom = 6;

// 300 Hz for 150 ms: a question follows.
void QuestionTone();
// A white frame with the label in light green; the name typed after it in yellow with
// the text cursor shown (at most 255 characters), Mazovia bytes as typed.
std::string AskForName(std::string_view label);
// 500 Hz for 150 ms, the error box with the text in white, and a key wait.
void ShowFileError(std::string_view text);
