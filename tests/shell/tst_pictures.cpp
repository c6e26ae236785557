// Every picture the windows name is compiled in, loads, and draws something
// at the size it is shown (the blank picture draws nothing).
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

// Runs once per picture row, and each row pairs a resource name with the pixel size a window shows
// it at.
class tst_pictures : public QObject {
    Q_OBJECT
private slots:
    void loadsAndRenders_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // Each row is named after its picture, so a failure points at the file.
        auto add = [](const QString& name, QSize size) { QTest::newRow(qPrintable(name)) << name << size; };
        add("title", {294, 108});
        for (int k = 0; k < 4; ++k)
            add(QStringLiteral("sym%1").arg(k), {33, 33});
        add("blank", {32, 32});
        for (const char* op : {"plus", "minus", "times", "divide"})
            add(op, {33, 33});
        add("face_happy", {56, 64});
        add("face_sad", {56, 64});
        for (int n = 1; n <= 9; ++n)
            add(QStringLiteral("eyes%1").arg(n), {33, 33});
        for (const char* t : {"tool_clock", "tool_tables", "tool_calc"})
            add(t, {25, 29});
        add("cover", {646, 590});
        for (const char* c : {"choice_off", "choice_on"})
            add(c, {32, 32});
        add("tick_off", {33, 33});
        add("tick_on", {33, 33});
    }
    void loadsAndRenders()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        // Pictures come from the compiled-in resource tree under :/pictures, so a name missing
        // there makes isValid fail.
        QSvgRenderer r(QStringLiteral(":/pictures/%1.svg").arg(name));
        QVERIFY(r.isValid());
        // Drawn for the shape it is shown in, so stretching does not distort it.
        const QSizeF box = r.viewBoxF().size();
        // The view box's width-to-height ratio must match the shown size within 0.01. For example,
        // face_happy at 56x64 needs a ratio near 0.875.
        QVERIFY(qAbs(box.width() / box.height() - double(size.width()) / size.height()) < 0.01);

        // The image starts fully transparent, so any pixel whose alpha is still zero afterwards
        // was left untouched by the renderer.
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        r.render(&p);
        p.end();
        int painted = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                painted += qAlpha(img.pixel(x, y)) != 0;
        // blank is the only row expected to paint nothing. Every other picture must leave at least
        // one pixel with nonzero alpha.
        if (name == QLatin1String("blank"))
            QCOMPARE(painted, 0);
        else
            QVERIFY2(painted > 0, qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(tst_pictures)
#include "tst_pictures.moc"
