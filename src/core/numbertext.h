#pragma once
// Number formats shared by cells, questions, shown answers and card texts.

#include <QString>

namespace qm {

QString plaintext(double v);   // plain decimal: 7, 150, 33
QString signtext(double v);    // one leading blank for the sign: " 7"
QString dectext(double v);     // "0.0#": 0.5, 0.25, 1.0, 0.33
// A single-precision fraction x 100, read back from its seven-digit decimal
// text: 0.33 gives 33, 0.3 gives 30 (the float products are not whole).
double percentof(float fraction);

}  // namespace qm
