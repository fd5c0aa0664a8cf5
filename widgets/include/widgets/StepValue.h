// The spin arrows' ladder: 1, 2, 3, ... 9 times a power of ten.
#ifndef SFP_WIDGETS_STEPVALUE_H
#define SFP_WIDGETS_STEPVALUE_H

enum class StepDirection { Up, Down };

// The next value of the ladder above (Up) or below (Down) `value`. Negative
// values step on the same ladder of magnitudes, so Up brings them towards zero;
// 0 stays 0. The ladder has no limits: the caller limits the result.
double StepValue(double value, StepDirection direction);

#endif
