#pragma once

#include "core/VRVar.h"
#include "db/ProgramSettings.h"
#include "demo/Demo.h"
#include "support/ui/GridDriver.h"
#include "support/ui/Paying.h"
#include "support/ui/UiTest.h"

/// The demonstration charity. Its office orders are 101 (in collection), 201 (draft), 301 (paid), 401 (paid and
/// done), 501 (cancelled), 601 and 701 (meat); 801 to 1201 are of subscriptions. A line has its receipt's key.
class OrderDeskTest : public UiTest {
protected:
    static constexpr Id next = 1301;

    OrderDeskTest()
    {
        demo::fill();
        DirectSMSAutoSend = false;
        db::execute("UPDATE SMSAuto SET Active = 1, Message = Name WHERE Name LIKE 'Zebh%'");
        db::execute("DELETE FROM SMSSend");
    }

    /// Columns of a receipt and its line, with "|" between them.
    static QString stored(Id receipt, const QString& columns)
    {
        return rows(
                   Sql("SELECT " + columns + " FROM ZebhGhabz JOIN ZebhOrder USING (ZebhGhabzId) WHERE ZebhGhabzId = ?",
                       receipt))
            .value(0);
    }
    static QStringList messages() { return rows("SELECT Message, ObjectId FROM SMSSend ORDER BY SMSId"); }

    /// Answers the next questions.
    void willAnswer(std::initializer_list<bool> answers)
    {
        for (const bool answer : answers)
            prompts.answer(answer);
    }
    QString lastMessage() { return (QStringList{QString()} + prompts.take()).last(); }
};
