// How the option dialogs lay out at the usual screen sizes: nothing on the
// window's border, rows of captions level, hints clear of the captions and
// brackets kept on one line.
#include "dialogs/element.h"
#include "dialogs/franges.h"
#include "dialogs/names.h"
#include "dialogs/optionn.h"
#include "dialogs/ranges.h"
#include "dialogs/rngcount.h"
#include "dialogs/selector.h"
#include "dialogs/sklchoos.h"
#include "questions/engine.h"
#include "shell/buttons.h"

#include "dialogtest.h"

#include <QAccessible>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextLayout>
#include <QTextOption>
#include <QTest>

#include <memory>

using namespace qm;

namespace {

// The border the dialogs paint is 2 pixels wide; nothing stands on it.
constexpr int kClear = 2;
// A hint's yellow does not touch the border either.
constexpr int kHintRoom = 3;

bool clearOfBorder(const QWidget* w, const QRect& r)
{
    return r.left() >= kClear && r.top() >= kClear && r.right() < w->width() - kClear
        && r.bottom() < w->height() - kClear;
}

// Where the label's text is drawn, in the dialog's coordinates.
QRect textRect(const QLabel* l)
{
    const QRect r = QFontMetrics(l->font())
                        .boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap,
                                      l->text());
    return r.translated(l->pos());
}

// The lines `text` breaks into in `label`.
QStringList lines(const QLabel* label, const QString& text)
{
    QTextLayout layout(text, label->font());
    QTextOption opt;
    opt.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opt);
    layout.beginLayout();
    QStringList out;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->contentsRect().width());
        out << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return out;
}

// What a screen reader finds: each dialog named by its heading, the
// choices of a row as radio buttons with their state and the size
// drawn, every button named.
template <class D> void checkRoles(const QString& heading, int radios)
{
    D d;
    d.load();
    d.show();
    QAccessibleInterface* win = QAccessible::queryAccessibleInterface(&d);
    QCOMPARE(win->object(), &d);
    QCOMPARE(d.accessibleName(), heading);
    QCOMPARE(win->text(QAccessible::Name), heading);
    int seen = 0;
    for (Selector* s : d.template findChildren<Selector*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s);
        QCOMPARE(a->role(), QAccessible::RadioButton);
        QVERIFY(a->state().checkable);
        QCOMPARE(bool(a->state().checked), s->isChecked());
        QVERIFY(!a->text(QAccessible::Name).isEmpty());
        QCOMPARE(a->rect().size(), s->size());
        QVERIFY(s->width() >= 28 && s->height() >= 28);
        ++seen;
    }
    QCOMPARE(seen, radios);
    for (QAbstractButton* b : d.template findChildren<QAbstractButton*>())
        if (b->isVisible())
            QVERIFY2(!QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name).isEmpty(),
                     qPrintable(b->objectName()));
    for (PaintedButton* b : d.template findChildren<PaintedButton*>())
        QCOMPARE(QAccessible::queryAccessibleInterface(b)->text(QAccessible::Name),
                 QStringLiteral("OK"));
}

// Every control the keyboard reaches lies inside the window and has a name.
template <class D>
void checkFocusable()
{
    test::Shown<D> d;
    int seen = 0;
    for (QWidget* w : d.template findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&d))
            continue;
        const QString what = d.objectName() + QLatin1Char(' ') + w->objectName();
        QVERIFY2(d.rect().contains(QRect(w->mapTo(&d, QPoint()), w->size())), qPrintable(what));
        QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                 qPrintable(what));
        ++seen;
    }
    QVERIFY2(seen > 0, qPrintable(d.objectName()));
}

}  // namespace

class tst_layout : public QObject {
    Q_OBJECT
private slots:
    void screens_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("640 x 480") << QSize(640, 480);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("1024 x 768") << QSize(1024, 768);
    }

    void okButtonsClearTheBorder_data() { screens_data(); }
    void okButtonsClearTheBorder()
    {
        QFETCH(QSize, screen);
        test::DialogTest ts;
        services().screen = screen;
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");  // no program options timer
        const auto check = [](OptionDialog& d, QWidget* ok) {
            d.show();
            QVERIFY2(clearOfBorder(&d, ok->geometry()), d.objectName().toLatin1());
        };
        test::Shown<SkillDialog> skill;
        check(skill, skill.okButton);
        test::Shown<PlayersDialog> players;
        check(players, players.okButton);
        test::Shown<NumberRangeDialog> numbers;
        check(numbers, numbers.okButton);
        test::Shown<CountingRangeDialog> counting;
        check(counting, counting.okButton);
        test::Shown<FractionRangeDialog> fractions;
        check(fractions, fractions.okButton);
        test::Shown<ProgramOptionsDialog> options;
        check(options, options.okButton);
        test::Shown<GameOptionsWindow> current;
        check(current, current.okButton);
    }

    // The four captions under the variant pictures stand level and inside
    // the window.
    void fractionCaptions_data() { screens_data(); }
    void fractionCaptions()
    {
        QFETCH(QSize, screen);
        test::DialogTest ts;
        services().screen = screen;
        test::Shown<FractionRangeDialog> d;
        for (QLabel* l :
             {d.recognisingLabel, d.workingLabel, d.decimalsLabel, d.percentagesLabel}) {
            QCOMPARE(l->y(), d.recognisingLabel->y());
            QVERIFY2(clearOfBorder(&d, textRect(l)), l->text().toLatin1());
            for (const QString& line : lines(l, l->text()))
                QVERIFY(QFontMetrics(l->font()).horizontalAdvance(line.trimmed())
                        <= l->contentsRect().width());
        }
    }

    // The speed captions stand on one line, and every hint below them leaves
    // them whole and keeps its distance from the window's sides.
    void speedCaptions_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("players");  // the name hint differs
        for (int players : {1, 2}) {
            const QByteArray p = players == 1 ? ", 1 player" : ", 2 players";
            QTest::newRow("640 x 480" + p) << QSize(640, 480) << players;
            QTest::newRow("800 x 600" + p) << QSize(800, 600) << players;
            QTest::newRow("1024 x 768" + p) << QSize(1024, 768) << players;
        }
    }
    void speedCaptions()
    {
        QFETCH(QSize, screen);
        QFETCH(int, players);
        test::DialogTest ts;
        services().screen = screen;
        state().pophelp = 1;
        state().players = players;
        test::Shown<PlayersDialog> d;
        for (QLabel* l : {d.slowLabel, d.mediumLabel, d.fastLabel})
            QCOMPARE(textRect(l).bottom(), textRect(d.noTimerLabel).bottom());
        for (QLabel* hinted : {d.heading, d.namesLabel, d.name1Label, d.name2Label, d.speedLabel}) {
            QTest::mouseMove(hinted, hinted->rect().center());
            QVERIFY(d.hint->isVisible());
            const QRect h = d.hint->geometry();
            QVERIFY2(h.left() >= kClear + kHintRoom && h.right() < d.width() - kClear - kHintRoom,
                     qPrintable(d.hint->text()));
            for (QLabel* l : {d.noTimerLabel, d.slowLabel, d.mediumLabel, d.fastLabel})
                QVERIFY2(!textRect(l).intersects(h), qPrintable(l->text() + d.hint->text()));
        }
    }

    // "(speed = medium)." and the other brackets of the description are
    // never broken across lines.
    void descriptionKeepsBracketsTogether_data() { screens_data(); }
    void descriptionKeepsBracketsTogether()
    {
        QFETCH(QSize, screen);
        test::DialogTest ts;
        services().screen = screen;
        QList<QStringList> broken;
        ts.onModal = [&](QDialog* dlg) {
            auto* d = static_cast<GameOptionsWindow*>(dlg);
            broken << lines(d->messageText, d->messageText->text());
            d->accept();
        };
        State& s = state();
        for (const VariantInfo& v : variants()) {
            for (int speed = 0; speed <= 3; ++speed) {
                for (int players = 1; players <= 2; ++players) {
                    s.gamtype = v.gamtype;
                    s.cnttype = s.optype = s.frtype = v.code;
                    s.onetable = v.onetable;
                    s.rngmax = v.max;
                    s.fracRange.value = 3;
                    s.players = players;
                    s.timeroff = speed == 0 ? 1 : 0;
                    s.speed = std::max(speed, 1);
                    showElement(nullptr, makedesc());
                }
            }
        }
        QVERIFY(!broken.isEmpty());
        const QRegularExpression open(QStringLiteral("\\([^)]*$")), close(QStringLiteral("^[^(]*\\)"));
        for (int i = 0; i < broken.size(); ++i) {
            QVERIFY(broken[i].size() <= 4);  // the label's height
            for (const QString& line : broken[i])
                QVERIFY2(!line.contains(open) && !line.contains(close),
                         qPrintable(broken[i].join(QLatin1Char('|'))));
        }
    }
    // The keyboard reaches only what a user sees and a screen reader can
    // name: nothing focusable lies off the window or goes without a name.
    void focusableControlsNamedAndInside()
    {
        test::DialogTest ts;
        ts.writeFile("numopt.dat", "0\r\n0\r\n\"\"\r\n0\r\n");  // no program options timer
        checkFocusable<SkillDialog>();
        checkFocusable<PlayersDialog>();
        checkFocusable<NumberRangeDialog>();
        checkFocusable<CountingRangeDialog>();
        checkFocusable<FractionRangeDialog>();
        checkFocusable<ProgramOptionsDialog>();
        checkFocusable<GameOptionsWindow>();
    }
    void screenReaderRoles()
    {
        test::DialogTest ts;
        checkRoles<SkillDialog>(QStringLiteral("Which Skills?"), 4);
        checkRoles<PlayersDialog>(QStringLiteral("How many players?"), 6);
        checkRoles<NumberRangeDialog>(QStringLiteral("Choose the type of sum"), 4);
        checkRoles<CountingRangeDialog>(QStringLiteral("Choose the type of game"), 3);
        checkRoles<FractionRangeDialog>(QStringLiteral("Choose the type of game"), 4);
        checkRoles<ProgramOptionsDialog>(QStringLiteral("Please select your program options"), 2);
    }
};

QTEST_MAIN(tst_layout)
#include "tst_layout.moc"
