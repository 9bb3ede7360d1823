// CIECAM02 colour appearance model (CIE 159:2004): records, viewing
// conditions, forward and inverse model. Internal to the library.
#ifndef TINTWELL_CIECAM02_H
#define TINTWELL_CIECAM02_H

#endif  // TINTWELL_CIECAM02_H
