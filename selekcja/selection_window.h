// The framed window of "/w": drawn onto the screen that is shown, all later output
// confined to its inside.
#pragma once

void DrawSelectionWindow();
