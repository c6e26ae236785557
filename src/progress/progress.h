#pragma once
// The Progress window, for parents: a child's games and right answers per
// week, the maps of times tables, division, adding and taking away, the
// facts to practise, the clock by level; removing one child's record,
// clearing all of it and saving it as a PDF. It reads the record's
// summaries when it opens and when another child is chosen.

#include "progress/record.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QPainter;
class QPdfWriter;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QThread;
class QVBoxLayout;

namespace qm {

// A share as a colour from red (none right) to green (all right).
QColor shareColour(double share);

// "Progress for NAME YYYY-MM-DD.pdf" in `folder`; characters a file name
// cannot hold left out, a long name shortened.
QString progressPdfName(const QString& folder, const QString& child, const QDate& date);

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
    QTableWidget* divideMap;
    QTableWidget* addMap;
    QTableWidget* takeMap;
    QListWidget* practise;
    QListWidget* clockLevels;
    QLabel* note;           // what is wrong with the record, and where
    QPushButton* removeButton;
    QPushButton* clearButton;
    QPushButton* pdfButton;
    QPushButton* closeButton;

    // Where "Save as PDF..." writes, given the suggested file; unset: a file dialog asks.
    std::function<QString(const QString& suggested)> askPdfPath;
    // The documents folder the file dialog starts in.
    std::function<QString()> documentsFolder;

    void showChild(const QString& name);
    void removeChild();
    void clearProgress();
    // Bringing a record from before versions up to date, off the window's
    // thread; null when none is.
    QThread* moving() const { return moving_; }
    // Writes the PDF whole or not at all; false with `why` set.
    bool saveAsPdf(const QString& file, QString* why = nullptr);

private:
    void load();
    bool askToDestroy(const QString& question);
    void fillWeeks(const QList<FamilyWeeks>& weeks);
    void fillMap(QTableWidget* map, const MapShape& shape, const QList<FactFigures>& figures);
    void paintPages(QPainter& p, QPdfWriter& pdf);

    QString path_;
    ProgressStore store_;
    ChildFigures shown_;
    QVBoxLayout* weeksLayout_;
    QThread* moving_ = nullptr;
    bool moved_ = false;
};

// The window over `parent`, modal, on the record in the per-user data folder.
void showProgress(QWidget* parent);
QString progressPath();

}  // namespace qm
