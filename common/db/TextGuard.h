#pragma once

#include <QStringList>
#include <functional>

class Sql;

namespace db {

/// Whether the program prepares each statement under one text, whatever its values: a value written into the text,
/// or a text that changes at each call, is prepared anew each time, pushes the others out of the connection's cache
/// and is planned again by the server. The tests are told when the program prepares one shape of statement under
/// texts that write more than `texts::most` values in one place of it within one test. See docs/speed.md.
namespace texts {

/// The values that one test may write in one place of a shape: a choice that the code makes, such as a filter's
/// flag written as 0 or 1, or the yeh or the kaf that a search folds. Values that come from the data take more.
inline constexpr int most = 2;

/// The statement's text with single blanks, and each list of bound values as `(?)`: a list of chosen rows is as
/// long as the choice, and its texts are as many as the lengths chosen, not as the rows.
QString textOf(const QString& statement);
/// What the texts of one statement share: `textOf` with each value written in it, a number or a quoted text, as
/// `?`, and each list of them as `(?)`.
QString shapeOf(const QString& statement);

/// One shape prepared under too many texts.
struct Fault {
    QString shape;
    QStringList texts;

    /// What a developer must read: the shape, the texts and what to do.
    QString message() const;
};

/// While it lives, each statement that a connection prepares is told to it, and `report` once of each shape that
/// the program, as `isTheProgramAsking` tells, prepares with more than `most` values in one place since the last
/// `restart`. Without one, the program pays nothing.
class Guard {
public:
    Guard(std::function<bool()> isTheProgramAsking, std::function<void(const Fault&)> report);
    ~Guard();
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

    /// Forgets the texts prepared so far, as each test begins.
    void restart();

private:
    struct Watch* watch_;
};

} // namespace texts
} // namespace db
