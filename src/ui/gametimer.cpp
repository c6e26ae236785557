#include "ui/gametimer.h"

#include <QTimer>

namespace qm {

namespace {
bool g_live = true;
}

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
