// The summary of the configuration under " Konfiguracja ".
#pragma once

void ConfigSummary();
