// The end menu under " Koniec ".
#pragma once

void EndMenu();
