#pragma once
// Random draws as the generators use them: single precision, and never 1.0
// (a double just below 1 rounds up to 1.0f, which would overflow a range).
// A `Draw` holds the generator for one picker call, so the hot loops do not
// look the service up for every number; a test hands it a scripted one.

#include "shell/services.h"

#include <cmath>

namespace qm {

// Integer part (truncation toward minus infinity, as for the non-negative
// products the generators form).
inline int ip(float x) { return int(std::floor(x)); }

class Draw {
public:
    Draw() : rng_(*services().rng) {}
    explicit Draw(Rng& rng) : rng_(rng) {}
    // A fresh uniform number in [0, 1), single precision.
    float r()
    {
        const float f = float(rng_.next());
        return f < 1.0f ? f : 0x1.fffffep-1f;
    }
    // Integer part of r x n: 0..n-1.
    int below(int n) { return ip(r() * float(n)); }
    // A fresh number compared with `limit`.
    bool above(float limit) { return r() > limit; }
    void reseed() { rng_.randomize(); }

private:
    Rng& rng_;
};

}  // namespace qm
