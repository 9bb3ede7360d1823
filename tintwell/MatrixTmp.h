// Small dense matrix template used for the RGB/XYZ matrices.
#ifndef TINTWELL_MATRIXTMP_H
#define TINTWELL_MATRIXTMP_H

#endif  // TINTWELL_MATRIXTMP_H
