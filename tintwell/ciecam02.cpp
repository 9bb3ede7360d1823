// CIECAM02 colour appearance model (CIE 159:2004).
#include "tintwell/ciecam02.h"
