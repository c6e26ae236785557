/*
 * Builds the text of one times table. For t = 7, row 3 reads "3  x  7  =  " with product "21".
 */
#include "aids/tables.h"

namespace qm {

TimesTable maketable(int t)
{
    TimesTable tt;
    for (int i = 0; i <= 10; ++i) {
        tt.sums[i] = QString::number(i) + QStringLiteral("  x  ") + QString::number(t)
                     + QStringLiteral("  =  ");
        tt.products[i] = QString::number(i * t);
    }
    tt.table = QString::number(t);
    return tt;
}

}  // namespace qm
