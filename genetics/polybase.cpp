#include "polybase.h"
