#include "OrderDeskTest.h"
#include "sacrifice/records/ZebhOrders.h"

using OrderState = OrderDeskTest;

TEST_F(OrderState, ALineDoneMeanwhileOnAnotherComputerTellsItsDonorOnce)
{
    user.open("ZOrderListForm");
    user.turnTo(1);
    GridDriver(user).select(101);
    ASSERT_TRUE(zebh::complete(101)); // on another computer
    user.trigger("aStateChange");
    EXPECT_EQ(stored(101, "ZebhState"), "1");
    EXPECT_EQ(messages(), QStringList{"ZebhDoneState|101"});
}
