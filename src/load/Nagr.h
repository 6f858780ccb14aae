#pragma once
// The teaching-load computations and the assignment of teachers, in one include.

#include "load/NagrAssign.h"
#include "load/NagrLists.h"
#include "load/NagrTables.h"
#include "load/NagrTypes.h"
#include "load/PotokRefresh.h"
#include "load/PredNagr.h"
