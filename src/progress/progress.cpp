#include "progress/progress.h"

#include "dialogs/modal.h"
#include "dialogs/rules.h"
#include "shell/state.h"

#include <QAbstractItemView>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace qm {

namespace {

constexpr int kChartWeeks = 12;   // the weeks a chart shows, the latest ones
const QColor kNeverAsked(205, 205, 205);

QString percent(const Share& s) { return QStringLiteral("%1 %").arg(qRound(100 * s.share())); }

QString opWord(QChar op)
{
    return op == QLatin1Char('x') ? QStringLiteral("x") : QString(op);
}

// Rows are the first number, columns the second.
struct MapShape {
    QChar op;
    int from;
    int to;
    QString name;
};

const MapShape kShapes[] = {
    {QLatin1Char('x'), 1, 12, QStringLiteral("Times tables")},
    {QLatin1Char('+'), 0, 20, QStringLiteral("Adding up to 20")},
    {QLatin1Char('-'), 0, 20, QStringLiteral("Taking away from up to 20")},
};

bool inMap(QChar op, int a, int b)
{
    if (op == QLatin1Char('+'))
        return a + b <= 20;
    if (op == QLatin1Char('-'))
        return b <= a;
    return true;
}

QTableWidget* makeMap(const MapShape& shape)
{
    const int n = shape.to - shape.from + 1;
    auto* t = new QTableWidget(n, n);
    t->setAccessibleName(shape.name);
    t->setAccessibleDescription(QStringLiteral(
        "Rows are the first number, columns the second. Each cell names its fact, "
        "how many of its last 10 askings were right first time, and how often it was asked."));
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    QStringList labels;
    for (int i = shape.from; i <= shape.to; ++i)
        labels << QString::number(i);
    t->setHorizontalHeaderLabels(labels);
    t->setVerticalHeaderLabels(labels);
    const int side = n > 13 ? 24 : 36;
    t->horizontalHeader()->setDefaultSectionSize(side);
    t->verticalHeader()->setDefaultSectionSize(side);
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return t;
}

// A map with the key to its colours beneath.
QWidget* mapPage(QTableWidget* map)
{
    auto* page = new QWidget;
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(map, 1);
    auto* key = new QLabel(QStringLiteral(
        "Rows: the first number, columns: the second. Green: right first time, red: wrong or "
        "missed, over the last 10 askings; grey: not asked yet. The number is how often it was asked."));
    key->setWordWrap(true);
    v->addWidget(key);
    return page;
}

QString weekText(const Week& w)
{
    QString s = QStringLiteral("Week of %1: %2 played, %3 won")
                    .arg(QLocale().toString(w.monday, QStringLiteral("d MMM yyyy")))
                    .arg(w.played)
                    .arg(w.won);
    if (w.answers.asked)
        s += QStringLiteral(", %1 right first time").arg(percent(w.answers));
    return s + QLatin1Char('.');
}

QChartView* makeChart(const FamilyWeeks& f)
{
    const QList<Week> weeks = f.weeks.mid(qMax(0, int(f.weeks.size()) - kChartWeeks));
    auto* played = new QBarSet(QStringLiteral("Games played"));
    auto* won = new QBarSet(QStringLiteral("Games won"));
    played->setColor(QColor(120, 150, 220));
    won->setColor(QColor(90, 180, 90));
    auto* share = new QLineSeries;
    share->setName(QStringLiteral("Right first time (%)"));
    share->setPointsVisible(true);
    QStringList categories;
    QStringList lines;
    int most = 1;
    for (int i = 0; i < weeks.size(); ++i) {
        const Week& w = weeks[i];
        *played << w.played;
        *won << w.won;
        most = qMax(most, w.played);
        if (w.answers.asked)
            share->append(i, 100 * w.answers.share());
        categories << QLocale().toString(w.monday, QStringLiteral("d MMM"));
        lines << weekText(w);
    }
    auto* bars = new QBarSeries;
    bars->append(played);
    bars->append(won);

    auto* chart = new QChart;
    chart->setTitle(f.family);
    chart->addSeries(bars);
    chart->addSeries(share);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    auto* games = new QValueAxis;
    games->setRange(0, most);
    games->setLabelFormat(QStringLiteral("%d"));
    games->setTickCount(qMin(most, 5) + 1);
    games->setTitleText(QStringLiteral("Games"));
    auto* pct = new QValueAxis;
    pct->setRange(0, 100);
    pct->setLabelFormat(QStringLiteral("%d %%"));
    pct->setTitleText(QStringLiteral("Right first time"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(games, Qt::AlignLeft);
    chart->addAxis(pct, Qt::AlignRight);
    bars->attachAxis(x);
    bars->attachAxis(games);
    share->attachAxis(x);
    share->attachAxis(pct);
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto* view = new QChartView(chart);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    view->setObjectName(f.family);
    // The chart is a picture: its figures are also its description.
    view->setAccessibleName(QStringLiteral("%1: games and right answers per week").arg(f.family));
    view->setAccessibleDescription(lines.join(QLatin1Char(' ')));
    view->setToolTip(lines.join(QLatin1Char('\n')));
    return view;
}

QListWidgetItem* textItem(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem(text, list);
    item->setData(Qt::AccessibleTextRole, text);
    return item;
}

}  // namespace

QColor shareColour(double share)
{
    return QColor::fromHsvF(qBound(0.0, share, 1.0) * 120.0 / 360.0, 0.6, 0.95);
}

QString cellText(const Fact& f, const FactFigures* figures)
{
    const QString fact = QStringLiteral("%1 %2 %3").arg(f.a).arg(opWord(f.op)).arg(f.b);
    if (!figures || figures->asked == 0)
        return fact + QStringLiteral(": never asked");
    return QStringLiteral("%1: %2 right of the last %3, asked %4 %5")
        .arg(fact)
        .arg(figures->recent.right)
        .arg(figures->recent.asked)
        .arg(figures->asked)
        .arg(figures->asked == 1 ? QStringLiteral("time") : QStringLiteral("times"));
}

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
    childLabel->setBuddy(names);
    note = new QLabel;
    note->setObjectName(QStringLiteral("note"));
    row->addWidget(childLabel);
    row->addWidget(names);
    row->addSpacing(16);
    row->addWidget(note, 1);
    top->addLayout(row);

    tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabs"));
    weeksPage = new QWidget;
    weeksLayout_ = new QVBoxLayout(weeksPage);
    auto* weeksScroll = new QScrollArea;
    weeksScroll->setWidgetResizable(true);
    weeksScroll->setWidget(weeksPage);
    tabs->addTab(weeksScroll, QStringLiteral("&Weeks"));

    timesMap = makeMap(kShapes[0]);
    addMap = makeMap(kShapes[1]);
    takeMap = makeMap(kShapes[2]);
    tabs->addTab(mapPage(timesMap), QStringLiteral("&Times tables"));
    tabs->addTab(mapPage(addMap), QStringLiteral("&Adding"));
    tabs->addTab(mapPage(takeMap), QStringLiteral("Ta&king away"));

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
    clearButton = buttons->addButton(QStringLiteral("C&lear Progress..."), QDialogButtonBox::ResetRole);
    pdfButton = buttons->addButton(QStringLiteral("&Save as PDF..."), QDialogButtonBox::ActionRole);
    closeButton = buttons->addButton(QDialogButtonBox::Close);
    top->addWidget(buttons);

    connect(names, &QComboBox::currentTextChanged, this, &progress::showChild);
    connect(clearButton, &QPushButton::clicked, this, &progress::clearProgress);
    connect(pdfButton, &QPushButton::clicked, this, [this] {
        const QString file = askPdfPath ? askPdfPath()
                                         : QFileDialog::getSaveFileName(
                                               this, QStringLiteral("Save as PDF"),
                                               QStringLiteral("progress.pdf"),
                                               QStringLiteral("PDF files (*.pdf)"));
        if (!file.isEmpty() && !saveAsPdf(file))
            message(this, MsgIcon::Exclamation, QStringLiteral("The PDF could not be saved."));
    });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(860, 640);
    load();
}

progress::~progress() = default;

void progress::load()
{
    const QString was = names->currentText();
    if (!store_.isOpen())
        store_.open(path_, false);
    const QStringList children = store_.players();
    {
        const QSignalBlocker block(names);
        names->clear();
        names->addItems(children);
        const int i = names->findText(was);
        names->setCurrentIndex(i >= 0 ? i : 0);
    }
    names->setEnabled(!children.isEmpty());
    clearButton->setEnabled(!children.isEmpty());
    showChild(names->currentText());
}

void progress::showChild(const QString& name)
{
    note->setText(names->count() ? QString()
                                 : QStringLiteral("No progress recorded yet: it is kept as a child plays."));
    fillWeeks(store_.weeks(name));
    fillMap(timesMap, QLatin1Char('x'), store_.map(name, QLatin1Char('x')));
    fillMap(addMap, QLatin1Char('+'), store_.map(name, QLatin1Char('+')));
    fillMap(takeMap, QLatin1Char('-'), store_.map(name, QLatin1Char('-')));

    practise->clear();
    const QList<FactFigures> facts = store_.toPractise(name);
    // A sum reads with its answer; a fraction or a count is its own answer.
    static const QRegularExpression sum(QStringLiteral("^\\d+ [x+/-] \\d+$"));
    for (const FactFigures& f : facts)
        textItem(practise, QStringLiteral("%1: %2 right of the last %3")
                               .arg(sum.match(f.question).hasMatch() ? f.question + QStringLiteral(" = ") + f.answer
                                                                     : f.question)
                               .arg(f.recent.right)
                               .arg(f.recent.asked));
    if (facts.isEmpty())
        textItem(practise, QStringLiteral("Nothing yet: a fact shows here once it was asked three times."));

    clockLevels->clear();
    const QList<LevelShare> levels = store_.clockLevels(name);
    for (const LevelShare& l : levels) {
        QString level = l.level;
        level[0] = level[0].toUpper();
        textItem(clockLevels, QStringLiteral("%1: %2 right first time (%3 of %4)")
                                  .arg(level, percent(l.answers))
                                  .arg(l.answers.right)
                                  .arg(l.answers.asked));
    }
    if (levels.isEmpty())
        textItem(clockLevels, QStringLiteral("No clock games yet."));
}

void progress::fillWeeks(const QList<FamilyWeeks>& weeks)
{
    while (QLayoutItem* item = weeksLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const FamilyWeeks& f : weeks)
        weeksLayout_->addWidget(makeChart(f));
    if (weeks.isEmpty())
        weeksLayout_->addWidget(new QLabel(QStringLiteral("No games yet.")));
    weeksLayout_->addStretch();
}

void progress::fillMap(QTableWidget* map, QChar op, const QList<std::pair<QString, FactFigures>>& figures)
{
    QHash<QString, FactFigures> by;
    for (const auto& [key, f] : figures)
        by.insert(key, f);
    const int from = op == QLatin1Char('x') ? 1 : 0;
    for (int r = 0; r < map->rowCount(); ++r) {
        for (int c = 0; c < map->columnCount(); ++c) {
            const Fact fact{op, from + r, from + c};
            if (!inMap(op, fact.a, fact.b)) {
                delete map->takeItem(r, c);
                continue;
            }
            auto it = by.constFind(fact.key());
            const FactFigures* f = it == by.cend() ? nullptr : &*it;
            auto* item = new QTableWidgetItem(f ? QString::number(f->asked) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(f ? shareColour(f->recent.share()) : kNeverAsked);
            item->setForeground(Qt::black);
            const QString text = cellText(fact, f);
            item->setData(Qt::AccessibleTextRole, text);
            item->setToolTip(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            map->setItem(r, c, item);
        }
    }
}

void progress::clearProgress()
{
    if (!askYesNo(this, MsgIcon::Question,
                  QStringLiteral("Clear all the progress recorded, for every child? This cannot be undone.")))
        return;
    const QString stored = state().unpass;
    if (!stored.isEmpty()) {
        const QString pw = inputText(this, QStringLiteral("Please enter the uninstall password"),
                                     QStringLiteral("Password"), kMaxPassword, true)
                               .trimmed();
        if (pw.isEmpty())
            return;
        if (pwscramble(pw) != stored) {
            message(this, MsgIcon::Exclamation,
                    QStringLiteral("That is not the password. Nothing was cleared."));
            return;
        }
    }
    if (!store_.clear()) {
        message(this, MsgIcon::Exclamation, QStringLiteral("The progress could not be cleared."));
        return;
    }
    load();
}

bool progress::saveAsPdf(const QString& file)
{
    QPdfWriter pdf(file);
    pdf.setTitle(QStringLiteral("Progress of %1").arg(names->currentText()));
    pdf.setCreator(QStringLiteral("Quillomath"));
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    pdf.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    pdf.setResolution(300);
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    const QRect page(0, 0, pdf.width(), pdf.height());
    QFont heading = font();
    heading.setPointSizeF(16);
    const int was = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
        if (i > 0)
            pdf.newPage();
        tabs->setCurrentIndex(i);
        QWidget* w = tabs->widget(i);
        if (auto* scroll = qobject_cast<QScrollArea*>(w))
            w = scroll->widget();
        w->ensurePolished();
        p.setFont(heading);
        QString title = tabs->tabText(i).remove(QLatin1Char('&'));
        p.drawText(page.adjusted(0, 0, 0, -page.height() + 300), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("%1: %2").arg(names->currentText(), title));
        // The page keeps the window's look, scaled to the page's width.
        const QSize size = w->size().isEmpty() ? w->sizeHint() : w->size();
        const double scale = qMin(page.width() / double(size.width()),
                                  (page.height() - 400) / double(size.height()));
        p.save();
        p.translate(0, 400);
        p.scale(scale, scale);
        w->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
        p.restore();
    }
    tabs->setCurrentIndex(was);
    return p.end();
}

QString progressPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/progress.sqlite");
}

void showProgress(QWidget* parent)
{
    progress w(progressPath(), parent);
    runModal(&w);
}

}  // namespace qm
