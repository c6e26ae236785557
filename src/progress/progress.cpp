/*
 * Shows the parents' progress dialog for one record file. It lists the children, shows each
 * child's weekly charts, four fact maps, facts to practise and clock levels, lets a parent remove
 * a child or clear everything behind a confirmation and an optional password, and saves the same
 * figures as a multi-page PDF. load opens store_, first running a one-off move on a worker thread
 * when the record needs it, then refills the child list and calls showChild. showChild caches the
 * figures in shown_ and rebuilds every tab; paintPages reads shown_, so the PDF matches what is on
 * screen.
 */
#include "progress/progress.h"

#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "shell/state.h"

#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qm {

namespace {

// For example, with 20 recorded weeks, charts and PDF week lines use mid(8), the last 12.
constexpr int kChartWeeks = 12;   // the weeks a chart shows, the latest ones
const QColor kNeverAsked(205, 205, 205);
const QColor kPlayedColour(120, 150, 220);
const QColor kWonColour(90, 180, 90);
// The share line's colour differs from both bar colours.
const QColor kShareColour(200, 60, 140);   // apart from the bars, on screen and on paper
// A read-only table; fixed section sizes let fillMap set one cell size for rows and columns.
QTableWidget* makeMap(const QString& objectName)
{
    auto* t = new QTableWidget;
    t->setObjectName(objectName);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return t;
}

// The two shape words fill %1 and %2 in one multi-arg call.
QString mapKey(const MapShape& s)
{
    return QStringLiteral("Rows: %1, columns: %2. Green: right first time, red: wrong or missed, over the last "
                          "10 askings; grey: not asked yet. The number is how often it was asked.")
        .arg(s.rowsAre, s.columnsAre);
}

// A map with the key to its colours beneath.
QWidget* mapPage(QTableWidget* map, QLabel** key)
{
    // The key label is returned through key, but fillMap finds it later as the page's QLabel
    // child, so the caller need not keep it.
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(map, 1);
    *key = new QLabel;
    (*key)->setWordWrap(true);
    v->addWidget(*key);
    return page;
}

// Clock charts show best scores as bars, so their games played go in the category text instead.
QString categoryText(const Week& w, bool clock)
{
    const QString day = QLocale().toString(w.monday, QStringLiteral("d MMM"));
    return clock ? QStringLiteral("%1 (%2)").arg(day).arg(w.played) : day;
}

// A family's weeks: games as bars, the share right first time as a line
// with its figure at each point. The clock's games are shown by their best
// score, as a clock game is not won or lost.
QChartView* makeChart(const FamilyWeeks& f, int fontPixels)
{
    const bool clock = f.family == family::clock;
    // mid with a start of at least 0 keeps all weeks when there are 12 or fewer.
    const QList<Week> weeks = f.weeks.mid(qMax(0, int(f.weeks.size()) - kChartWeeks));
    auto* played = new QBarSet(clock ? QStringLiteral("Best score") : QStringLiteral("Games played"));
    auto* bars = new QBarSeries;
    bars->append(played);
    // A clock game is not won or lost.
    QBarSet* won = clock ? nullptr : new QBarSet(QStringLiteral("Games won"));
    if (won) {
        won->setColor(kWonColour);
        bars->append(won);
    }
    played->setColor(kPlayedColour);
    auto* share = new QLineSeries;
    share->setName(QStringLiteral("Right first time (%)"));
    share->setColor(kShareColour);
    share->setPen(QPen(kShareColour, 3));
    share->setPointsVisible(true);
    share->setPointLabelsVisible(true);
    // QtCharts replaces @yPoint with each point's value, so labels read like "75 %".
    share->setPointLabelsFormat(QStringLiteral("@yPoint %"));
    share->setPointLabelsColor(kShareColour.darker(130));
    share->setPointLabelsClipping(false);
    QFont small;
    small.setPixelSize(fontPixels);
    QFont bold = small;
    bold.setBold(true);
    share->setPointLabelsFont(bold);
    QStringList categories;
    QStringList lines;
    // Starting at 1 keeps the games axis from collapsing to 0..0 when every week is empty.
    int most = 1;
    for (int i = 0; i < weeks.size(); ++i) {
        const Week& w = weeks[i];
        *played << (clock ? w.best : w.played);
        if (won)
            *won << w.won;
        most = qMax(most, clock ? w.best : w.played);
        // A week with no answers gets no point, so the line only joins weeks with answers.
        if (w.answers.asked > 0)
            share->append(i, qRound(100 * w.answers.share()));
        categories << categoryText(w, clock);
        lines << weekText(w, clock);
    }

    auto* chart = new QChart;
    chart->setTitle(familyTitle(f.family));
    QFont title = bold;
    title.setPixelSize(fontPixels + 3);
    chart->setTitleFont(title);
    chart->addSeries(bars);
    chart->addSeries(share);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    x->setLabelsFont(small);
    if (clock) {
        x->setTitleText(QStringLiteral("Week (games played)"));
        x->setTitleFont(small);
    }
    auto* games = new QValueAxis;
    games->setRange(0, most);
    games->setLabelFormat(QStringLiteral("%d"));
    // A maximum of 3 gives 4 ticks, one per game; from 5 up the tick count stays at 6.
    games->setTickCount(qMin(most, 5) + 1);
    games->setTitleText(clock ? QStringLiteral("Points") : QStringLiteral("Games"));
    games->setLabelsFont(small);
    games->setTitleFont(small);
    auto* pct = new QValueAxis;
    pct->setRange(0, 100);
    pct->setTickCount(6);
    pct->setLabelFormat(QStringLiteral("%d %%"));
    pct->setTitleText(QStringLiteral("Right first time"));
    pct->setLabelsFont(small);
    pct->setTitleFont(small);
    pct->setLabelsColor(kShareColour.darker(130));
    pct->setTitleBrush(kShareColour.darker(130));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(games, Qt::AlignLeft);
    chart->addAxis(pct, Qt::AlignRight);
    bars->attachAxis(x);
    bars->attachAxis(games);
    share->attachAxis(x);
    share->attachAxis(pct);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(small);
    chart->legend()->setShowToolTips(true);

    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(280);
    // The object name is the family name, so each chart can be found by it.
    view->setObjectName(f.family);
    // The chart is a picture: its figures are also its description.
    view->setAccessibleName(QStringLiteral("%1: games and right answers per week").arg(familyTitle(f.family)));
    // The week lines serve as the description read aloud, joined by spaces, and as a tooltip, one
    // per line.
    view->setAccessibleDescription(lines.join(QLatin1Char(' ')));
    view->setToolTip(lines.join(QLatin1Char('\n')));
    return view;
}

QListWidgetItem* textItem(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem(text, list);
    // The same text is set for assistive tools as AccessibleTextRole.
    item->setData(Qt::AccessibleTextRole, text);
    return item;
}

QString where(const QString& path) { return QDir::toNativeSeparators(path); }

// What the parents read about the record as it was opened.
QString stateText(const ProgressStore& s, bool anyone)
{
    const QString at = where(s.path());
    QString t;
    switch (s.state()) {
    case RecordState::Ok: break;
    case RecordState::Missing:
        // A missing record with a set-aside file is described by the set-aside message below.
        if (s.setAside().isEmpty())
            t = QStringLiteral("No progress recorded yet: it is kept as a child plays.");
        break;
    case RecordState::ReadOnly:
        t = QStringLiteral("The progress record %1 is read-only: it is shown, and nothing is added to it or "
                           "taken from it. %2")
                .arg(at, s.error());
        break;
    case RecordState::Newer:
        t = QStringLiteral("The progress record %1 was made by a newer version of Quillomath: it is shown as it "
                           "is, and nothing is added to it or taken from it.")
                .arg(at);
        break;
    case RecordState::Locked:
        t = QStringLiteral("Another program is using the progress record %1. Close it, then open Progress "
                           "again.")
                .arg(at);
        break;
    case RecordState::Damaged:
    case RecordState::Failed:
        t = QStringLiteral("The progress record %1 cannot be read: %2").arg(at, s.error());
        break;
    }
    // A set-aside damaged record replaces whatever the state said.
    if (!s.setAside().isEmpty())
        t = QStringLiteral("The progress record was damaged. It is kept as %1, and a new one is started with the "
                           "next game.")
                .arg(where(s.setAside()));
    // A readable record with no children still tells the parent why the window is empty.
    if (t.isEmpty() && !anyone)
        t = QStringLiteral("No progress recorded yet: it is kept as a child plays.");
    return t;
}

}  // namespace

// ------------------------------------------------------------ the rules of a map

QString progressPdfName(const QString& folder, const QString& child, const QDate& date)
{
    // Keeps letters, digits, space, hyphen and apostrophe. For example "  Ann/Lee " becomes
    // "AnnLee", giving "Progress for AnnLee <ISO date>.pdf" in folder.
    QString name;
    for (const QChar ch : child.trimmed())
        if (ch.isLetterOrNumber() || ch == QLatin1Char(' ') || ch == QLatin1Char('-') || ch == QLatin1Char('\''))
            name += ch;
    // Well inside the 255 bytes a file name may take.
    name = name.simplified().left(60).trimmed();
    const QString file = (name.isEmpty() ? QStringLiteral("Progress") : QStringLiteral("Progress for ") + name) +
                         QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
    return QDir(folder).filePath(file);
}

QColor shareColour(double share)
{
    // Share 0 gives hue 0 (red), 1 gives 120 degrees (green), and 0.5 gives 60 (yellow); values
    // outside 0..1 are clamped first.
    return QColor::fromHsvF(qBound(0.0, share, 1.0) * 120.0 / 360.0, 0.6, 0.95);
}

// ------------------------------------------------------------ the window

progress::progress(const QString& path, QWidget* parent) : QDialog(parent), path_(path)
{
    setObjectName(QStringLiteral("progress"));
    setWindowTitle(QStringLiteral("Progress"));
    auto* top = new QVBoxLayout(this);

    auto* row = new QHBoxLayout;
    auto* childLabel = new QLabel(QStringLiteral("&Child:"));
    names = new QComboBox;
    names->setObjectName(QStringLiteral("names"));
    names->setAccessibleName(QStringLiteral("Child"));
    names->setMinimumContentsLength(16);
    names->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The buddy lets the &C shortcut move focus to the child list.
    childLabel->setBuddy(names);
    row->addWidget(childLabel);
    row->addWidget(names);
    row->addStretch(1);
    top->addLayout(row);
    note = new QLabel;
    note->setObjectName(QStringLiteral("note"));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(note);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    weeksPage = new QWidget;
    weeksLayout_ = new QVBoxLayout(weeksPage);
    auto* weeksScroll = new QScrollArea;
    // The scroll area resizes weeksPage, so the charts stretch to the window's width and scroll
    // when they are taller.
    weeksScroll->setWidgetResizable(true);
    weeksScroll->setWidget(weeksPage);
    tabs->addTab(weeksScroll, QStringLiteral("&Weeks"));

    timesMap = makeMap(QStringLiteral("timesMap"));
    divideMap = makeMap(QStringLiteral("divideMap"));
    addMap = makeMap(QStringLiteral("addMap"));
    takeMap = makeMap(QStringLiteral("takeMap"));
    // key is overwritten by each page; fillMap looks the labels up again.
    QLabel* key = nullptr;
    tabs->addTab(mapPage(timesMap, &key), QStringLiteral("&Times tables"));
    tabs->addTab(mapPage(divideMap, &key), QStringLiteral("&Division"));
    tabs->addTab(mapPage(addMap, &key), QStringLiteral("&Adding"));
    tabs->addTab(mapPage(takeMap, &key), QStringLiteral("Ta&king away"));

    practise = new QListWidget;
    practise->setObjectName(QStringLiteral("practise"));
    practise->setAccessibleName(QStringLiteral("Facts to practise"));
    tabs->addTab(practise, QStringLiteral("&Facts to practise"));

    clockLevels = new QListWidget;
    clockLevels->setObjectName(QStringLiteral("clockLevels"));
    clockLevels->setAccessibleName(QStringLiteral("The clock: right first time per level"));
    tabs->addTab(clockLevels, QStringLiteral("C&lock"));
    top->addWidget(tabs, 1);

    auto* buttons = new QDialogButtonBox;
    removeButton = buttons->addButton(QStringLiteral("&Remove Child..."), QDialogButtonBox::ResetRole);
    clearButton = buttons->addButton(QStringLiteral("C&lear All..."), QDialogButtonBox::ResetRole);
    pdfButton = buttons->addButton(QStringLiteral("&Save as PDF..."), QDialogButtonBox::ActionRole);
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    removeButton->setObjectName(QStringLiteral("removeButton"));
    clearButton->setObjectName(QStringLiteral("clearButton"));
    pdfButton->setObjectName(QStringLiteral("pdfButton"));
    closeButton->setObjectName(QStringLiteral("closeButton"));
    // Enter closes the window; nothing is ever erased by Enter alone.
    for (QPushButton* b : {removeButton, clearButton, pdfButton})
        b->setAutoDefault(false);
    closeButton->setDefault(true);
    top->addWidget(buttons);
    // Tab moves from Close to the child list, as focus starts on Close.
    setTabOrder(closeButton, names);

    // load blocks this signal while it refills the list and calls showChild once itself.
    connect(names, &QComboBox::currentTextChanged, this, &progress::showChild);
    connect(removeButton, &QPushButton::clicked, this, &progress::removeChild);
    connect(clearButton, &QPushButton::clicked, this, &progress::clearProgress);
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        // The documentsFolder and askPdfPath hooks replace the Qt location and file dialog when
        // they are set.
        const QString folder = documentsFolder ? documentsFolder()
                                               : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString suggested = progressPdfName(folder, names->currentText(), QDate::currentDate());
        QString file = askPdfPath ? askPdfPath(suggested)
                                  : QFileDialog::getSaveFileName(this, QStringLiteral("Save as PDF"), suggested,
                                                                 QStringLiteral("PDF files (*.pdf)"));
        // An empty name means the dialog was cancelled, and nothing is saved.
        if (file.isEmpty())
            return;
        // The extension check ignores case, so a name ending ".PDF" is kept as typed.
        if (!file.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            file += QStringLiteral(".pdf");
        QString why;
        if (saveAsPdf(file, &why))
            message(this, MsgIcon::Information,
                    QStringLiteral("The progress was saved as a PDF file:\n\n%1").arg(where(file)));
        else
            message(this, MsgIcon::Exclamation,
                    QStringLiteral("The PDF could not be saved as\n\n%1\n\n%2").arg(where(file), why));
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 680);
    // The record is read as the window opens; showChild follows from load.
    load();
    closeButton->setFocus();
}

progress::~progress()
{
    // The move finishes in its own transaction; the window waits for it.
    if (moving_)
        moving_->wait();
    delete moving_;
}

void progress::load()
{
    // A move runs only when store_ is not yet open, none was tried in this window, and needsMoving
    // says the file needs one.
    if (!store_.isOpen() && !moved_ && ProgressStore::needsMoving(path_)) {
        moved_ = true;   // once: a move that failed is not tried again from here
        // Seconds for a large record: the window stays free meanwhile.
        note->setText(QStringLiteral("The progress record is being brought up to date for this version of "
                                     "Quillomath. The figures show when it is done."));
        // The list and the three record buttons are disabled so nothing reads or changes the
        // record during the move; load re-enables them afterwards.
        for (QWidget* w : {static_cast<QWidget*>(names), static_cast<QWidget*>(removeButton),
                           static_cast<QWidget*>(clearButton), static_cast<QWidget*>(pdfButton)})
            w->setEnabled(false);
        // The worker opens its own ProgressStore with true, separate from store_, and the move
        // happens in that open.
        moving_ = QThread::create([path = path_] {
            ProgressStore s;
            s.open(path, true);
        });
        // Connected with this as context, so it runs in the window's thread after the worker ends.
        // It reopens store_ and calls load again, and moved_ stops a second move.
        connect(moving_, &QThread::finished, this, [this] {
            moving_->deleteLater();
            moving_ = nullptr;
            store_.open(path_, false);
            load();
        });
        moving_->start();
        return;
    }
    if (!store_.isOpen())
        store_.open(path_, false);
    const QStringList children = store_.players();
    const QString last = store_.lastPlayer();
    {
        // Without the blocker each addItems and setCurrentIndex would call showChild.
        const QSignalBlocker block(names);
        names->clear();
        names->addItems(children);
        const int i = names->findText(last);
        // The last child to play is chosen when listed, else the first.
        names->setCurrentIndex(i >= 0 ? i : 0);
    }
    const bool any = !children.isEmpty();
    names->setEnabled(any);
    // Removing and clearing also need a writable store; viewing and saving a PDF do not.
    removeButton->setEnabled(any && store_.writable());
    clearButton->setEnabled(any && store_.writable());
    pdfButton->setEnabled(any);
    showChild(names->currentText());
}

void progress::showChild(const QString& name)
{
    // Kept in shown_ because paintPages prints from it.
    shown_ = store_.figures(name);
    QStringList says{stateText(store_, names->count() > 0)};
    says << recordTrouble();
    // Empty messages are dropped so the note has no blank lines, and it is hidden when nothing is
    // left.
    says.removeAll(QString());
    note->setText(says.join(QStringLiteral("\n")));
    note->setVisible(!says.isEmpty());
    // The child's name is cut to 24 characters on the button.
    removeButton->setText(names->count() ? QStringLiteral("&Remove %1...").arg(name.left(24))
                                         : QStringLiteral("&Remove Child..."));

    fillWeeks(shown_.weeks);
    // Each table is paired with its operation, whose figures and shape fill it.
    const std::pair<QTableWidget*, const QString*> maps[] = {
        {timesMap, &op::times}, {divideMap, &op::divide}, {addMap, &op::plus}, {takeMap, &op::minus}};
    for (const auto& [map, o] : maps) {
        const QList<FactFigures> facts = shown_.facts.value(*o);
        fillMap(map, mapShape(*o, facts), facts);
    }

    practise->clear();
    for (const QString& line : practiseTexts(shown_))
        textItem(practise, line);

    clockLevels->clear();
    for (const LevelShare& l : std::as_const(shown_.levels))
        textItem(clockLevels, levelLine(l));
    if (shown_.levels.isEmpty())
        textItem(clockLevels, QStringLiteral("No clock games yet."));
}

void progress::fillWeeks(const QList<FamilyWeeks>& weeks)
{
    // Deletes each item's widget and the item, including the stretch added last time, whose widget
    // is null.
    while (QLayoutItem* item = weeksLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const FamilyWeeks& f : weeks)
        weeksLayout_->addWidget(makeChart(f, font().pixelSize() > 0 ? font().pixelSize() : 12));
    if (weeks.isEmpty())
        weeksLayout_->addWidget(new QLabel(QStringLiteral("No games yet.")));
    // The trailing stretch keeps the charts packed at the top.
    weeksLayout_->addStretch();
}

void progress::fillMap(QTableWidget* map, const MapShape& shape, const QList<FactFigures>& figures)
{
    // Both ranges are inclusive: rows 1 to 12 make 12 rows.
    const int rows = shape.rowTo - shape.rowFrom + 1;
    const int cols = shape.colTo - shape.colFrom + 1;
    map->clear();
    map->setRowCount(rows);
    map->setColumnCount(cols);
    map->setAccessibleName(shape.name);
    map->setAccessibleDescription(mapKey(shape));
    // The key is the QLabel that mapPage put on the map's page.
    if (auto* key = map->parentWidget()->findChild<QLabel*>())
        key->setText(mapKey(shape));
    QStringList rowLabels, colLabels;
    for (int r = shape.rowFrom; r <= shape.rowTo; ++r)
        rowLabels << QString::number(r);
    for (int c = shape.colFrom; c <= shape.colTo; ++c)
        colLabels << QString::number(c);
    map->setVerticalHeaderLabels(rowLabels);
    map->setHorizontalHeaderLabels(colLabels);
    // Maps wider than 14 columns use 26-pixel cells instead of 36.
    const int side = cols > 14 ? 26 : 36;
    map->horizontalHeader()->setDefaultSectionSize(side);
    map->verticalHeader()->setDefaultSectionSize(side);
    // f is null for a fact never asked; then the cell is grey and has no number.
    forEachCell(shape, figures, [map](int r, int c, const FactFigures& fact, const FactFigures* f) {
        auto* item = new QTableWidgetItem(f ? QString::number(f->asked) : QString());
        item->setTextAlignment(Qt::AlignCenter);
        // The colour follows the recent share; the number shows how often the fact was asked.
        item->setBackground(f ? shareColour(f->recent.share()) : kNeverAsked);
        item->setForeground(Qt::black);
        const QString text = cellText(fact, f);
        item->setData(Qt::AccessibleTextRole, text);
        item->setToolTip(text);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        map->setItem(r, c, item);
    });
}

// ------------------------------------------------------------ clearing

bool progress::askToDestroy(const QString& question)
{
    if (!askYesNo(this, MsgIcon::Question, question, true))
        return false;
    // With no stored password, the yes answer is enough.
    const QString stored = state().unpass;
    if (stored.isEmpty())
        return true;
    const QString pw =
        inputText(this, QStringLiteral("Please enter the uninstall password"), QStringLiteral("Password"),
                  kMaxPassword, true)
            .trimmed();
    // An empty or cancelled entry stops without a message.
    if (pw.isEmpty())
        return false;
    // The stored password is compared in scrambled form, so the entry is scrambled the same way.
    if (pwscramble(pw) != stored) {
        message(this, MsgIcon::Exclamation, QStringLiteral("That is not the password. Nothing was cleared."));
        return false;
    }
    return true;
}

void progress::removeChild()
{
    const QString child = names->currentText();
    // Returns early when there is no current child or the parent does not confirm.
    if (child.isNull() || !askToDestroy(QStringLiteral("Remove all the progress recorded for %1? This cannot be "
                                                       "undone.")
                                            .arg(child)))
        return;
    // On failure the list stays as it was and the store's error is shown; on success load
    // refreshes every tab.
    if (!store_.remove(child)) {
        message(this, MsgIcon::Exclamation,
                QStringLiteral("The progress could not be removed: %1").arg(store_.error()));
        return;
    }
    load();
}

void progress::clearProgress()
{
    if (!askToDestroy(QStringLiteral("Clear all the progress recorded, for every child? This cannot be undone.")))
        return;
    if (!store_.clear()) {
        message(this, MsgIcon::Exclamation, QStringLiteral("The progress could not be cleared: %1").arg(store_.error()));
        return;
    }
    load();
}

// ------------------------------------------------------------ paper

namespace {

// The pages' parts, in device pixels of the PDF.
struct Paper {
    // The painter every part draws with.
    QPainter& p;
    QRect page;
    // Where the next part starts, in device pixels; each text and map moves it down.
    int y = 0;
    int dpi = 300;
    // At 300 dpi, 12 points become 50 pixels.
    int points(double pt) const { return qRound(pt * dpi / 72.0); }
    // A text across the page, wrapped (a long name anywhere); moves down.
    void text(const QString& t, double pt, bool bold = false)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(points(pt));
        f.setBold(bold);
        p.setFont(f);
        p.setPen(Qt::black);
        // The room runs from the current y to the page's bottom.
        const QRect room(page.left(), y, page.width(), page.bottom() - y);
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        // Measured first, so y moves by the height actually used.
        QRect used = p.boundingRect(room, flags, t);
        if (used.width() > room.width()) {
            // A word wider than the page (a long name): broken where it must be.
            flags |= Qt::TextWrapAnywhere;
            used = p.boundingRect(room, flags, t);
        }
        p.drawText(room, flags, t);
        // The gap after a text is 0.4 of its size. At 12 points and 300 dpi that is 4.8 points, or
        // 20 pixels.
        y += used.height() + points(pt * 0.4);
    }
    // The height left on the page below y.
    int left() const { return page.bottom() - y; }
};

void paintMap(Paper& paper, const MapShape& shape, const QList<FactFigures>& figures)
{
    QPainter& p = paper.p;
    // One extra row and column hold the headings, so rows 1 to 12 need 13.
    const int rows = shape.rowTo - shape.rowFrom + 2;   // and the headings
    const int cols = shape.colTo - shape.colFrom + 2;
    // Cells are square and as large as both the page width and the remaining height allow. For
    // example, 2160 pixels over 13 columns gives 166.
    const int cell = qMin(paper.page.width() / cols, paper.left() / rows);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, cell * 4 / 10));
    p.setFont(f);
    const int x0 = paper.page.left();
    const int y0 = paper.y;
    // Grid positions include the heading row and column at 0.
    auto box = [&](int r, int c) { return QRect(x0 + c * cell, y0 + r * cell, cell, cell); };
    for (int r = shape.rowFrom; r <= shape.rowTo; ++r)
        p.drawText(box(r - shape.rowFrom + 1, 0), Qt::AlignCenter, QString::number(r));
    for (int c = shape.colFrom; c <= shape.colTo; ++c)
        p.drawText(box(0, c - shape.colFrom + 1), Qt::AlignCenter, QString::number(c));
    // White lines of a twentieth of a cell separate the coloured squares.
    const QPen line(Qt::white, qMax(1, cell / 20));
    forEachCell(shape, figures, [&](int r, int c, const FactFigures&, const FactFigures* fig) {
        const QRect b = box(r + 1, c + 1);
        p.setPen(line);
        p.setBrush(fig ? shareColour(fig->recent.share()) : kNeverAsked);
        p.drawRect(b);
        if (fig) {
            p.setPen(Qt::black);
            p.drawText(b, Qt::AlignCenter, QString::number(fig->asked));
        }
    });
    p.setBrush(Qt::NoBrush);
    // Moves y past the whole grid and a 6-point gap.
    paper.y += rows * cell + paper.points(6);
}

}  // namespace

void progress::paintPages(QPainter& p, QPdfWriter& pdf)
{
    const QString child = names->currentText();
    // Two fifths of an inch: 120 pixels at 300 dpi.
    const int margin = pdf.resolution() * 2 / 5;
    Paper paper{p, QRect(margin, margin, pdf.width() - 2 * margin, pdf.height() - 2 * margin), margin,
                pdf.resolution()};
    QDate from, to;
    // Finds the first and last Monday over every family's weeks for the covered range.
    for (const FamilyWeeks& f : std::as_const(shown_.weeks))
        for (const Week& w : f.weeks) {
            from = from.isValid() ? qMin(from, w.monday) : w.monday;
            to = to.isValid() ? qMax(to, w.monday) : w.monday;
        }
    // Every page starts from its top with the child's name and the part's title.
    auto heading = [&](const QString& part) {
        paper.y = paper.page.top();
        paper.text(QStringLiteral("Progress for %1").arg(child), 18, true);
        paper.text(part, 14, true);
    };

    heading(QStringLiteral("Weeks"));
    paper.text(QStringLiteral("Made %1. %2")
                   .arg(dateText(QDate::currentDate()),
                        from.isValid() ? QStringLiteral("Weeks covered: %1 to %2.")
                                             .arg(dateText(from), dateText(to.addDays(6)))
                                       : QStringLiteral("No weeks recorded.")),
               11);
    for (const FamilyWeeks& f : std::as_const(shown_.weeks)) {
        // A private chart at a fixed 15-pixel font; the unique_ptr deletes the view after
        // rendering.
        std::unique_ptr<QChartView> view(makeChart(f, 15));
        // Laid out at this size now, not when it would next be shown.
        const QRectF drawn(0, 0, 900, 400);
        // The chart is laid out at 900×400 now, not when it would next be shown.
        view->chart()->setGeometry(drawn);
        view->chart()->layout()->activate();
        // Keeps the 900:400 shape at the page's width. For example, 2160 pixels wide gives 960
        // high.
        const int h = paper.page.width() * 400 / 900;
        // A chart that would not fit with 40 points to spare starts a new page with its heading
        // again.
        if (paper.left() < h + paper.points(40)) {
            pdf.newPage();
            heading(QStringLiteral("Weeks"));
        }
        view->scene()->render(&p, QRectF(paper.page.left(), paper.y, paper.page.width(), h), drawn);
        paper.y += h + paper.points(4);
        // The text lines cover the same latest weeks as the chart.
        for (const Week& w : f.weeks.mid(qMax(0, int(f.weeks.size()) - kChartWeeks)))
            paper.text(weekText(w, f.family == family::clock), 10);
    }

    // Each operation's map gets a page of its own.
    for (const QString* o : {&op::times, &op::divide, &op::plus, &op::minus}) {
        pdf.newPage();
        const QList<FactFigures> facts = shown_.facts.value(*o);
        const MapShape shape = mapShape(*o, facts);
        heading(shape.name);
        paper.text(mapKey(shape), 10);
        paintMap(paper, shape, facts);
    }

    pdf.newPage();
    heading(QStringLiteral("Facts to practise"));
    for (const QString& line : practiseTexts(shown_))
        paper.text(line, 12);
    paper.y += paper.points(12);
    paper.text(QStringLiteral("The clock"), 14, true);
    for (const LevelShare& l : std::as_const(shown_.levels))
        paper.text(levelLine(l), 12);
    if (shown_.levels.isEmpty())
        paper.text(QStringLiteral("No clock games yet."), 12);
}

bool progress::saveAsPdf(const QString& file, QString* why)
{
    // Made in memory, then written whole to a new file that replaces the
    // old one only when every byte is on the disc.
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        // The writer is scoped so the PDF is finished in the buffer before any bytes are written
        // out.
        QPdfWriter pdf(&bytes);
        pdf.setTitle(QStringLiteral("Progress for %1").arg(names->currentText()));
        pdf.setCreator(QStringLiteral("Quillomath"));
        // Letter paper for the US measurement system, A4 otherwise.
        const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
        pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        // 300 dpi matches the dpi Paper uses for its point sizes.
        pdf.setResolution(300);
        QPainter p;
        if (!p.begin(&pdf)) {
            if (why)
                *why = QStringLiteral("The PDF could not be made.");
            return false;
        }
        paintPages(p, pdf);
        p.end();
    }
    QSaveFile out(file);
    // QSaveFile replaces file only on commit; the size check then confirms the whole buffer
    // reached the disc.
    const bool ok = out.open(QIODevice::WriteOnly) && out.write(bytes.data()) == bytes.size() && out.commit();
    if (ok && QFileInfo(file).size() == bytes.size())
        return true;
    // The reason is QSaveFile's own error text.
    if (why)
        *why = out.errorString();
    return false;
}

QString progressPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/progress.sqlite");
}

void showProgress(QWidget* parent)
{
    // The dialog lives on the stack for the duration of runModal.
    progress w(progressPath(), parent);
    runModal(&w);
}

}  // namespace qm
