// The goods lines of the invoice as a table of fifteen rows: lines typed or taken from
// the goods records, selected, deleted, or stored as goods records.
#pragma once

// What the editor keeps while it is open.
struct GoodsEditorState {
  bool SelectionMode = false;
  int SelectedLine = 1;
  int RateChoice = 3;  // index into VatRates; the last choice serves the next typed line
};

void GoodsLinesEditor();
