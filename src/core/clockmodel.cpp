/*
 * Holds the clock's arithmetic and random choices: hand angles, whole random numbers from the
 * injected sources, targets that differ from the last one, the live clock's tick and the game's
 * face displays. All state is in ClockModel's public fields. Angles change only through the place
 * helpers. newTarget must run before displayChange, which compares its draws with tmin and thour.
 * liveTick moves the minute and hour hands only when shownmin or shownhour differ from the time
 * read, or when startLive asked for a redraw.
 */
#include "core/clockmodel.h"


#include <cmath>

namespace qm {

namespace {
// The program's own value of pi, so the hands land where they always did.
constexpr double kPi = 3.141593;
}  // namespace

QPointF handEnd(QPointF anchor, double length, double degrees)
{
    // Subtracting a quarter turn makes 0 degrees point up. Because y grows downwards, a growing
    // angle turns clockwise: 90 degrees gives theta 0, so the end lies `length` to the right of
    // the anchor, at 3 o'clock.
    const double theta = degrees * kPi / 180 - kPi / 2;
    return {anchor.x() + length * std::cos(theta), anchor.y() + length * std::sin(theta)};
}

int wholeRandom(const ClockSources& src, int n)
{
    if (src.reseed)
        src.reseed();
    // Scaling [0,1) by n+1 and truncating gives each of 0..n an equal share: with n 3, a draw of
    // 0.8 gives int(3.2), which is 3.
    return int((n + 1) * src.uniform());
}

int randmin(const ClockSources& src, int level)
{
    // Level 2 gives 0, 15, 30 or 45. Level 3 gives any multiple of 5 from 0 to 55. Every other
    // level gives 0.
    if (level == 2)
        return 15 * wholeRandom(src, 3);
    if (level == 3)
        return 5 * wholeRandom(src, 11);
    return 0;
}

TimeOfDay splitTime(double secondsSinceMidnight)
{
    // The remainder wraps a reading of 86400 seconds or more back to the start of the day.
    const int s = wholeSecond(secondsSinceMidnight) % 86400;
    return {s / 3600, s / 60 % 60, s % 60};
}

int wholeSecond(double secondsSinceMidnight)
{
    return int(std::floor(secondsSinceMidnight));
}

void ClockModel::showtim()
{
    placeMinute(tmin);
    placeHour(thour, tmin);
    redraw = 0;
    dmin = tmin;
    dhour = thour;
}

void ClockModel::oddmin()
{
    placeMinute(3);
    placeHour(0, 0);
}

void ClockModel::targmins(int level)
{
    // At level 1 randmin always gives 0, so the redraw loop below could never find a different
    // value. The early return keeps tmin at 0 and leaves prevtmin as it was.
    if (level != 2 && level != 3) {
        tmin = 0;
        return;
    }
    prevtmin = tmin;
    do
        tmin = randmin(src, level);
    while (tmin == prevtmin);
}

void ClockModel::newTarget(int level)
{
    prevthour = thour;
    targmins(level);
    // The hour is drawn again until it differs from the previous target; 0..11 offers eleven other
    // values.
    do
        thour = wholeRandom(src, 11);
    while (thour == prevthour);
}

void ClockModel::startLive()
{
    redraw = 1;
    tickcount = 0;
    curmin = 0;
    curhour = 0;
    secVisible = false;
}

ClockModel::Tick ClockModel::liveTick(double timeOfDay)
{
    Tick t;
    // A closing clock reports only `closing` and reads no time.
    if (clockflag == kClockClosing) {
        t.closing = true;
        return t;
    }
    const TimeOfDay now = splitTime(timeOfDay);
    prevsec = sec;
    sec = now.sec;
    // The first tick after startLive only records the second. The tick sound and the second hand
    // wait until a later tick sees the second change.
    if (sec != prevsec && tickcount != 0) {
        t.sound = true;
        t.second = true;
        placeSecond(sec);
        secVisible = true;
    }
    prevmin = curmin;
    curmin = now.min;
    prevhour = curhour;
    curhour = now.hour;
    // Both hands follow the minute they show, whatever the seconds read
    // when a tick first sees it: the hour hand between the hours too.
    if (redraw == 1 || curmin != shownmin || curhour != shownhour) {
        placeMinute(curmin);
        // Afternoon hours fold to 1..12. Hour 12 is left as it is, because 12 * 30 = 360 degrees
        // is the same position as 0.
        placeHour(curhour > 12 ? curhour - 12 : curhour, curmin);
        shownmin = curmin;
        shownhour = curhour;
        t.hands = true;
    }
    redraw = 0;
    ++tickcount;
    t.first = tickcount == 1;
    t.closing = clockflag == kClockClosing;
    return t;
}

void ClockModel::displayChange(int level)
{
    // A showroll of 2 means the last click showed the target, so this click skips the draw and
    // shows another time. Otherwise a draw of 2 out of 0..2 shows the target.
    if (showroll != 2) {
        showroll = wholeRandom(src, 2);
        if (showroll == 2) {
            showtim();
            clockflag = kFaceTarget;
            return;
        }
    }
    clockflag = kFaceOther;
    int m, h;
    do {
        m = randmin(src, level);
        // Only a draw of 1, or level 1, picks a random hour, and only on the first pass: showroll
        // is cleared, so retries keep the target hour. At level 1 the minutes are always 0, so the
        // hour must vary or the loop would never end.
        h = (showroll == 1 || level == 1) ? wholeRandom(src, 11) : thour;
        showroll = 0;
    } while ((m == tmin && h == thour) || (m == dmin && h == dhour));
    dmin = m;
    dhour = h;
    placeMinute(m);
    placeHour(h, m);
    redraw = 0;
}

}  // namespace qm
