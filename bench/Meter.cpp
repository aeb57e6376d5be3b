#include "bench/Meter.h"

#include <QFile>
#include <QRegularExpression>
#include <malloc.h>

namespace {

void forgetPeakMemory()
{
    malloc_trim(0);
    if (QFile reset("/proc/self/clear_refs"); reset.open(QIODevice::WriteOnly))
        reset.write("5");
}

double peakMegabytes()
{
    static const QRegularExpression peak(R"(VmHWM:\s*(\d+) kB)");
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    return peak.match(QString::fromLatin1(status.readAll())).captured(1).toDouble() / 1024;
}

void keepBetter(Cost& best, const Cost& next)
{
    const double peak = std::max(best.peakMegabytes, next.peakMegabytes);
    if (next.milliseconds < best.milliseconds)
        best = next;
    best.peakMegabytes = peak;
}

} // namespace

void Stopwatch::start()
{
    forgetPeakMemory();
    heart.callOnTimeout([this] { beat(); });
    heart.start(10);
    clock.start();
}

Cost Stopwatch::stop()
{
    beat();
    heart.stop();
    return {lastBeat, peakMegabytes(), frozen};
}

void Stopwatch::beat()
{
    const double now = double(clock.nsecsElapsed()) / 1e6;
    frozen = std::max(frozen, now - std::exchange(lastBeat, now));
}

Cost costOf(const std::function<void()>& work)
{
    Stopwatch watch;
    watch.start();
    work();
    return watch.stop();
}

Comparison compare(int rounds, const std::function<Cost()>& product, const std::function<Cost()>& floor)
{
    Comparison best;
    for (int round = 0; round < rounds; ++round) {
        keepBetter(best.product, product());
        keepBetter(best.floor, floor());
    }
    return best;
}
