#pragma once
// The clock's time and hands, without widgets: where each hand points, the
// target time and the displays of the game, the live clock's tick, and the
// random choosers. Angles are degrees clockwise from 12.

#include <QPointF>

#include <functional>

namespace qm {

// What the clock takes from the world: random draws and the time of day.
struct ClockSources {
    std::function<double()> uniform;     // a number in [0, 1)
    std::function<void()> reseed;        // before the draws that the clock re-seeds for
    std::function<double()> timeOfDay;   // seconds since midnight
    std::function<double()> monotonic;   // seconds, for how long an answer took
};

// Moving end of a hand of `length` fixed at `anchor`, turned `degrees`
// clockwise from 12 (y grows downwards).
QPointF handEnd(QPointF anchor, double length, double degrees);

inline double minuteDegrees(double minutes) { return minutes * 6; }
inline double hourDegrees(double hour, double minutes) { return (hour + minutes / 60) * 30; }
inline double secondDegrees(double seconds) { return seconds * 6; }

// A whole random number 0..n, re-seeding first.
int wholeRandom(const ClockSources& src, int n);

// Minutes for a face display at `level`: 1 on the hour, 2 quarter hours,
// 3 five minutes.
int randmin(const ClockSources& src, int level);

// A reading of the time of day: hours 0..23, minutes, seconds.
struct TimeOfDay {
    int hour;
    int min;
    int sec;
};
TimeOfDay splitTime(double secondsSinceMidnight);
// The time of day to the second, for the same-second guards.
int wholeSecond(double secondsSinceMidnight);

// Values of `clockflag`.
constexpr int kFaceOther = 0;      // the face shows another time than the target
constexpr int kFaceTarget = 1;     // the face shows the target (a game answer is right)
constexpr int kClockClosing = 99;  // the window is closing: its timers stop

class ClockModel {
public:
    explicit ClockModel(ClockSources sources = {}) : src(std::move(sources)) {}

    ClockSources src;

    // What a live clock tick changed.
    struct Tick {
        bool closing = false;   // clockflag 99: stop the game timer
        bool sound = false;     // play "tick"
        bool second = false;    // the second hand moved or appeared
        bool hands = false;     // the minute and hour hands moved
        bool first = false;     // the first tick after a start: repaint the face
    };

    // The hands.
    double hourDeg = 0;
    double minDeg = 0;
    double secDeg = 0;
    bool secVisible = false;

    // Target time (hour 0..11, 0 = twelve) and the game's last display.
    int thour = 0, tmin = 0;
    int prevthour = 0, prevtmin = 0;
    int dhour = 0, dmin = 0;
    int showroll = 0;
    int clockflag = kFaceOther;

    // The live clock.
    int redraw = 1;
    int tickcount = 0;       // ticks since the live clock started; 0 = none yet
    int sec = 0, prevsec = 0;
    int curmin = 0, prevmin = 0;
    int curhour = 0, prevhour = 0;
    int shownmin = -1, shownhour = -1;   // what the live clock's hands show

    void placeMinute(double m) { minDeg = minuteDegrees(m); }
    void placeHour(double h, double m) { hourDeg = hourDegrees(h, m); }
    void placeSecond(double s) { secDeg = secondDegrees(s); }

    // The target time on the face.
    void showtim();
    // 12:03, the game's start position: a time no level asks for.
    void oddmin();
    // New target minutes at `level`, different from the last at levels 2, 3.
    void targmins(int level);
    // A new target: minutes by targmins, an hour other than the last one.
    void newTarget(int level);

    // "Time Now": the next tick places every hand.
    void startLive();
    Tick liveTick(double timeOfDay);

    // A game face click: shows the target with probability one third
    // (never twice running), otherwise another time, never the same twice.
    void displayChange(int level);
};

}  // namespace qm
