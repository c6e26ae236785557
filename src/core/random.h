#pragma once
// The random source the question source draws from, and draws as the
// pickers use them: single precision, and never 1.0 (a double just below 1
// rounds up to 1.0f, which would overflow a range). A `Draw` holds the source
// for one picker call; a test hands it a seeded or scripted one.

#include <cmath>

namespace qm {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
    // Re-seed from the clock without making successive draws repeat.
    virtual void randomize() = 0;
};

// Integer part (truncation toward minus infinity, as for the non-negative
// products the generators form).
inline int ip(float x) { return int(std::floor(x)); }

class Draw {
public:
    explicit Draw(RandomSource& rng) : rng_(rng) {}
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
    RandomSource& rng_;
};

}  // namespace qm
