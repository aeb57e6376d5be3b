#include "BoxOffice.h"
#include "boxes/records/BoxReceipts.h"
#include "core/VRVar.h"

namespace {

using BoxComment = BoxOffice;

TEST_F(BoxComment, ACorrectedCommentNamesWhoCorrectedIt)
{
    db::execute(Sql("UPDATE GholakGhabz SET EditInfo = 'کاربر دیگر' WHERE GholakGhabzId = ?", printed));
    const db::Row shown = stored(printed);
    ASSERT_TRUE(boxReceipts::saveComment(shown, {{{"Cmnt", shown["Cmnt"]}}, {{"Cmnt", "تلفنی"}}, {}}));
    EXPECT_EQ(stored(printed).text("Cmnt"), "تلفنی");
    EXPECT_EQ(stored(printed).text("EditInfo"), TLib::UserInfo());
}

} // namespace
