#pragma once

#include <functional>
#include <vector>

/// One command of the user's, from the press of its button until its code has returned. Work that must not come
/// between the user and what the command tells him, such as sending the SMS of a record just saved, is put off
/// until the innermost errand ends: the clerk learns first that his record is stored, then what became of its
/// message. With no errand open, as in Courida, what is put off runs at once.
class Errand {
public:
    Errand();
    Errand(const Errand&) = delete;
    /// Runs what was put off during it, in order. A failure is reported and stops nothing.
    ~Errand();

    static void putOff(std::function<void()> task);

private:
    Errand* outer_;
    std::vector<std::function<void()>> tasks_;
};
