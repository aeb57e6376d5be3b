#pragma once

#include <QString>

/// Marks a stretch of sending. While one lives the timer keeps out, and a complaint that every message of a batch
/// would repeat is shown once. Runs nest.
class SmsRun {
public:
    SmsRun();
    SmsRun(const SmsRun&) = delete;
    ~SmsRun();

    static bool isUnderWay();
    /// Shows `text` as an error, unless this run has shown it already, once the command under way has told its
    /// outcome (`Errand`).
    void complain(const QString& text) const;
};
