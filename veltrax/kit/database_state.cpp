/*
 * Defines the one shared Database record, which starts with no file loaded.
 */
#include "veltrax/kit/database_state.h"

DatabaseRecord Database;
