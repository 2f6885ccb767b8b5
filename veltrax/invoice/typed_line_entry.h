// A goods line typed into the next free row of the goods table, field by field.
#pragma once
#include "veltrax/invoice/goods_lines_editor.h"

// Name, code, quantity, unit price and rate; an empty name with goods records in the data
// file takes the line from the goods list instead.
void TypeNewLine(GoodsEditorState& editor);
