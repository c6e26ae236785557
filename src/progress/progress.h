#pragma once
// The Progress window, for parents: a child's games and right answers per
// week, the maps of times tables and of adding and taking away, the facts
// to practise, the clock by level; clearing the record and saving it as a
// PDF. It reads the record when it opens and when another child is chosen.

#include "progress/record.h"

#include <QDialog>

#include <functional>

class QChartView;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QVBoxLayout;

namespace qm {

// A share as a colour from red (none right) to green (all right).
QColor shareColour(double share);
// What a map cell says to a screen reader: "7 x 8: 3 right of the last 5, asked 12 times".
QString cellText(const Fact& f, const FactFigures* figures);

class progress : public QDialog {
    Q_OBJECT
public:
    // `path`: the record, read (not made) when the window opens.
    explicit progress(const QString& path, QWidget* parent = nullptr);
    ~progress() override;

    QComboBox* names;
    QTabWidget* tabs;
    QWidget* weeksPage;
    QTableWidget* timesMap;
    QTableWidget* addMap;
    QTableWidget* takeMap;
    QListWidget* practise;
    QListWidget* clockLevels;
    QLabel* note;           // "No progress recorded yet." and the like
    QPushButton* clearButton;
    QPushButton* pdfButton;
    QPushButton* closeButton;

    // Where "Save as PDF..." writes; unset: a file dialog asks.
    std::function<QString()> askPdfPath;

    void showChild(const QString& name);
    void clearProgress();
    bool saveAsPdf(const QString& file);

private:
    void load();
    void fillWeeks(const QList<FamilyWeeks>& weeks);
    void fillMap(QTableWidget* map, QChar op, const QList<std::pair<QString, FactFigures>>& figures);

    QString path_;
    ProgressStore store_;
    QVBoxLayout* weeksLayout_;
};

// The window over `parent`, modal, on the record in the per-user data folder.
void showProgress(QWidget* parent);
QString progressPath();

}  // namespace qm
