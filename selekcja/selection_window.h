// The framed window of "/w": drawn onto the screen that is shown, all later output
// confined to its inside.
#pragma once

void DrawSelectionWindow();
// The drawing stays as it is; the cursor goes to the line below the frame, where the
// shell's prompt follows when the tool was run by hand.
void LeaveSelectionWindow();
