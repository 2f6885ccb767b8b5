// The sale and issue dates of the invoice, each in its own box of the date editor.
#pragma once

void EditSaleDate();
void EditIssueDate();
