/*
 * Defines the one state object shared by the whole run.
 */
#include "sortuj/sortuj_state.h"

SortujState Sortuj;
