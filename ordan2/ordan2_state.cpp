/*
 * Defines the one state object that the run fills and the messages read.
 */
#include "ordan2/ordan2_state.h"

Ordan2State Ordan2;
