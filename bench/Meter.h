#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <limits>

/// What a piece of work cost.
struct Cost {
    double milliseconds = std::numeric_limits<double>::infinity();
    double peakMegabytes = 0;      ///< Of the whole process.
    double frozenMilliseconds = 0; ///< The longest that the windows had no chance to paint.
};

/// For work that does not begin and end in one function.
class Stopwatch {
public:
    void start();
    Cost stop();

private:
    void beat();

    QElapsedTimer clock;
    QTimer heart; ///< Fires exactly when a window could paint.
    double lastBeat = 0;
    double frozen = 0;
};

Cost costOf(const std::function<void()>& work);

/// The product beside its floor.
struct Comparison {
    Cost product;
    Cost floor;

    double ratio() const { return product.milliseconds / floor.milliseconds; }
};

/// Lets the two take turns, and keeps the quickest round of each: other load on the computer only ever adds time.
/// The peak is the highest of all rounds.
Comparison compare(int rounds, const std::function<Cost()>& product, const std::function<Cost()>& floor);
