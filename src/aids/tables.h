#pragma once
// The times-table viewer's rows, without a widget.

#include <QString>

#include <array>

namespace qm {

constexpr int kLowestTable = 0;
constexpr int kHighestTable = 12;
// The table the viewer opens on.
constexpr int kFirstTable = 1;

struct TimesTable {
    std::array<QString, 11> sums;      // Label1(i): "i  x  t  =  "
    std::array<QString, 11> products;  // Label2(i): i × t
    QString table;                     // Label3: t
};

TimesTable maketable(int t);

}  // namespace qm
