// The options and VAT rates under " Opcje ".
#pragma once

void OptionsScreen();
