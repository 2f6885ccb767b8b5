/*
 * Defines the single Database object that the database code shares.
 */
#include "veltrax/database/database_state.h"

DatabaseRecord Database;
