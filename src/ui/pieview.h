#pragma once
// What the fraction pie shows, as data: the Numbers window's question area
// holds one and the pie box draws it.

namespace qm {

// Picture1, the fraction pie. Drawn in its own coordinates: centre
// (kPieCentre, kPieCentre) x scale, radius kPieRadius x xscale; angles run
// counter-clockwise from 3 o'clock, each slice 360 / slices degrees.
struct PieView {
    bool visible = false;
    int slices = 0;       // num1
    int from = 0;         // first coloured slice (level 1: spin, else 0)
    int coloured = 0;     // coloured slices from `from` on (fracnum, or 1 at level 1)
    int colour = 2;       // fill: standard 16-colour palette entry 2..14
    bool whole = false;   // the whole circle filled with a magenta outline; no slice lines
};
constexpr int kPieCentre = 1055;
constexpr int kPieRadius = 1050;
constexpr int kPieOutline = 5;   // palette: magenta outline of the coloured part
constexpr int kPieLines = 0;     // palette: black outline of every slice, both radii

}  // namespace qm
