// The X-list idea of the game's state: a part's scalar fields are written once, as
// X(type, name, start value), in a list macro of the part's header. The macros below declare
// them with their start values and write them to a state dump by name, in the list's order.
#pragma once

#include "app/dump_format.h"

#define SCALAR_DECLARE(type, name, start) type name = start;
#define SCALAR_DUMP(type, name, start) DumpValue(out, #name, name);
