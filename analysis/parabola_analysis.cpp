#include "analysis/parabola_analysis.h"
