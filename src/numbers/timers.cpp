#include "numbers/timers.h"

#include <QTimer>

namespace qm {

namespace {
bool g_live = true;
}

int startInterval(int speed, bool computer)
{
    if (speed == 1)
        return computer ? 3200 : 4200;
    if (speed == 2)
        return computer ? 2200 : 2700;
    return computer ? 1500 : 1700;
}

int shrinkInterval(int ms, bool computer)
{
    // Exact tenths, so a half is a real half and not a rounding artefact.
    const qint64 n = qint64(ms) * (computer ? 7 : 9);
    qint64 q = n / 10;
    const qint64 r = n % 10;
    if (r > 5 || (r == 5 && (q & 1)))
        ++q;
    return int(q);
}

int allowedTicks(bool computer) { return computer ? 5 : 10; }

QString percentText(int ticks, bool computer)
{
    return QString::number(ticks * (computer ? 20 : 10)) + QStringLiteral(" %");
}

int barTwips(int ticks, bool computer) { return ticks * (computer ? 500 : 250); }

GameTimer::GameTimer(const QString& name, int interval, QObject* parent)
    : QObject(parent), timer_(new QTimer(this)), interval_(interval)
{
    setObjectName(name + QStringLiteral("State"));
    timer_->setObjectName(name);
    timer_->setInterval(interval);
    connect(timer_, &QTimer::timeout, this, &GameTimer::timeout);
}

void GameTimer::start()
{
    running_ = true;
    if (g_live)
        timer_->start(interval_);
}

void GameTimer::stop()
{
    running_ = false;
    timer_->stop();
}

void GameTimer::setInterval(int ms)
{
    interval_ = ms;
    // A running timer counts the new interval from now, as set in its tick.
    timer_->setInterval(ms);
}

void GameTimer::setLive(bool live) { g_live = live; }

}  // namespace qm
